/*
 * Works out, without painting, the rectangles, section, state and background of one bottom tab;
 * the main window's draw handler paints from the result.
 */
#include "app/bottomtabs.h"

namespace App {

BottomTabDrawing bottomTabDrawing(const BottomTabInput &in)
{
    BottomTabDrawing out;
    // Tabs that the skin cannot draw, and tabs that are not plain, come back with draws false, and
    // the handler leaves them alone.
    if (!in.skinHasTabBottom || !in.plainTab)
        return out;
    out.draws = true;
    out.picture = in.rect.adjusted(0, -5, 0, 0);
    out.caption = in.rect.translated(0, -1);
    // For example, with 4 pages, index 0 gives TABL, 3 gives TABR, and 1 and 2 give TABBOTTOM.
    // With one page, index 0 gives TABL.
    out.section = in.tabIndex == 0        ? "TABL"
        : in.tabIndex == in.pageCount - 1 ? "TABR"
                                          : "TABBOTTOM";
    if (in.tabIndex == in.activePage) {
        // The active tab reaches over its neighbours; the first only a pixel to the left.
        if (in.tabIndex == 0)
            out.picture.adjust(-1, 0, 6, 0);
        else
            out.picture.adjust(-4, 0, 6, 0);
        out.state = Skin::State::Active;
        out.backgroundIsCachePicture = true;
        out.backgroundOffset = out.picture.topLeft();
        return out;
    }
    // Inactive tabs rise 2 pixels more, 7 above the tab rectangle in all.
    out.picture.setTop(out.picture.top() - 2);
    out.caption.translate(0, -1);
    out.state = in.rect.contains(in.cursor) ? Skin::State::Hot : Skin::State::Normal;
    out.backgroundOffset = in.clientOffset + out.picture.topLeft() + in.controlInClient;
    // On screen, the strip of a neighbour that the active tab overhangs is copied back from the
    // cache. For example, a tab with right 179 left of the active one keeps x 174 to 179.
    if (!in.canvasIsCachePicture) {
        if (in.tabIndex == in.activePage + 1)
            out.preserved = QRect(in.rect.left(), in.rect.top(), 7, in.rect.height());
        else if (in.tabIndex == in.activePage - 1)
            out.preserved = QRect(in.rect.right() + 1 - 6, in.rect.top(), 6, in.rect.height());
    }
    return out;
}

} // namespace App
