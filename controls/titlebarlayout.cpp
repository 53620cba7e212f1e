/*
 * Computes the title bar's geometry once, in the constructor. Buttons are laid out from right to
 * left starting at the right inset, each placed vertically by the alignment and clamped into the
 * bar. The queries then search the stored rectangles. The caption takes the room between the left
 * inset and the leftmost button.
 */
#include "titlebarlayout.h"

#include <algorithm>

namespace Controls {

TitleBarLayout::TitleBarLayout(
    const QRect &bar, const QList<std::pair<Button, QSize>> &buttons, const Placement &placement)
    : m_bar(bar)
    , m_placement(placement)
{
    // Whatever the skin's placement says, every button stays in the bar, where it can be
    // clicked, and neighbours overlap by a few pixels at most.
    m_placement.left = std::clamp(placement.left, 0, bar.width() / 4);
    // Example: in a 200-pixel-wide bar the right inset is capped at 50 and the spacing at 25; the
    // spacing cannot go below -maxOverlap.
    m_placement.right = std::clamp(placement.right, 0, bar.width() / 4);
    m_placement.top = std::clamp(placement.top, 0, bar.height());
    m_placement.space = std::clamp(placement.space, -maxOverlap, bar.width() / 8);
    // An exclusive right edge, so the first button's right side touches the bar's last pixel
    // column.
    int right = bar.right() + 1 - m_placement.right;
    for (const auto &[button, size] : buttons) {
        int top = bar.top() + m_placement.top;
        // Example: a bar 20 high with a button 14 high gives the button a top 3 pixels below the
        // bar's top.
        if (m_placement.align == Centre)
            top = bar.top() + (bar.height() - size.height()) / 2;
        else if (m_placement.align == Bottom)
            top = bar.bottom() + 1 - size.height() - m_placement.top;
        // A button taller than the bar is pinned to the bar's top.
        top = std::clamp(top, bar.top(), std::max(bar.top(), bar.bottom() + 1 - size.height()));
        const QRect rect(right - size.width(), top, size.width(), size.height());
        // Layout stops at the first button that does not fit, so every button after it is left
        // out, even a smaller one.
        if (rect.left() < bar.left())
            break;
        m_buttons.append({ button, rect });
        // A negative spacing makes the next button overlap this one.
        right = rect.left() - m_placement.space;
    }
}

QRect TitleBarLayout::buttonRect(Button button) const
{
    for (const auto &[b, rect] : m_buttons) {
        if (b == button)
            return rect;
    }
    return {};
}

TitleBarLayout::Button TitleBarLayout::buttonAt(const QPoint &pos) const
{
    // Neighbours may overlap by a pixel; the one drawn last (leftmost) is on top.
    for (auto it = m_buttons.crbegin(); it != m_buttons.crend(); ++it) {
        if (it->second.contains(pos))
            return it->first;
    }
    return NoButton;
}

QRect TitleBarLayout::captionRect() const
{
    int right = m_bar.right() + 1;
    for (const auto &entry : m_buttons)
        right = std::min(right, entry.second.left());
    const int left = m_bar.left() + m_placement.left;
    // Width is floored at zero when the left inset passes the leftmost button.
    return QRect(left, m_bar.top(), std::max(0, right - left), m_bar.height());
}

bool TitleBarLayout::isDragArea(const QPoint &pos) const
{
    return m_bar.contains(pos) && buttonAt(pos) == NoButton;
}

} // namespace Controls
