/*
 * Works out a scroll bar's geometry once, in the constructor, as lengths along the bar's main
 * axis: arrow size, track start and length, and slider length and offset. partRect turns those
 * lengths into rectangles inside the bar. partAt and valueAtSliderOffset answer hit tests and drag
 * positions from the same numbers, so painting, hit testing and dragging agree.
 */
#include "scrollbarlayout.h"

#include <algorithm>
#include <cmath>

namespace Style {

namespace {

// A finger must still be able to take hold of the slider of a very long page.
constexpr int minimumSliderLength = 16;

} // namespace

ScrollBarLayout::ScrollBarLayout(Qt::Orientation orientation, const QRect &bar, int minimum,
    int maximum, int pageStep, int value)
    : m_orientation(orientation)
    , m_bar(bar)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
{
    const int length = orientation == Qt::Vertical ? bar.height() : bar.width();
    const int thickness = orientation == Qt::Vertical ? bar.width() : bar.height();
    // Example: a vertical bar 16 wide and 20 tall gets arrows of 10 (half its length) and a track
    // of 0.
    m_arrow = std::min(thickness, length / 2);
    m_trackStart = m_arrow;
    m_trackLength = std::max(0, length - 2 * m_arrow);
    const int range = m_maximum - m_minimum;
    // With no range or no track there is no slider. The page areas then come out empty, and any
    // offset maps to the minimum.
    if (range <= 0 || m_trackLength <= 0) {
        m_sliderLength = 0;
        m_sliderOffset = 0;
        return;
    }
    // A page step of zero or less counts as 1. Example: track 200, range 900 and page 100 give
    // whole = 1000 and slider = 20. That length is then held at 16 at least, but never longer than
    // the track.
    const qint64 whole = qint64(range) + std::max(1, pageStep);
    m_sliderLength = std::clamp(int(qint64(m_trackLength) * std::max(1, pageStep) / whole),
        std::min(minimumSliderLength, m_trackLength), m_trackLength);
    const int clamped = std::clamp(value, m_minimum, m_maximum);
    // The value's share of the range is scaled over the room left beside the slider. Example:
    // value 450 of 0…900 with 180 pixels of room gives offset 90.
    m_sliderOffset = int(std::lround(
        double(m_trackLength - m_sliderLength) * (clamped - m_minimum) / double(range)));
}

QRect ScrollBarLayout::span(int start, int length) const
{
    // A zero-length part yields an empty rectangle, which contains no point, so partAt passes over
    // it.
    if (length <= 0)
        return {};
    return m_orientation == Qt::Vertical
        ? QRect(m_bar.x(), m_bar.y() + start, m_bar.width(), length)
        : QRect(m_bar.x() + start, m_bar.y(), length, m_bar.height());
}

QRect ScrollBarLayout::partRect(Part part) const
{
    const int sliderStart = m_trackStart + m_sliderOffset;
    switch (part) {
    case DecreaseArrow:
        return span(0, m_arrow);
    case IncreaseArrow:
        return span(m_trackStart + m_trackLength, m_arrow);
    case PageDecrease:
        // PageDecrease runs from the track's start to the slider's start, and PageIncrease from
        // the slider's end to the track's end.
        return m_sliderLength > 0 ? span(m_trackStart, m_sliderOffset) : QRect();
    case PageIncrease:
        return m_sliderLength > 0
            ? span(sliderStart + m_sliderLength, m_trackLength - m_sliderOffset - m_sliderLength)
            : QRect();
    case Slider:
        return span(sliderStart, m_sliderLength);
    case Track:
        return span(m_trackStart, m_trackLength);
    case NoPart:
        break;
    }
    return {};
}

ScrollBarLayout::Part ScrollBarLayout::partAt(const QPoint &pos) const
{
    // The arrows are tested before the slider and the pages. Track is left out because it overlaps
    // all three of those.
    for (const Part part : { DecreaseArrow, IncreaseArrow, Slider, PageDecrease, PageIncrease }) {
        if (partRect(part).contains(pos))
            return part;
    }
    return NoPart;
}

int ScrollBarLayout::sliderOffset() const
{
    return m_sliderOffset;
}

int ScrollBarLayout::valueAtSliderOffset(int offset) const
{
    const int room = m_trackLength - m_sliderLength;
    // A slider that fills the track, or no slider at all, means every offset gives the minimum.
    if (room <= 0)
        return m_minimum;
    const int clamped = std::clamp(offset, 0, room);
    // This reverses the constructor's mapping. Example: offset 90 with 180 pixels of room over
    // range 900 gives 450. Offsets past either end are clamped first.
    return m_minimum + int(std::lround(double(m_maximum - m_minimum) * clamped / room));
}

} // namespace Style
