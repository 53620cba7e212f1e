#pragma once

#include "skin/skinstate.h"

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>

namespace Controls {

/// What a skinned control's painting, size hint and hit-testing are computed from, so the three
/// agree. Controls that draw parts derive their own option from it and add the parts' rectangles.
struct SkinOption
{
    /// The control's rectangle in its own coordinates.
    QRect rect;
    /// The state its section is drawn in.
    Skin::State state = Skin::State::Normal;
    /// The fixed borders of its section's picture; content lies inside them.
    QMargins borders;
    QFont font;
    /// The text colour of that state.
    QColor textColor;
    bool enabled = true;
    bool focused = false;

    /// The rectangle inside the section's borders.
    QRect contentRect() const { return rect.marginsRemoved(borders); }
};

} // namespace Controls
