#pragma once

#include "skin/skinstate.h"

#include <QPoint>
#include <QRect>

namespace App {

/// What the inventory's tab handler knows when the page control asks it to draw one tab.
struct BottomTabInput
{
    int tabIndex = 0;
    int pageCount = 0;
    int activePage = 0;
    /// The tab's rectangle, as the control hands it over.
    QRect rect;
    /// The pointer, in the control's coordinates.
    QPoint cursor;
    /// True when the canvas paints the control's cache picture.
    bool canvasIsCachePicture = false;
    /// False when the skin has no "TABBOTTOM".
    bool skinHasTabBottom = true;
    /// False when the page's tab acts as a button or menu rather than a plain tab.
    bool plainTab = true;
    /// From the window picture's top-left corner to the client area.
    QPoint clientOffset;
    /// The control's top-left corner in the client area.
    QPoint controlInClient;
};

/// How one tab is drawn: the picture (R1), caption (R2) and preserved strip (R3) rectangles, the
/// section and state, and what lies behind the picture.
struct BottomTabDrawing
{
    bool draws = false;
    QRect picture;
    QRect caption;
    /// Kept from the control's cache picture: the active tab's overhang on a neighbour drawn on
    /// screen. Empty when nothing is kept.
    QRect preserved;
    /// "TABL", "TABR" or "TABBOTTOM".
    const char *section = "";
    Skin::State state = Skin::State::Normal;
    /// True: the control's cache picture lies behind; false: the window's picture.
    bool backgroundIsCachePicture = false;
    /// The point of that picture under the picture rectangle's top-left corner.
    QPoint backgroundOffset;
};

/// The drawing of one bottom tab: the first, last and middle tabs have sections of their own,
/// the active tab widens over its neighbours and one under the pointer is hot.
BottomTabDrawing bottomTabDrawing(const BottomTabInput &input);

} // namespace App
