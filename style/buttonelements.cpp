/*
 * Draws the skinned push buttons, tool buttons, check boxes, radio buttons and accordion titles,
 * and gives their sizes and sub-rectangles. Each draw function looks up its skin section for the
 * widget and returns false when the skin lacks it. Otherwise it hands drawFading a callback that
 * paints the content for one state inside a given rectangle. Pictures and captions are placed by
 * ButtonFaceLayout, the same layout the size functions measure with, so drawn and measured
 * geometry agree. Widget properties read through readProperty set alignment, margins, spacing,
 * focus display and disabled effects.
 */
#include "buttonfacelayout.h"
#include "elements_p.h"
#include "propertyread.h"
#include "textpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QWidget>

namespace Style::Buttons {

namespace {

// Added to both sides of a push button's caption, on top of the section borders.
constexpr int pushCaptionPadding = 8;
// Pixels between a toggle's glyph and its caption.
constexpr int toggleSpacing = 5;

// How a disabled face tones a part down; the values of a speed button's disabledKind flags.
enum DisabledEffect { Blended = 0x1, Grayed = 0x2 };

int intProperty(const QWidget *widget, const char *name, int fallback)
{
    // A property that is not set gives `fallback`.
    const QVariant value = readProperty(widget, name);
    return value.isValid() ? value.toInt() : fallback;
}

QImage grayed(const QImage &image)
{
    // The image is converted to non-premultiplied ARGB so that each gray is taken from the true
    // colour, and alpha is kept unchanged.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int gray = qGray(row[x]);
            row[x] = qRgba(gray, gray, gray, qAlpha(row[x]));
        }
    }
    return out;
}

QImage toolPicture(const QStyleOptionToolButton *option)
{
    // A button with no icon, or one shown as text only, has no picture; the null image gives the
    // layout a zero picture size.
    if (option->icon.isNull() || option->toolButtonStyle == Qt::ToolButtonTextOnly)
        return {};
    return option->icon.pixmap(option->iconSize).toImage();
}

ButtonFaceLayout::Face toolFace(const ElementContext &context, const QStyleOptionToolButton *option,
    const QImage &picture, const QWidget *widget)
{
    // The caption is shown when there is text, unless the button is icon-only and actually has a
    // picture. An icon-only button without an icon still shows its text.
    const bool captionShown = !option->text.isEmpty()
        && (option->toolButtonStyle != Qt::ToolButtonIconOnly || picture.isNull());
    const QFont font = widget ? widget->font() : QFont();
    // The caption width is measured through context.texts, which also draws it.
    const QSize caption = !captionShown
        ? QSize()
        : QSize(context.texts.advance(option->fontMetrics, font, option->text),
            option->fontMetrics.height());
    // Without these properties the face is centred, with a margin of 4 and a spacing of 4.
    return { picture.deviceIndependentSize().toSize(), caption,
        Qt::Alignment(intProperty(widget, "alignment", Qt::AlignCenter)),
        intProperty(widget, "margin", 4), intProperty(widget, "spacing", 4) };
}

struct ToggleParts
{
    QByteArray glyphKey;
    QRect glyph;
    QRect caption;
};

ToggleParts toggleParts(const ElementContext &context, const QStyleOptionButton *option, bool radio)
{
    ToggleParts parts;
    const bool on = option->state & QStyle::State_On;
    // The glyph depends only on the kind of toggle and its check state. It is fetched at Normal
    // here just to learn its size.
    parts.glyphKey
        = radio ? (on ? "RADIOCHECKED" : "RADIOUNCHECKED") : (on ? "BOXCHECKED" : "BOXUNCHECKED");
    const QSize caption = option->text.isEmpty()
        ? QSize()
        : QSize(option->fontMetrics.horizontalAdvance(option->text), option->fontMetrics.height());
    // The glyph is placed at the left and the caption after it, both centred vertically in
    // option->rect, with no margin.
    const ButtonFaceLayout layout(option->rect,
        { context.look.globalPicture(parts.glyphKey, Skin::State::Normal).size(), caption,
            Qt::AlignLeft | Qt::AlignVCenter, 0, toggleSpacing });
    parts.glyph = layout.pictureRect();
    parts.caption = layout.captionRect();
    return parts;
}

// The dotted frame around a focused toggle's caption text.
QRect toggleFocusRect(const QStyleOptionButton *option, const QRect &caption)
{
    const QRect text = option->fontMetrics.boundingRect(option->text);
    // The frame leaves 2 pixels on each side of the text and 1 above and below, centred on the
    // caption row.
    return { caption.left() - 2, caption.center().y() - text.height() / 2 - 1, text.width() + 4,
        text.height() + 2 };
}

} // namespace

bool drawPushButton(const ElementContext &context, const QStyleOptionButton *option,
    QPainter *painter, const QWidget *widget)
{
    // No section means this skin does not draw the element, and false lets the caller draw it
    // another way.
    const auto section = context.look.sectionFor(widget, QStringLiteral("BUTTON"));
    if (!section)
        return false;
    // The focus frame shows only when focus arrived by keyboard, so a mouse click does not draw
    // it.
    const bool showFocus = option->state & QStyle::State_HasFocus
        && option->state & QStyle::State_KeyboardFocusChange;
    return drawFading(context, painter, widget, 0, option->rect, *section, stateOf(option),
        [&](QPainter &p, Skin::State state, const QRect &rect) {
            const QColor color = context.look.textColor(widget, *section, state);
            p.setPen(color);
            // A pressed button's caption sinks with its face.
            context.texts.drawText(p, state == Skin::State::Active ? rect.translated(0, 1) : rect,
                Qt::AlignCenter | Qt::TextShowMnemonic, option->text);
            if (showFocus)
                drawFocusFrame(p, rect.adjusted(3, 3, -3, -3), color);
        });
}

QSize pushButtonSize(const ElementContext &context, const QStyleOptionButton *,
    const QSize &contents, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("BUTTON"));
    if (!section)
        return {};
    const QMargins borders = context.look.borders(*section);
    // For example, a 40 × 14 caption in a section with 3-pixel borders gives 40 + 16 + 6 = 62 by
    // 14 + 6 = 20.
    return { contents.width() + 2 * pushCaptionPadding + borders.left() + borders.right(),
        contents.height() + borders.top() + borders.bottom() };
}

bool drawToolButton(const ElementContext &context, const QStyleOptionToolButton *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("TOOLBUTTON"));
    if (!section)
        return false;
    const QImage picture = toolPicture(option);
    const bool enabled = option->state & QStyle::State_Enabled;
    // An arrow button draws only its arrow: no icon, caption or focus frame.
    if (option->features & QStyleOptionToolButton::Arrow) {
        return drawFading(context, painter, widget, 0, option->rect, *section, stateOf(option),
            [&](QPainter &p, Skin::State state, const QRect &rect) {
                drawArrow(p, rect, option->arrowType, state == Skin::State::Active,
                    context.look.textColor(widget, *section, state), enabled);
            });
    }
    const bool showFocus = option->state & QStyle::State_HasFocus
        && option->state & QStyle::State_KeyboardFocusChange;
    // Disabled effects default to Blended, and an enabled button uses none. The flags combine: a
    // value of 3 both grays the part and halves its opacity.
    const int captionEffect = enabled ? 0 : intProperty(widget, "disabledKind", Blended);
    const int pictureEffect = enabled ? 0 : intProperty(widget, "disabledGlyphKind", Blended);
    return drawFading(context, painter, widget, 0, option->rect, *section, stateOf(option),
        [&](QPainter &p, Skin::State state, const QRect &rect) {
            // The layout is rebuilt for each rectangle drawFading paints, so picture and caption
            // follow that rectangle.
            const ButtonFaceLayout layout(rect, toolFace(context, option, picture, widget));
            if (showFocus) {
                drawFocusFrame(p, rect.adjusted(3, 3, -3, -3),
                    context.look.textColor(widget, *section, state));
            }
            if (!picture.isNull()) {
                p.save();
                if (pictureEffect & Blended)
                    p.setOpacity(0.5);
                // The picture is drawn at its natural size from the layout's picture corner.
                p.drawImage(layout.pictureRect().topLeft(),
                    pictureEffect & Grayed ? grayed(picture) : picture);
                p.restore();
            }
            if (layout.captionRect().isEmpty())
                return;
            QColor color = context.look.textColor(widget, *section, state);
            // The grayed colour is the skin colour's qGray; fromRgb makes it opaque.
            if (captionEffect & Grayed)
                color = QColor::fromRgb(qGray(color.rgb()), qGray(color.rgb()), qGray(color.rgb()));
            p.save();
            if (captionEffect & Blended)
                p.setOpacity(0.5);
            p.setPen(color);
            context.texts.drawText(
                p, layout.captionRect(), Qt::AlignLeft | Qt::AlignVCenter, option->text);
            p.restore();
        });
}

QSize toolButtonSize(
    const ElementContext &context, const QStyleOptionToolButton *option, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("TOOLBUTTON"));
    if (!section)
        return {};
    const QMargins borders = context.look.borders(*section);
    // The size is the face's own size hint grown by the section borders.
    return ButtonFaceLayout::sizeHint(toolFace(context, option, toolPicture(option), widget))
        .grownBy(borders);
}

bool drawToggle(const ElementContext &context, const QStyleOptionButton *option, QPainter *painter,
    const QWidget *widget, bool radio)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("CHECKBOX"));
    if (!section)
        return false;
    const ToggleParts parts = toggleParts(context, option, radio);
    const bool enabled = option->state & QStyle::State_Enabled;
    // Unlike the other buttons, a toggle shows focus whenever it has it, unless its showFocus
    // property is 0.
    const bool showFocus
        = option->state & QStyle::State_HasFocus && intProperty(widget, "showFocus", 1) != 0;
    // The glyph shows the check, so the section does not turn active for it.
    return drawFading(context, painter, widget, 0, option->rect, *section, stateOf(option, false),
        [&](QPainter &p, Skin::State state, const QRect &rect) {
            // The parts were laid out in option->rect; this offset moves them into the rectangle
            // being painted.
            const QPoint offset = rect.topLeft() - option->rect.topLeft();
            // The glyph is fetched for the state being painted, so it can light up with the
            // section.
            const QImage glyph = context.look.globalPicture(parts.glyphKey, state);
            const QRect glyphRect = parts.glyph.translated(offset);
            // When the sizes match, the glyph is drawn unscaled; otherwise it is smoothly scaled
            // into the layout's rectangle. A null glyph or an empty rectangle draws nothing.
            if (glyph.size() == glyphRect.size()) {
                p.drawImage(glyphRect.topLeft(), glyph);
            } else if (!glyph.isNull() && !glyphRect.isEmpty()) {
                p.save();
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(glyphRect, glyph);
                p.restore();
            }
            if (parts.caption.isEmpty())
                return;
            const QRect caption = parts.caption.translated(offset);
            const QColor color = context.look.textColor(widget, *section, state);
            p.save();
            // Only the caption is dimmed when the toggle is disabled; the glyph is drawn as the
            // skin gives it.
            if (!enabled)
                p.setOpacity(0.5);
            p.setPen(color);
            context.texts.drawText(p, caption, Qt::AlignLeft | Qt::AlignVCenter, option->text);
            p.restore();
            if (showFocus)
                drawFocusFrame(p, toggleFocusRect(option, caption), color);
        });
}

QRect toggleRect(const ElementContext &context, QStyle::SubElement element,
    const QStyleOptionButton *option, const QWidget *widget, bool radio)
{
    if (!context.look.sectionFor(widget, QStringLiteral("CHECKBOX")))
        return {};
    // Sub-rectangles come from the same layout drawToggle uses, so hit areas match the drawing.
    const ToggleParts parts = toggleParts(context, option, radio);
    switch (element) {
    case QStyle::SE_CheckBoxIndicator:
    case QStyle::SE_RadioButtonIndicator:
        return parts.glyph;
    case QStyle::SE_CheckBoxContents:
    case QStyle::SE_RadioButtonContents:
        return parts.caption;
    case QStyle::SE_CheckBoxFocusRect:
    case QStyle::SE_RadioButtonFocusRect:
        return toggleFocusRect(option, parts.caption);
    case QStyle::SE_CheckBoxClickRect:
    case QStyle::SE_RadioButtonClickRect:
        // The whole option rectangle is clickable, not just the glyph and caption.
        return option->rect;
    default:
        return {};
    }
}

QSize toggleSize(const ElementContext &context, const QStyleOptionButton *option,
    const QWidget *widget, bool radio)
{
    if (!context.look.sectionFor(widget, QStringLiteral("CHECKBOX")))
        return {};
    QStyleOptionButton at = *option;
    const QSize glyph
        = context.look.globalPicture(radio ? "RADIOCHECKED" : "BOXCHECKED", Skin::State::Normal)
              .size();
    // The layout height is the larger of the checked glyph and a text line. The checked glyph
    // stands for both check states.
    at.rect = QRect(0, 0, 0, std::max(glyph.height(), option->fontMetrics.height()));
    const ToggleParts parts = toggleParts(context, &at, radio);
    // The natural size is the box holding both glyph and caption.
    return parts.glyph.united(parts.caption).size();
}

bool drawAccordionTitle(const ElementContext &context, const QStyleOptionButton *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, QStringLiteral("HEADER_MIDDLE"));
    if (!section)
        return false;
    // Room between the bar's ends and its caption, beyond the section's borders.
    constexpr int captionIndent = 8;
    const QMargins borders = context.look.borders(*section);
    // Only the horizontal part of the alignment property is kept; vertical centring is always
    // added.
    const int flags = (intProperty(widget, "alignment", Qt::AlignLeft) & Qt::AlignHorizontal_Mask)
        | Qt::AlignVCenter;
    const QColor shadow = context.look.globalColor("SHADOW1COLOR");
    const int offset = context.look.globalNumber("SHADOW1OFFSET", 1);
    // The blur is clamped to 0 to 2. With a spread of 1 the shadow text is drawn 9 times at
    // opacity 0.3; with 0 it is drawn once, opaque.
    const int spread = std::clamp(context.look.globalNumber("SHADOW1BLUR", 0), 0, 2);
    const bool showFocus = option->state & QStyle::State_HasFocus
        && option->state & QStyle::State_KeyboardFocusChange;
    return drawFading(context, painter, widget, 0, option->rect, *section, stateOf(option),
        [&](QPainter &p, Skin::State state, const QRect &rect) {
            // The caption is inset by the borders plus captionIndent at each end, and keeps the
            // bar's full height.
            const QRect caption = rect.adjusted(
                borders.left() + captionIndent, 0, -borders.right() - captionIndent, 0);
            // The hot caption is light on the same light bar: the shadow keeps it readable.
            if (state != Skin::State::Normal && shadow.isValid()) {
                p.save();
                p.setPen(shadow);
                p.setOpacity(spread ? 0.3 : 1.0);
                for (int dy = -spread; dy <= spread; ++dy) {
                    for (int dx = -spread; dx <= spread; ++dx)
                        p.drawText(
                            caption.translated(offset + dx, offset + dy), flags, option->text);
                }
                p.restore();
            }
            // The caption is drawn last, over any shadow.
            const QColor color = context.look.textColor(widget, *section, state);
            p.setPen(color);
            context.texts.drawText(p, caption, flags, option->text);
            if (showFocus)
                drawFocusFrame(p, rect.adjusted(3, 3, -3, -3), color);
        });
}

void drawArrow(QPainter &painter, const QRect &rect, Qt::ArrowType arrow, bool sunken,
    const QColor &color, bool enabled)
{
    // Half as wide as the button at most.
    const qreal half = std::clamp(std::min(rect.width(), rect.height() * 2) / 4.0, 2.0, 4.0);
    // A sunken arrow moves down 1 pixel, as a pressed caption does.
    const QPointF centre = QRectF(rect).center() + QPointF(0, sunken ? 1 : 0);
    // For an up arrow the base lies below the centre and the apex above; for any other type the
    // apex is below.
    const qreal tip = arrow == Qt::UpArrow ? -half / 2 : half / 2;
    QPainterPath path;
    path.moveTo(centre.x() - half, centre.y() - tip);
    path.lineTo(centre.x() + half, centre.y() - tip);
    path.lineTo(centre.x(), centre.y() + tip);
    path.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter.setOpacity(0.5);
    painter.fillPath(path, color);
    painter.restore();
}

} // namespace Style::Buttons
