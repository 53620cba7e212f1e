/*
 * Draws and lays out edit frames and spin boxes from the skin's EDIT section, with the spin
 * buttons on the UPDOWNBTN section. The field fades as part 0 and each button under its own
 * subcontrol value, so hovering one button leaves the other parts' fades alone. spinBoxRect splits
 * the content into field and buttons, and drawSpinBox paints each button at the rectangle it
 * returns. Without an EDIT section the functions return false or empty rectangles.
 */
#include "elements_p.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>

namespace Style::Edits {

namespace {

constexpr int textInset = 1;
constexpr int spinButtonWidth = 15;
const QString buttonSection = QStringLiteral("UPDOWNBTN");

// The part of a spin box a button is, for its own fade.
quintptr partOf(QStyle::SubControl subControl)
{
    return quintptr(subControl);
}

Skin::State buttonState(const QStyleOptionSpinBox *option, QStyle::SubControl button)
{
    // A button counts as enabled only when the widget is and its step direction is allowed; for
    // example, up is off when stepEnabled lacks StepUpEnabled.
    const bool enabled = option->state & QStyle::State_Enabled
        && option->stepEnabled
            & (button == QStyle::SC_SpinBoxUp ? QAbstractSpinBox::StepUpEnabled
                                              : QAbstractSpinBox::StepDownEnabled);
    // A spent or unhovered button stays Normal rather than taking the disabled state, so it looks
    // at rest.
    if (!enabled || !(option->activeSubControls & button))
        return Skin::State::Normal;
    return option->state & QStyle::State_Sunken ? Skin::State::Active : Skin::State::Hot;
}

} // namespace

Skin::State editState(const QStyleOption *option)
{
    if (!(option->state & QStyle::State_Enabled))
        return Skin::disabledState;
    // Either hover or keyboard focus lights the field.
    return option->state & (QStyle::State_MouseOver | QStyle::State_HasFocus) ? Skin::State::Hot
                                                                              : Skin::State::Normal;
}

bool drawPanel(const ElementContext &context, const QStyleOptionFrame *option, QPainter *painter,
    const QWidget *widget)
{
    // With no line width the frame is not drawn here and false is returned.
    if (option->lineWidth <= 0)
        return false;
    const auto section = context.look.sectionFor(widget, QStringLiteral("EDIT"));
    if (!section)
        return false;
    // The empty content callback paints only the section, faded as part 0.
    return drawFading(context, painter, widget, 0, option->rect, *section, editState(option),
        [](QPainter &, Skin::State, const QRect &) {});
}

QRect contentsRect(const ElementContext &context, const QStyleOption *option, const QWidget *widget)
{
    // A frameless editor (inside a spin box) is placed by its field already.
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // Options that aren't frames, and frameless ones, get an empty rectangle.
    if (!frame || frame->lineWidth <= 0)
        return {};
    const auto section = context.look.sectionFor(widget, QStringLiteral("EDIT"));
    if (!section)
        return {};
    // With the rect spanning 0 to 99 and borders of 3, the text runs from 4 to 95.
    return option->rect.marginsRemoved(context.look.borders(*section))
        .adjusted(textInset, 0, -textInset, 0);
}

bool drawSpinBox(const ElementContext &context, const QStyleOptionSpinBox *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("EDIT"));
    if (!section)
        return false;
    if (option->frame)
        drawFading(context, painter, widget, 0, option->rect, *section, editState(option),
            [](QPainter &, Skin::State, const QRect &) {});
    const bool enabled = option->state & QStyle::State_Enabled;
    // Up is drawn before down, and each only if it was requested in subControls.
    for (const QStyle::SubControl button : { QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown }) {
        if (!(option->subControls & button))
            continue;
        const QRect rect = spinBoxRect(context, option, button, widget);
        drawFading(context, painter, widget, partOf(button), rect, buttonSection,
            buttonState(option, button), [&](QPainter &p, Skin::State state, const QRect &local) {
                Buttons::drawArrow(p, local,
                    button == QStyle::SC_SpinBoxUp ? Qt::UpArrow : Qt::DownArrow,
                    state == Skin::State::Active,
                    context.look.textColor(widget, buttonSection, state), enabled);
            });
    }
    return true;
}

QRect spinBoxRect(const ElementContext &context, const QStyleOptionSpinBox *option,
    QStyle::SubControl subControl, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("EDIT"));
    if (!section)
        return {};
    // Borders are removed whether or not the option has a frame.
    const QRect content = option->rect.marginsRemoved(context.look.borders(*section));
    // Up gets the floor of half and down the rest: a content height of 21 gives up 10 and down 11.
    const int half = content.height() / 2;
    const int buttons = content.right() + 1 - spinButtonWidth;
    switch (subControl) {
    case QStyle::SC_SpinBoxFrame:
        return option->rect;
    case QStyle::SC_SpinBoxEditField:
        // The field keeps 1 pixel at each side and leaves the button column on the right.
        return content.adjusted(textInset, 0, -textInset - spinButtonWidth, 0);
    case QStyle::SC_SpinBoxUp:
        return { buttons, content.top(), spinButtonWidth, half };
    case QStyle::SC_SpinBoxDown:
        return { buttons, content.top() + half, spinButtonWidth, content.height() - half };
    default:
        return {};
    }
}

} // namespace Style::Edits
