#include "pagecontrollayout.h"

#include <algorithm>

namespace Controls {

PageControlLayout::PageControlLayout(const QRect &rect, Edge edge, int tabHeight, bool tabsShown)
    : m_page(rect)
{
    if (!tabsShown)
        return;
    const int depth
        = std::clamp(tabHeight, 0, edge == Top || edge == Bottom ? rect.height() : rect.width());
    switch (edge) {
    case Top:
        m_strip = QRect(rect.left(), rect.top(), rect.width(), depth);
        m_page.setTop(rect.top() + depth);
        break;
    case Bottom:
        m_strip = QRect(rect.left(), rect.bottom() + 1 - depth, rect.width(), depth);
        m_page.setBottom(rect.bottom() - depth);
        break;
    case Left:
        m_strip = QRect(rect.left(), rect.top(), depth, rect.height());
        m_page.setLeft(rect.left() + depth);
        break;
    case Right:
        m_strip = QRect(rect.right() + 1 - depth, rect.top(), depth, rect.height());
        m_page.setRight(rect.right() - depth);
        break;
    }
}

} // namespace Controls
