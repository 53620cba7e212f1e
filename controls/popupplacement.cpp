/*
 * Computes where a pop-up opens from its anchor, its size and the screen's free area, choosing
 * below or above and then clamping to the screen; it keeps no state.
 */
#include "popupplacement.h"

#include <algorithm>

namespace Controls {

QRect popupGeometry(const QRect &anchor, const QSize &size, const QRect &screen)
{
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int below = anchor.top() + anchor.height();
    const int above = anchor.top() - size.height();
    int y = below;
    if (below + size.height() > screenBottom) {
        const int roomBelow = screenBottom - below;
        const int roomAbove = anchor.top() - screen.top();
        if (above >= screen.top() || roomAbove > roomBelow)
            y = above;
    }
    // Clamping after the side is chosen keeps the pop-up on screen even when it fits on neither
    // side. For example, with a screen spanning 0–600 and a height of 700, min(y, -100) and then
    // max(0, …) give 0.
    y = std::max(screen.top(), std::min(y, screenBottom - size.height()));
    const int x = std::max(screen.left(), std::min(anchor.left(), screenRight - size.width()));
    return { QPoint(x, y), size };
}

} // namespace Controls
