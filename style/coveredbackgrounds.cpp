#include "coveredbackgrounds.h"

#include "skinstyle.h"

#include <QWidget>

namespace Style {

namespace {

// A smaller band saves less than the rectangles it splits the region into cost.
constexpr qint64 minCoveredPixels = 16384;

qint64 area(const QRect &rect)
{
    return qint64(rect.width()) * rect.height();
}

// Adds what `parent`'s descendants cover inside `clip`; `origin` is `parent`'s top-left corner.
void collect(const QWidget *parent, QPoint origin, const QRect &clip, QRegion &covered)
{
    for (const QObject *object : parent->children()) {
        if (!object->isWidgetType())
            continue;
        const auto *child = static_cast<const QWidget *>(object);
        // Qt paints none of these with the parent, or not within the child's rectangle.
        if (child->isWindow() || child->isHidden() || !child->updatesEnabled()
            || child->graphicsEffect() || child->internalWinId() || !child->mask().isEmpty())
            continue;
        const QPoint at = origin + child->pos();
        const QRect shown = QRect(at, child->size()) & clip;
        if (area(shown) < minCoveredPixels)
            continue;
        if (const auto *style = qobject_cast<const SkinStyle *>(child->style())) {
            const QRect band = style->opaqueBackground(child).translated(at) & shown;
            if (area(band) >= minCoveredPixels)
                covered += band;
        }
        collect(child, at, shown, covered);
    }
}

} // namespace

QRegion coveredByBackgrounds(const QWidget *widget)
{
    QRegion covered;
    collect(widget, QPoint(), widget->rect(), covered);
    return covered;
}

} // namespace Style
