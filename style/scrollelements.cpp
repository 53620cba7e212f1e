/*
 * Paints scroll bars from skin sections and reports their sub-control rectangles, both only when
 * the skin has the slider section for the bar's orientation. Both paths build a ScrollBarLayout
 * from the option's rect, range, page step and slider position, so the painted parts and the hit
 * areas agree. draw paints the two track halves, then the slider, then each arrow through
 * drawFading. rect maps sub-controls to layout parts, and extent gives the bar's thickness.
 */
#include "elements_p.h"
#include "scrollbarlayout.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace Style::Scrolls {

namespace {

// Used when the skin has no scroll button picture.
constexpr int fallbackThickness = 16;

// The section names for one orientation: the two arrow buttons, the track halves before and after
// the slider, and the slider itself.
struct Sections
{
    QString decrease;
    QString increase;
    QString before;
    QString after;
    QString slider;
};

Sections sectionsFor(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical)
        return { QStringLiteral("SCROLLBTNTOP"), QStringLiteral("SCROLLBTNBOTTOM"),
            QStringLiteral("SCROLLBAR1V"), QStringLiteral("SCROLLBAR2V"),
            QStringLiteral("SCROLLSLIDERV") };
    return { QStringLiteral("SCROLLBTNLEFT"), QStringLiteral("SCROLLBTNRIGHT"),
        QStringLiteral("SCROLLBAR1H"), QStringLiteral("SCROLLBAR2H"),
        QStringLiteral("SCROLLSLIDERH") };
}

// The skin draws a scroll bar when it has the slider for its direction.
bool skinned(const ElementContext &context, const QStyleOptionSlider *option, const QWidget *widget)
{
    return context.look.sectionFor(widget, sectionsFor(option->orientation).slider).has_value();
}

ScrollBarLayout layoutOf(const QStyleOptionSlider *option)
{
    // sliderPosition follows the slider during a drag, so the parts move with the pointer rather
    // than waiting for the value.
    return ScrollBarLayout(option->orientation, option->rect, option->minimum, option->maximum,
        option->pageStep, option->sliderPosition);
}

// A disabled bar, or a part not among the active sub-controls, draws Normal. An active part draws
// Active while pressed and Hot otherwise.
Skin::State partState(const QStyleOptionSlider *option, QStyle::SubControl part)
{
    if (!(option->state & QStyle::State_Enabled) || !(option->activeSubControls & part))
        return Skin::State::Normal;
    return option->state & QStyle::State_Sunken ? Skin::State::Active : Skin::State::Hot;
}

} // namespace

bool draw(const ElementContext &context, const QStyleOptionSlider *option, QPainter *painter,
    const QWidget *widget)
{
    if (!skinned(context, option, widget))
        return false;
    const Sections sections = sectionsFor(option->orientation);
    const ScrollBarLayout parts = layoutOf(option);
    const bool vertical = option->orientation == Qt::Vertical;
    const QRect slider = parts.partRect(ScrollBarLayout::Slider);
    const QRect whole = parts.partRect(ScrollBarLayout::Track);
    // The two halves of the track meet under the slider's middle, where no join shows.
    QRect before = whole;
    QRect after = whole;
    // Without a slider, the split point lies past the track's far corner, so the after half comes
    // out empty.
    const QPoint middle = slider.isEmpty() ? whole.bottomRight() + QPoint(1, 1) : slider.center();
    if (vertical) {
        // The before half ends on the middle row and the after half starts on the next, so they
        // neither overlap nor leave a gap. Example: a slider on rows 40…59 has centre 49, so
        // before ends at 49 and after starts at 50.
        before.setBottom(middle.y());
        after.setTop(middle.y() + 1);
    } else {
        before.setRight(middle.x());
        after.setLeft(middle.x() + 1);
    }
    context.look.paintSection(
        *painter, sections.before, partState(option, QStyle::SC_ScrollBarSubPage), before);
    context.look.paintSection(
        *painter, sections.after, partState(option, QStyle::SC_ScrollBarAddPage), after);
    // The slider is painted after both halves, so it covers their join.
    context.look.paintSection(
        *painter, sections.slider, partState(option, QStyle::SC_ScrollBarSlider), slider);
    // The arrows' art carries the arrow; each fades on its own.
    const auto arrow
        = [&](QStyle::SubControl part, ScrollBarLayout::Part place, const QString &section) {
              // Each arrow passes its own sub-control as the id and a painter that adds nothing
              // over the section.
              drawFading(context, painter, widget, quintptr(part), parts.partRect(place), section,
                  partState(option, part), [](QPainter &, Skin::State, const QRect &) {});
          };
    arrow(QStyle::SC_ScrollBarSubLine, ScrollBarLayout::DecreaseArrow, sections.decrease);
    arrow(QStyle::SC_ScrollBarAddLine, ScrollBarLayout::IncreaseArrow, sections.increase);
    return true;
}

std::optional<QRect> rect(const ElementContext &context, const QStyleOptionSlider *option,
    QStyle::SubControl subControl, const QWidget *widget)
{
    // nullopt leaves the geometry to the base style.
    if (!skinned(context, option, widget))
        return std::nullopt;
    const ScrollBarLayout parts = layoutOf(option);
    switch (subControl) {
    case QStyle::SC_ScrollBarSubLine:
        return parts.partRect(ScrollBarLayout::DecreaseArrow);
    case QStyle::SC_ScrollBarAddLine:
        return parts.partRect(ScrollBarLayout::IncreaseArrow);
    case QStyle::SC_ScrollBarSubPage:
        return parts.partRect(ScrollBarLayout::PageDecrease);
    case QStyle::SC_ScrollBarAddPage:
        return parts.partRect(ScrollBarLayout::PageIncrease);
    case QStyle::SC_ScrollBarSlider:
        return parts.partRect(ScrollBarLayout::Slider);
    case QStyle::SC_ScrollBarGroove:
        return parts.partRect(ScrollBarLayout::Track);
    default:
        // Other sub-controls get an empty rectangle rather than nullopt, so the base style does
        // not supply one for a skinned bar.
        return QRect();
    }
}

int extent(const ElementContext &context)
{
    // The top arrow's picture width serves as the thickness for both orientations.
    const QSize arrow = context.look.pictureSize(QStringLiteral("SCROLLBTNTOP"));
    return arrow.isEmpty() ? fallbackThickness : arrow.width();
}

} // namespace Style::Scrolls
