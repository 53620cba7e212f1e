#include "popup.h"

#include "layoutsettings.h"
#include "popupplacement.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>

namespace Controls {

Popup::Popup(QWidget *parent)
    : QFrame(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
}

Popup::~Popup() = default;

void Popup::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

void Popup::popup(const QWidget *anchor)
{
    const QRect area(anchor->mapToGlobal(QPoint()), anchor->size());
    const QScreen *screen = anchor->screen();
    const QSize wanted = size().isEmpty() ? sizeHint() : size();
    setGeometry(screen ? popupGeometry(area, wanted, screen->availableGeometry())
                       : QRect(area.bottomLeft() + QPoint(0, 1), wanted));
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

// A window has nothing of its own behind it: it is drawn as a menu's panel is, which the skin
// style draws from the pop-up's section.
void Popup::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelMenu, option);
    painter.drawPrimitive(QStyle::PE_FrameMenu, option);
}

void Popup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void Popup::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}

} // namespace Controls
