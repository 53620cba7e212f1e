#pragma once

#include <QList>
#include <QRect>

namespace Controls {

/// Where a page control's tabs and pages lie, without pixels.
class PageControlLayout
{
public:
    /// The edge the tabs stand along; the order of PageControl::TabPosition.
    enum Edge { Top, Bottom, Left, Right };
    /// Tabs touch each other from a small inset and join the page; buttons stand apart from
    /// each other and from the page.
    enum Style { Tabs, Buttons };

    /// Lays out a control of `rect` whose tabs, `tabHeight` deep and `tabWidths` long (the shown
    /// tabs, in order), stand along `edge`; with no tab shown no strip is kept.
    PageControlLayout(const QRect &rect, Edge edge, int tabHeight, const QList<int> &tabWidths,
        Style style = Tabs);

    /// Where the pages lie: the control less the tab strip.
    QRect pageRect() const { return m_page; }
    /// The tab strip; empty when no tab is shown.
    QRect tabStripRect() const { return m_strip; }
    /// The tabs' rectangles, in the order of the widths.
    const QList<QRect> &tabRects() const { return m_tabs; }
    /// The position of the tab under `pos`, or -1.
    int tabAt(const QPoint &pos) const;

private:
    QRect m_page;
    QRect m_strip;
    QList<QRect> m_tabs;
};

} // namespace Controls
