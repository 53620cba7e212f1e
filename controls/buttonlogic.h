#pragma once

namespace Controls {

/// How a push button follows the pointer and the keyboard, without pixels: a press arms it, it
/// shows down while the pointer stays over it (dragging out and back in is allowed) and a release
/// over it is a click; a held key presses it the same way.
class ButtonLogic
{
public:
    /// The pointer is over the button, or no longer is.
    void setHovered(bool hovered) { m_hovered = hovered; }
    /// The pointer's button went down over the button.
    void press();
    /// The pointer moved while pressed; `inside` tells whether it is over the button.
    void drag(bool inside);
    /// The pointer's button went up; true when that is a click (released over the button).
    bool release(bool inside);
    /// A key (Space) went down while the button has the keyboard.
    void pressKey() { m_keyDown = true; }
    /// The key went up; true when that is a click.
    bool releaseKey();
    /// Forgets a press in progress (focus lost, disabled, the window went away).
    void cancel();

    bool isHovered() const { return m_hovered; }
    /// True while a pointer press or key press is under way.
    bool isPressed() const { return m_pressed || m_keyDown; }
    /// True when the button is drawn down: held by the key, or by the pointer over it.
    bool isDown() const { return m_keyDown || (m_pressed && m_inside); }

private:
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_inside = false;
    bool m_keyDown = false;
};

} // namespace Controls
