/*
 * Turns a control's rectangle, tab edge, tab depth and shown tab widths into three rectangles: the
 * tab strip along that edge, the page area that is left, and one rectangle per tab placed end to
 * end along the strip. The constructor does all the work and tabAt() only reads the result; with
 * no widths the page keeps the whole rectangle.
 */
#include "pagecontrollayout.h"

#include <algorithm>

namespace Controls {

namespace {

// The first tab stands a little in from the corner; buttons start at it.
constexpr int tabInset = 2;
constexpr int buttonGap = 3;

} // namespace

PageControlLayout::PageControlLayout(
    const QRect &rect, Edge edge, int tabHeight, const QList<int> &tabWidths, Style style)
    : m_page(rect)
{
    if (tabWidths.isEmpty())
        return;
    const bool across = edge == Top || edge == Bottom;
    // The depth is clamped to the control's extent across the strip, so the strip never reaches
    // past the control.
    const int depth = std::clamp(tabHeight, 0, across ? rect.height() : rect.width());
    const int apart = style == Buttons ? buttonGap : 0;
    // Buttons leave a 3-pixel gap before the page, but never more room than the strip left: a
    // 100-high control with a 24-deep strip gives min(3, 76) = 3, so the page starts at y 27.
    const int pageGap = std::min(apart, (across ? rect.height() : rect.width()) - depth);
    switch (edge) {
    case Top:
        m_strip = QRect(rect.left(), rect.top(), rect.width(), depth);
        m_page.setTop(rect.top() + depth + pageGap);
        break;
    case Bottom:
        // QRect's bottom is inclusive, hence the +1: with top 0, height 100 and depth 24, the
        // strip covers rows 76 to 99 and the page ends at 75.
        m_strip = QRect(rect.left(), rect.bottom() + 1 - depth, rect.width(), depth);
        m_page.setBottom(rect.bottom() - depth - pageGap);
        break;
    case Left:
        m_strip = QRect(rect.left(), rect.top(), depth, rect.height());
        m_page.setLeft(rect.left() + depth + pageGap);
        break;
    case Right:
        m_strip = QRect(rect.right() + 1 - depth, rect.top(), depth, rect.height());
        m_page.setRight(rect.right() - depth - pageGap);
        break;
    }
    // Plain tabs start 2 pixels in and touch; buttons start at the corner and stand 3 apart.
    // Widths 50 and 60 give x 2 and 52 for tabs, x 0 and 53 for buttons.
    int along = style == Buttons ? 0 : tabInset;
    for (const int width : tabWidths) {
        m_tabs.append(across ? QRect(m_strip.left() + along, m_strip.top(), width, depth)
                             : QRect(m_strip.left(), m_strip.top() + along, depth, width));
        along += width + apart;
    }
}

int PageControlLayout::tabAt(const QPoint &pos) const
{
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).contains(pos))
            return int(i);
    }
    return -1;
}

} // namespace Controls
