/*
 * Shared helpers for the element painters: mapping an option's state to a skin state, painting a
 * section through its fade, and a dotted focus frame.
 */
#include "elements_p.h"

#include "stateanimations.h"

#include <QPainter>
#include <QStyleOption>

namespace Style {

Skin::State stateOf(const QStyleOption *option, bool onCounts)
{
    if (!(option->state & QStyle::State_Enabled))
        return Skin::disabledState;
    // Sunken beats on, and on beats hover; with onCounts false, a checked part under the pointer
    // is Hot.
    if (option->state & QStyle::State_Sunken || (onCounts && option->state & QStyle::State_On))
        return Skin::State::Active;
    if (option->state & QStyle::State_MouseOver)
        return Skin::State::Hot;
    return Skin::State::Normal;
}

bool drawFading(const ElementContext &context, QPainter *painter, const QWidget *widget,
    quintptr part, const QRect &rect, const QString &section, Skin::State state,
    const std::function<void(QPainter &, Skin::State, const QRect &)> &content)
{
    // The fade callback's painter p need not be this one, so the caller's font is reapplied to it.
    const QFont font = painter->font();
    context.animations.draw(*painter, widget, part, rect, state, context.look.fadeSteps(section),
        [&](QPainter &p, Skin::State drawn) {
            p.setFont(font);
            // Section and content are painted in local coordinates starting at 0,0 with rect's
            // size.
            const QRect local(QPoint(), rect.size());
            context.look.paintSection(p, section, drawn, local);
            content(p, drawn, local);
        });
    // Always true; a missing section is not detected here.
    return true;
}

void drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &color)
{
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one puts the 1-pixel pen's right and bottom lines inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace Style
