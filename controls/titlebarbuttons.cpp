/*
 * Tracks the hover and press of the title bar's three buttons through ButtonLogic, with m_pressed
 * naming the single button that holds the press. press and release bracket a click, pointerAt
 * follows pointer moves, and reset cancels everything. state turns one button's flags into the
 * skin state it is drawn in.
 */
#include "titlebarbuttons.h"

namespace Controls {

void TitleBarButtons::pointerAt(TitleBarLayout::Button under)
{
    for (int button = 0; button < int(m_buttons.size()); ++button) {
        const bool over = button == under;
        // Example: with Close pressed and the pointer over Minimize, Minimize stays unlit; only
        // the pressed button, or any button when none is pressed, lights up.
        m_buttons[button].setHovered(
            over && (m_pressed == TitleBarLayout::NoButton || m_pressed == button));
        m_buttons[button].drag(over);
    }
}

void TitleBarButtons::press(TitleBarLayout::Button under)
{
    if (under == TitleBarLayout::NoButton)
        return;
    m_pressed = under;
    // The press is recorded before pointerAt, so hover is computed with m_pressed already set.
    m_buttons[under].press();
    pointerAt(under);
}

TitleBarLayout::Button TitleBarButtons::release(TitleBarLayout::Button under)
{
    const TitleBarLayout::Button pressed = m_pressed;
    // m_pressed is cleared before pointerAt, so every button may light up again; a click counts
    // only when the release lands on the pressed button and ButtonLogic reports one.
    m_pressed = TitleBarLayout::NoButton;
    const bool clicked
        = pressed != TitleBarLayout::NoButton && m_buttons[pressed].release(under == pressed);
    pointerAt(under);
    return clicked ? pressed : TitleBarLayout::NoButton;
}

void TitleBarButtons::reset()
{
    m_pressed = TitleBarLayout::NoButton;
    for (ButtonLogic &button : m_buttons) {
        button.cancel();
        button.setHovered(false);
    }
}

Skin::State TitleBarButtons::state(TitleBarLayout::Button button) const
{
    // NoButton is always drawn as Normal.
    if (button == TitleBarLayout::NoButton)
        return Skin::State::Normal;
    const ButtonLogic &logic = m_buttons[button];
    Skin::ControlState control;
    control.hovered = logic.isHovered();
    control.pressed = logic.isDown();
    return control.drawn();
}

} // namespace Controls
