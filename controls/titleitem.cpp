#include "titleitem.h"

#include "accessibility.h"
#include "framebar.h"
#include "layoutsettings.h"

#include "style/skinstyle.h"

#include <QCursor>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Controls {

TitleItem::TitleItem(QWidget *parent)
    : QAbstractButton(parent)
{
    installAccessibility();
    // A keyboard user opens items as a pointer does; a click leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (FrameBar *bar = frameBar())
            bar->itemClicked(this);
    });
}

TitleItem::~TitleItem() = default;

void TitleItem::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

void TitleItem::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

FrameBar *TitleItem::frameBar() const
{
    // The bar's contents widget holds its title items.
    QWidget *column = parentWidget();
    QWidget *viewport = column ? column->parentWidget() : nullptr;
    return viewport ? qobject_cast<FrameBar *>(viewport->parentWidget()) : nullptr;
}

bool TitleItem::isOpen() const
{
    const FrameBar *bar = frameBar();
    return bar && bar->isOpen(this);
}

QWidget *TitleItem::frame() const
{
    const FrameBar *bar = frameBar();
    return bar ? bar->frameOf(this) : nullptr;
}

int TitleItem::index() const
{
    const FrameBar *bar = frameBar();
    return bar ? int(bar->items().indexOf(const_cast<TitleItem *>(this))) : -1;
}

void TitleItem::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    // Title bars glide away from under a pointer that has not moved: no leave comes then, so
    // the pointer's place decides.
    option.state.setFlag(
        QStyle::State_MouseOver, underMouse() && rect().contains(mapFromGlobal(QCursor::pos())));
    option.state.setFlag(QStyle::State_Sunken, isDown());
    option.state.setFlag(QStyle::State_Raised, !isDown());
    // Without the skin it is drawn as a push button is.
    const bool skinned = qobject_cast<const Style::SkinStyle *>(style());
    painter.drawControl(
        skinned ? Style::SkinStyle::CE_AccordionTitle : QStyle::CE_PushButton, option);
}

// Enter opens an item as Space does, as it works a push button.
void TitleItem::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace Controls
