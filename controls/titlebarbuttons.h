#pragma once

#include "buttonlogic.h"
#include "titlebarlayout.h"

#include "skin/skinstate.h"

#include <array>

namespace Controls {

/// The states of a title bar's buttons as the pointer moves, presses and releases over the bar,
/// without pixels. While one button is pressed the others do not light up.
class TitleBarButtons
{
public:
    /// The pointer is over `under` (NoButton: over none, or outside the bar).
    void pointerAt(TitleBarLayout::Button under);
    /// The pointer's button went down over `under`.
    void press(TitleBarLayout::Button under);
    /// The pointer's button went up over `under`; the button clicked, or NoButton.
    TitleBarLayout::Button release(TitleBarLayout::Button under);
    /// Clears hover and press (the pointer left, a move began or ended).
    void reset();
    /// The state `button` is drawn in.
    Skin::State state(TitleBarLayout::Button button) const;
    /// The button being pressed, or NoButton.
    TitleBarLayout::Button pressed() const { return m_pressed; }

private:
    std::array<ButtonLogic, 3> m_buttons;
    TitleBarLayout::Button m_pressed = TitleBarLayout::NoButton;
};

} // namespace Controls
