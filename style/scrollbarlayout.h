#pragma once

#include <QRect>

namespace Style {

/// Where a scroll bar's parts lie and which value a slider position means; no pixels, so tests
/// reach it without a window. The arrows are squares at both ends (halved when the bar is too
/// short for two), the slider's length is to the track as the page is to the whole.
class ScrollBarLayout
{
public:
    enum Part { NoPart, DecreaseArrow, IncreaseArrow, PageDecrease, PageIncrease, Slider, Track };

    /// A bar filling `bar`, lying along `orientation`, for values `minimum`…`maximum` with
    /// `pageStep` of them seen at once.
    ScrollBarLayout(Qt::Orientation orientation, const QRect &bar, int minimum, int maximum,
        int pageStep, int value);

    /// Where `part` lies; Track is all between the arrows.
    QRect partRect(Part part) const;
    /// The part under `pos` (never Track), or NoPart.
    Part partAt(const QPoint &pos) const;
    /// The value whose slider starts `offset` pixels along the track from its start.
    int valueAtSliderOffset(int offset) const;
    /// The slider's start, in pixels along the track from its start.
    int sliderOffset() const;

private:
    QRect span(int start, int length) const;

    Qt::Orientation m_orientation;
    QRect m_bar;
    int m_minimum;
    int m_maximum;
    int m_arrow;
    int m_trackStart;
    int m_trackLength;
    int m_sliderLength;
    int m_sliderOffset;
};

} // namespace Style
