#pragma once

#include <QRect>

namespace Controls {

/// Where a page control's tab strip and pages lie, without pixels.
class PageControlLayout
{
public:
    /// The edge the tabs stand along; the order of PageControl::TabPosition.
    enum Edge { Top, Bottom, Left, Right };

    /// Lays out a control of `rect` whose tabs, `tabHeight` deep, stand along `edge`;
    /// `tabsShown` is false when every page hides its tab, so no strip is kept.
    PageControlLayout(const QRect &rect, Edge edge, int tabHeight, bool tabsShown);

    /// Where the pages lie: the control less the tab strip.
    QRect pageRect() const { return m_page; }
    /// The tab strip; empty when no tab is shown.
    QRect tabStripRect() const { return m_strip; }

private:
    QRect m_page;
    QRect m_strip;
};

} // namespace Controls
