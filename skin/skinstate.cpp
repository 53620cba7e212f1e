/*
 * Turns a control's flags into the state its section is drawn in, testing them in a fixed order of
 * priority.
 */
#include "skinstate.h"

namespace Skin {

State ControlState::drawn() const
{
    if (!enabled)
        return disabledState;
    if (pressed)
        return State::Active;
    if (checked)
        return checkedState;
    if (hovered || (focused && focusShowsHot))
        return State::Hot;
    return State::Normal;
}

} // namespace Skin
