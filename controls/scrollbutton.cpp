/*
 * Maps each direction to its skin section and its style arrow. Left and Up pass Up to the base
 * class, while Right and Down pass Down. With a skin active, nothing is drawn over the section's
 * art; without one, the base class draws the style's arrow.
 */
#include "scrollbutton.h"

namespace Controls {

namespace {

const char *sectionOf(ScrollButton::Direction direction)
{
    switch (direction) {
    case ScrollButton::Left:
        return "SCROLLBTNLEFT";
    case ScrollButton::Right:
        return "SCROLLBTNRIGHT";
    case ScrollButton::Up:
        return "SCROLLBTNTOP";
    case ScrollButton::Down:
        // Down breaks out to the shared return, so every path through the switch returns a section
        // name.
        break;
    }
    return "SCROLLBTNBOTTOM";
}

} // namespace

ScrollButton::ScrollButton(Direction direction, QWidget *parent)
    : RepeatButton(
        direction == Left || direction == Up ? RepeatButton::Up : RepeatButton::Down, parent)
    , m_direction(direction)
{
    setSkinSection(QLatin1String(sectionOf(direction)));
}

ScrollButton::~ScrollButton() = default;

// The skin's art carries the arrow; the style's button needs one drawn on it.
void ScrollButton::paintContent(QPainter &painter, Skin::State state) const
{
    if (!isSkinned())
        RepeatButton::paintContent(painter, state);
}

QStyle::PrimitiveElement ScrollButton::arrowElement() const
{
    switch (m_direction) {
    case Left:
        return QStyle::PE_IndicatorArrowLeft;
    case Right:
        return QStyle::PE_IndicatorArrowRight;
    case Up:
        return QStyle::PE_IndicatorArrowUp;
    case Down:
        break;
    }
    return QStyle::PE_IndicatorArrowDown;
}

} // namespace Controls
