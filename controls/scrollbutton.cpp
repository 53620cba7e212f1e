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
        break;
    }
    return "SCROLLBTNBOTTOM";
}

} // namespace

ScrollButton::ScrollButton(Direction direction, QWidget *parent)
    : EditButton(direction == Left || direction == Up ? EditButton::Up : EditButton::Down, parent)
    , m_direction(direction)
{
    setSkinSection(QLatin1String(sectionOf(direction)));
}

ScrollButton::~ScrollButton() = default;

} // namespace Controls
