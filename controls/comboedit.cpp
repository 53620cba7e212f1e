#include "comboedit.h"

#include "editbutton.h"

#include <QEvent>
#include <QStyleOptionFrame>

namespace Controls {

namespace {

constexpr int buttonWidth = 15;

} // namespace

ComboEdit::ComboEdit(QWidget *parent)
    : Edit(parent)
    , m_button(new EditButton(this))
{
    setTextMargins(0, 0, buttonWidth, 0);
    m_button->setAccessibleName(QStringLiteral("Open"));
    connect(m_button, &QToolButton::clicked, this, &ComboEdit::buttonClicked);
}

ComboEdit::~ComboEdit() = default;

// The button fills the height inside the frame at the right end, where the text does not go.
void ComboEdit::placeButton()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    m_button->setGeometry(
        inside.right() + 2 - buttonWidth, inside.top(), buttonWidth, inside.height());
}

void ComboEdit::resizeEvent(QResizeEvent *event)
{
    Edit::resizeEvent(event);
    placeButton();
}

void ComboEdit::changeEvent(QEvent *event)
{
    Edit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        placeButton();
}

} // namespace Controls
