/*
 * Draws a combo box from the skin's COMBOBOX section with its drop-down on the UPDOWNBTN section,
 * and lays out its parts. drawComboBox and drawLabel both get their rectangles from comboBoxRect,
 * so the painted arrow and text agree with the layout. The arrow fades on its own, keyed by its
 * subcontrol value, while the field fades as part 0. Without a field section each function returns
 * false or an invalid rectangle, so the base style works instead.
 */
#include "elements_p.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace Style::Combos {

namespace {

// As wide as an edit's drop-down button (controls/comboedit.cpp), so both kinds look alike.
constexpr int arrowWidth = 15;
constexpr int textInset = 1;
const QString fieldSection = QStringLiteral("COMBOBOX");
const QString arrowSection = QStringLiteral("UPDOWNBTN");

Skin::State arrowState(const QStyleOptionComboBox *option)
{
    // Disabled outranks pressed, open and hovered.
    if (!(option->state & QStyle::State_Enabled))
        return Skin::disabledState;
    // Sunken while held; on while the list is open.
    if (option->state & (QStyle::State_Sunken | QStyle::State_On))
        return Skin::State::Active;
    // A combo that is no editor opens its list wherever it is clicked, so all of it lights the
    // arrow.
    const bool over = option->state & QStyle::State_MouseOver
        && (!option->editable || option->activeSubControls & QStyle::SC_ComboBoxArrow);
    // In an editable combo, the pointer lights the arrow only while the arrow is the active
    // subcontrol.
    return over ? Skin::State::Hot : Skin::State::Normal;
}

// The text shown when nothing is chosen is the placeholder, in the palette's colour for it.
bool showsPlaceholder(const QWidget *widget)
{
    const auto *combo = qobject_cast<const QComboBox *>(widget);
    // Needs a QComboBox (any other widget gives false), no current item (index -1) and non-empty
    // placeholder text.
    return combo && combo->currentIndex() < 0 && !combo->placeholderText().isEmpty();
}

} // namespace

bool drawComboBox(const ElementContext &context, const QStyleOptionComboBox *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, fieldSection);
    if (!section)
        return false;
    // A frameless combo skips the field's section but still gets its arrow; the empty content
    // callback means only the section itself is painted.
    if (option->frame)
        drawFading(context, painter, widget, 0, option->rect, *section, Edits::editState(option),
            [](QPainter &, Skin::State, const QRect &) {});
    // When the arrow subcontrol isn't requested, drawing ends once the field is done.
    if (!(option->subControls & QStyle::SC_ComboBoxArrow))
        return true;
    const bool enabled = option->state & QStyle::State_Enabled;
    // The arrow's rectangle comes from comboBoxRect, so it matches the hit-testing area.
    drawFading(context, painter, widget, quintptr(QStyle::SC_ComboBoxArrow),
        comboBoxRect(context, option, QStyle::SC_ComboBoxArrow, widget), arrowSection,
        arrowState(option), [&](QPainter &p, Skin::State state, const QRect &local) {
            // The glyph sinks only in the Active state, and its colour follows the state being
            // drawn in each fade frame, while enabled stays fixed.
            Buttons::drawArrow(p, local, Qt::DownArrow, state == Skin::State::Active,
                context.look.textColor(widget, arrowSection, state), enabled);
        });
    return true;
}

QRect comboBoxRect(const ElementContext &context, const QStyleOptionComboBox *option,
    QStyle::SubControl subControl, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, fieldSection);
    if (!section)
        return {};
    // Borders come off only when framed; a frameless combo lays out its parts over its full
    // rectangle.
    const QRect content = option->frame
        ? option->rect.marginsRemoved(context.look.borders(*section))
        : option->rect;
    QRect rect;
    switch (subControl) {
    case QStyle::SC_ComboBoxFrame:
        return option->rect;
    case QStyle::SC_ComboBoxArrow:
        // The arrow takes the rightmost 15 pixels of the content; with content right at 99 it
        // spans 85 to 99.
        rect = QRect(content.right() + 1 - arrowWidth, content.top(), arrowWidth, content.height());
        break;
    case QStyle::SC_ComboBoxEditField:
        // The text field keeps 1 pixel at each side and the arrow width on the right; content from
        // 0 to 99 gives a field from 1 to 83.
        rect = content.adjusted(textInset, 0, -textInset - arrowWidth, 0);
        break;
    default:
        return {};
    }
    // Rectangles are built for left-to-right and mirrored in the whole rect for right-to-left,
    // which moves the arrow to the left.
    return QStyle::visualRect(option->direction, option->rect, rect);
}

bool drawLabel(const ElementContext &context, const QStyleOptionComboBox *option, QPainter *painter,
    const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, fieldSection);
    if (!section)
        return false;
    QRect field = comboBoxRect(context, option, QStyle::SC_ComboBoxEditField, widget);
    const bool enabled = option->state & QStyle::State_Enabled;
    painter->save();
    // The clip keeps the icon and text off the arrow; restore() removes it again.
    painter->setClipRect(field);
    if (!option->currentIcon.isNull()) {
        const QPixmap pixmap = option->currentIcon.pixmap(option->iconSize,
            painter->device()->devicePixelRatio(), enabled ? QIcon::Normal : QIcon::Disabled);
        // The icon slot is the icon width plus 4, with the icon centred in it.
        const int width = option->iconSize.width() + 4;
        context.style->drawItemPixmap(painter,
            QStyle::alignedRect(option->direction, Qt::AlignLeft | Qt::AlignVCenter,
                QSize(width, field.height()), field),
            Qt::AlignCenter, pixmap);
        // The slot is cut from the logical left, then mirrored within the field, so in
        // right-to-left the text loses the field's right part instead.
        field = QStyle::visualRect(option->direction, field, QRect(field).adjusted(width, 0, 0, 0));
    }
    // An editable combo's text is its line edit's, whose colour is the field's at rest as well.
    if (!option->editable && !option->currentText.isEmpty()) {
        const QColor color = showsPlaceholder(widget)
            ? option->palette.color(QPalette::PlaceholderText)
            : context.look.textColor(widget, *section, Skin::State::Normal);
        // Disabled text is drawn at half opacity; restore() resets it.
        if (!enabled)
            painter->setOpacity(0.5);
        painter->setPen(color);
        painter->drawText(field,
            int(QStyle::visualAlignment(option->direction, option->textAlignment)),
            option->currentText);
    }
    painter->restore();
    return true;
}

} // namespace Style::Combos
