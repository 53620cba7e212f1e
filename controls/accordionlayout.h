#pragma once

#include <QList>
#include <QRect>

namespace Controls {

/// Where an accordion's title bars and open frames lie, in content coordinates (the top of the
/// first title bar is 0); no pixels, so tests reach it without a window.
class AccordionLayout
{
public:
    struct Item
    {
        bool open = false;
        /// The frame's own height; negative when the item has no frame.
        int frameHeight = -1;
    };

    struct Settings
    {
        int titleHeight = 32;
        int spacing = 0;
        /// On: open frames share the height the title bars leave free, instead of their own.
        bool autoFrameSize = true;
    };

    /// Lays `items` out in a column `width` wide, in a view `viewHeight` high.
    AccordionLayout(int width, int viewHeight, const QList<Item> &items, const Settings &settings);

    QRect titleRect(int index) const { return m_titles.value(index); }
    /// Every title bar, in item order.
    const QList<QRect> &titleRects() const { return m_titles; }
    /// The frame of an open item with a frame; empty otherwise.
    QRect frameRect(int index) const { return m_frames.value(index); }
    /// Height of everything laid out; more than the view's height means it scrolls.
    int contentHeight() const { return m_contentHeight; }

    /// The title bars `progress` (0…1) of the way from `from` to `to`, eased so they start
    /// quickly and settle gently: no jump at either end.
    static QList<QRect> between(const QList<QRect> &from, const QList<QRect> &to, qreal progress);

private:
    QList<QRect> m_titles;
    QList<QRect> m_frames;
    int m_contentHeight = 0;
};

} // namespace Controls
