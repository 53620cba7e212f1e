/*
 * Opens a frameless Qt pop-up beside an anchor control, draws it with the style's menu panel and
 * frame when no skin is active, closes it on Escape and reports every hide, whatever caused it,
 * through closed().
 */
#include "skinnedpopup.h"

#include "popupplacement.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace Controls {

SkinnedPopup::SkinnedPopup(QWidget *parent)
    : SkinnedWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
}

SkinnedPopup::~SkinnedPopup() = default;

void SkinnedPopup::popup(const QWidget *anchor)
{
    const QRect area(anchor->mapToGlobal(QPoint()), anchor->size());
    const QScreen *screen = anchor->screen();
    // A size already set wins; an empty one falls back to sizeHint().
    const QSize wanted = size().isEmpty() ? sizeHint() : size();
    // Without a screen to fit into, the pop-up simply goes one pixel below the anchor's
    // bottom-left corner, with no check for room.
    setGeometry(screen ? popupGeometry(area, wanted, screen->availableGeometry())
                       : QRect(area.bottomLeft() + QPoint(0, 1), wanted));
    show();
    activateWindow();
    setFocus(Qt::PopupFocusReason);
}

// A pop-up stands over the window as a menu does.
void SkinnedPopup::paintStyled(QPainter &painter, Skin::State) const
{
    QStyleOption option;
    initStyleOption(option);
    style()->drawPrimitive(QStyle::PE_PanelMenu, &option, &painter, this);
    style()->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, this);
}

void SkinnedPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    SkinnedWidget::keyPressEvent(event);
}

void SkinnedPopup::hideEvent(QHideEvent *event)
{
    SkinnedWidget::hideEvent(event);
    // Emitted from the hide, so Escape's close() and every other way of hiding reach listeners
    // alike.
    Q_EMIT closed();
}

} // namespace Controls
