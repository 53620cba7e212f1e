/*
 * Computes where an accordion's title bars and open frames lie, and eases title bars between two
 * such layouts. The constructor walks the items once, stacking each title bar, then its frame if
 * open, then spacing, so each rectangle's y depends on every item above it. between() moves
 * rectangles only vertically.
 */
#include "accordionlayout.h"

#include <algorithm>
#include <cmath>

namespace Controls {

AccordionLayout::AccordionLayout(
    int width, int viewHeight, const QList<Item> &items, const Settings &settings)
{
    const int count = int(items.size());
    const int framed = int(std::count_if(
        items.cbegin(), items.cend(), [](const Item &i) { return i.open && i.frameHeight >= 0; }));
    const int titles = count * settings.titleHeight + std::max(0, count - 1) * settings.spacing;
    const int free = std::max(0, viewHeight - titles);
    int shared = 0;
    int y = 0;
    for (int i = 0; i < count; ++i) {
        m_titles.append(QRect(0, y, width, settings.titleHeight));
        y += settings.titleHeight;
        const Item &item = items.at(i);
        QRect frame;
        if (item.open && item.frameHeight >= 0) {
            // The last open frame takes what the division leaves over.
            ++shared;
            // With auto size the free height is split evenly. A 200-high view with three 32-high
            // titles leaves 104, so two open frames get 52 each; with 105 free, the last one gets
            // 53.
            const int height = !settings.autoFrameSize ? item.frameHeight
                : shared < framed                      ? free / framed
                                                       : free - (framed - 1) * (free / framed);
            frame = QRect(0, y, width, height);
            y += height;
        }
        m_frames.append(frame);
        if (i + 1 < count)
            y += settings.spacing;
    }
    m_contentHeight = y;
}

QList<QRect> AccordionLayout::between(
    const QList<QRect> &from, const QList<QRect> &to, qreal progress)
{
    const qreal t = std::clamp(progress, 0.0, 1.0);
    const qreal eased = 1 - std::pow(1 - t, 3);
    QList<QRect> rects;
    for (qsizetype i = 0; i < to.size(); ++i) {
        // A rectangle that is missing from `from` starts at its end, so it does not move.
        const QRect start = from.value(i, to.at(i));
        const QRect &end = to.at(i);
        const int y = start.y() + int(std::lround((end.y() - start.y()) * eased));
        rects.append(QRect(end.x(), y, end.width(), end.height()));
    }
    return rects;
}

} // namespace Controls
