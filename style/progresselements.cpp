/*
 * Draws progress bars from the active skin's PROGRESSH or PROGRESSV section, chosen by the bar's
 * orientation unless the widget names its own section. The whole-bar element is sent back through
 * the style as groove, contents and label, so each piece can be declined on its own. Every helper
 * returns false to hand its piece to the base style. The contents step paints the section's chunk
 * part, cut to the finished share of the groove's inner area, and the label is drawn from the skin
 * only on horizontal bars.
 */
#include "elements_p.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

namespace Style::Progress {

namespace {

// The filled part stays clear of the groove's outline.
constexpr int chunkInset = 2;
// The key both hasPart and paintPart receive for the filled-part picture. Without that part, the
// contents fall back to the base style.
constexpr char chunkKey[] = "LRGN";

bool horizontal(const QStyleOptionProgressBar *option)
{
    return option->state & QStyle::State_Horizontal;
}

std::optional<QString> sectionOf(
    const ElementContext &context, const QStyleOptionProgressBar *option, const QWidget *widget)
{
    return context.look.sectionFor(
        widget, horizontal(option) ? QStringLiteral("PROGRESSH") : QStringLiteral("PROGRESSV"));
}

bool drawGroove(const ElementContext &context, const QStyleOptionProgressBar *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = sectionOf(context, option, widget);
    if (!section)
        return false;
    context.look.paintSection(*painter, *section, Skin::State::Normal, option->rect);
    return true;
}

bool drawContents(const ElementContext &context, const QStyleOptionProgressBar *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = sectionOf(context, option, widget);
    // A busy bar (no range) runs the base style's animation.
    if (!section || option->minimum >= option->maximum || !context.look.hasPart(*section, chunkKey))
        return false;
    const QRect area = option->rect.adjusted(chunkInset, chunkInset, -chunkInset, -chunkInset);
    // The range and progress are computed in 64 bits, so a span such as INT_MIN…INT_MAX cannot
    // overflow. Progress is clamped into 0…range. Example: a 104-pixel-wide rect gives a 100-pixel
    // area; with minimum 0, maximum 200 and progress 50, length = 100 * 50 / 200 = 25.
    const qint64 range = qint64(option->maximum) - option->minimum;
    const qint64 done = std::clamp<qint64>(qint64(option->progress) - option->minimum, 0, range);
    const bool across = horizontal(option);
    const int length = int((across ? area.width() : area.height()) * done / range);
    // Nothing is filled yet, but the piece counts as drawn, so the base style paints no chunk of
    // its own over the skinned groove.
    if (length <= 0)
        return true;
    // Bars grow from the reading direction's start, upright ones from the bottom; inverted ones
    // from the other end.
    const bool fromEnd
        = (across ? option->direction == Qt::RightToLeft : true) != option->invertedAppearance;
    QRect chunk = area;
    // Example: with width 100 and length 25 from the start, the right edge moves in by 75. From
    // the end, the left edge moves in by 75 instead.
    if (across)
        chunk = fromEnd ? chunk.adjusted(area.width() - length, 0, 0, 0)
                        : chunk.adjusted(0, 0, length - area.width(), 0);
    else
        chunk = fromEnd ? chunk.adjusted(0, area.height() - length, 0, 0)
                        : chunk.adjusted(0, 0, 0, length - area.height());
    // False when the part cannot be cut, and the base style then draws the contents.
    return context.look.paintPart(*painter, *section, chunkKey, Skin::State::Normal, chunk);
}

bool drawLabel(const ElementContext &context, const QStyleOptionProgressBar *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = sectionOf(context, option, widget);
    // Upright bars turn their text; the base style knows how.
    if (!section || !horizontal(option))
        return false;
    // Save and restore keep the opacity and pen from reaching whatever is painted after the label.
    painter->save();
    if (!(option->state & QStyle::State_Enabled))
        painter->setOpacity(0.5);
    painter->setPen(context.look.textColor(widget, *section, Skin::State::Normal));
    painter->drawText(option->rect, Qt::AlignCenter, option->text);
    painter->restore();
    return true;
}

} // namespace

bool draw(const ElementContext &context, QStyle::ControlElement element,
    const QStyleOptionProgressBar *option, QPainter *painter, const QWidget *widget)
{
    switch (element) {
    case QStyle::CE_ProgressBar: {
        // Without a section, the whole bar, with all of its pieces, goes to the base style.
        if (!sectionOf(context, option, widget))
            return false;
        // Each part through the style, so a part the skin lacks falls to the base style alone.
        context.style->drawControl(QStyle::CE_ProgressBarGroove, option, painter, widget);
        context.style->drawControl(QStyle::CE_ProgressBarContents, option, painter, widget);
        // The label is requested only when the option asks for visible text.
        if (option->textVisible)
            context.style->drawControl(QStyle::CE_ProgressBarLabel, option, painter, widget);
        return true;
    }
    case QStyle::CE_ProgressBarGroove:
        return drawGroove(context, option, painter, widget);
    case QStyle::CE_ProgressBarContents:
        return drawContents(context, option, painter, widget);
    case QStyle::CE_ProgressBarLabel:
        return drawLabel(context, option, painter, widget);
    default:
        return false;
    }
}

} // namespace Style::Progress
