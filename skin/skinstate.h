#pragma once

namespace Skin {

/// The look a section is drawn in; the value is the column of its state picture.
enum class State : int { Normal = 0, Hot = 1, Active = 2 };

/// A disabled control draws its section as at rest; it tones its own content down instead.
inline constexpr State disabledState = State::Normal;
/// A checked (latched) button draws its section as pressed.
inline constexpr State checkedState = State::Active;

/// What a control is doing, turned into the state its section is drawn in.
struct ControlState
{
    bool enabled = true;
    bool hovered = false;
    /// Held down with the pointer inside, or by the keyboard.
    bool pressed = false;
    bool checked = false;
    bool focused = false;
    /// True for controls that light up while they have the keyboard (edits).
    bool focusShowsHot = false;

    /// The state drawn: disabled wins, then pressed or checked, then hovered or lit by focus.
    State drawn() const;
};

} // namespace Skin
