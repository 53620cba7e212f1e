/*
 * Keeps press state as four flags. Pointer and key presses are tracked apart, and cancel clears
 * both.
 */
#include "buttonlogic.h"

namespace Controls {

void ButtonLogic::press()
{
    m_pressed = true;
    m_inside = true;
}

void ButtonLogic::drag(bool inside)
{
    if (m_pressed)
        m_inside = inside;
}

bool ButtonLogic::release(bool inside)
{
    // A release with no press armed, as after cancel, is never a click.
    if (!m_pressed)
        return false;
    m_pressed = false;
    m_inside = false;
    return inside;
}

bool ButtonLogic::releaseKey()
{
    const bool wasDown = m_keyDown;
    m_keyDown = false;
    return wasDown;
}

void ButtonLogic::cancel()
{
    m_pressed = false;
    m_inside = false;
    m_keyDown = false;
}

} // namespace Controls
