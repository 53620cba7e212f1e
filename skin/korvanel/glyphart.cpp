/*
 * Draws state-dependent pictures for caption buttons, check and radio boxes, scroll bars,
 * dividers, grips, headers, trackbars and similar parts, and registers them under element names in
 * addGlyphArt. Each map entry takes a size and an integer state, which the drawing code compares
 * against Normal, Hot and Pressed. Glass-styled parts choose a Glass palette (smokeGlass,
 * azureGlass, redGlass or a local one) and pass it to glassButton or Art::paintGlass. Functions
 * that need another choice, such as glyph, arrow, mark or orientation, are wrapped in lambdas that
 * fix it.
 */
#include "masterart_p.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace Korvanel::Master {

namespace {

enum class Glyph { Close, Minimise, Maximise, Restore };

// Draws each glyph twice: first a translucent black copy one pixel lower as a shadow, then the
// real colour on top. Shapes are laid out in units around the centre and multiplied by scale, so
// at 0.75 the 7-unit-wide close cross becomes 5.25 pixels wide.
void drawGlyph(
    QPainter &painter, Glyph glyph, const QPointF &centre, qreal scale, const QColor &color)
{
    // Pen, brush and hint changes stay inside the save/restore pair, so the caller's painter is
    // unaffected.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int pass = 0; pass < 2; ++pass) {
        const QColor ink = pass == 0 ? QColor(0, 0, 0, 110) : color;
        const QPointF c = centre + (pass == 0 ? QPointF(0, 1) : QPointF(0, 0));
        const qreal s = scale;
        switch (glyph) {
        case Glyph::Close: {
            QPen pen(ink, 2.0 * s, Qt::SolidLine, Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(c + QPointF(-3.5, -3) * s, c + QPointF(3.5, 3) * s);
            painter.drawLine(c + QPointF(-3.5, 3) * s, c + QPointF(3.5, -3) * s);
            break;
        }
        case Glyph::Minimise:
            // Minimise is a filled bar sitting 1.5 units below the centre.
            painter.fillRect(QRectF(c + QPointF(-4, 1.5) * s, QSizeF(8, 2.5) * s), ink);
            break;
        case Glyph::Maximise:
            painter.setPen(QPen(ink, 1.3 * s));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(c + QPointF(-4, -3) * s, QSizeF(8, 6.5) * s));
            // An outline plus a filled 2-unit band across its top edge.
            painter.fillRect(QRectF(c + QPointF(-4, -3.5) * s, QSizeF(8, 2) * s), ink);
            break;
        case Glyph::Restore:
            painter.setPen(QPen(ink, 1.2 * s));
            painter.setBrush(Qt::NoBrush);
            // Two overlapping outlines, one up and right and the other down and left.
            painter.drawRect(QRectF(c + QPointF(-1.5, -4) * s, QSizeF(6, 4.5) * s));
            painter.drawRect(QRectF(c + QPointF(-4.5, -1) * s, QSizeF(6, 5) * s));
            break;
        }
    }
    painter.restore();
}

Glass captionGlass(int state, bool close)
{
    // Close uses a local reddish palette at Normal and redGlass in other states; the other buttons
    // use smoke at Normal and azure otherwise.
    if (close) {
        if (state == Normal)
            return { withAlpha(QColor(0xE0, 0x8A, 0x7C), 215),
                withAlpha(QColor(0xC2, 0x50, 0x40), 220), withAlpha(QColor(0xA4, 0x34, 0x28), 230),
                withAlpha(QColor(0xB8, 0x48, 0x3A), 230), withAlpha(QColor(0x3A, 0x0E, 0x08), 210),
                80 };
        return redGlass(state);
    }
    if (state == Normal)
        return smokeGlass();
    return azureGlass(state);
}

// Caption buttons hang from the top edge of the window: their top is open.
QImage captionButton(QSize size, int state, Glyph glyph, qreal bottomLeft, qreal bottomRight)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const qreal w = size.width();
    const qreal h = size.height();
    // Starts 4 pixels above the image and ends 0.5 inside the bottom, so the top edge and top
    // corners are cut off; a height of 20 spans y -4 to 19.5.
    const QRectF rect(0.5, -4, w - 1, h + 3.5);
    const bool close = glyph == Glyph::Close;
    // The two top radii are 0. bottomRight and bottomLeft round only the lower corners, which lets
    // the ends of a button row round outward.
    Art::paintGlass(painter, Art::roundedRect(rect, 0, 0, bottomRight, bottomLeft), rect,
        captionGlass(state, close), 0.5);
    // Centred half a pixel up. Non-close buttons at Normal use pale cyan ink; all others use
    // white.
    drawGlyph(painter, glyph, QPointF(w / 2, h / 2 - 0.5), 1.0,
        state == Normal && !close ? QColor(0xE6, 0xFB, 0xFF) : QColor(255, 255, 255));
    return image;
}

QImage smallCaptionButton(QSize size, int state, Glyph glyph)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const qreal w = size.width();
    const qreal h = size.height();
    // At Normal, small caption buttons show only the glyph, with no glass behind it.
    if (state != Normal) {
        const QRectF rect(0.5, 0.5, w - 1, h - 1);
        Art::paintGlass(painter, Art::roundedRect(rect, 3, 3, 3, 3), rect,
            captionGlass(state, glyph == Glyph::Close), 0.5);
    }
    drawGlyph(painter, glyph, QPointF(w / 2, h / 2 - 0.5), 0.75,
        state == Normal ? QColor(0xC7, 0xF8, 0xFF) : QColor(255, 255, 255));
    return image;
}

enum class Mark { None, Check, Grayed, Dot };

// Size comes from the width alone. The box is a square of side width - 3, offset by 1.5 so 1-pixel
// strokes fall on pixel centres. Width 16 gives side 13 and radius 2.5; width 13 gives side 10 and
// radius 2; round makes a circle.
QImage checkBox(QSize size, int state, Mark mark, bool round)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = size.width() - 3;
    const QRectF box(1.5, 1.5, side, side);
    const qreal radius = round ? side / 2 : (side > 10 ? 2.5 : 2);
    const QPainterPath path = Art::roundedRect(box, radius, radius, radius, radius);
    // Drawn before the fill, which hides its inner half, so a 1.5-pixel halo remains outside the
    // border.
    if (state == Hot) {
        painter.strokePath(path, QPen(withAlpha(QColor(0x5A, 0xA5, 0xF1), 110), 3.0));
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (state == Pressed) {
        fill.setColorAt(0, QColor(0xB8, 0xD6, 0xEC));
        fill.setColorAt(1, QColor(0xE6, 0xF4, 0xFD));
    } else {
        fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(1, state == Hot ? QColor(0xC2, 0xE6, 0xFF) : QColor(0xD2, 0xEA, 0xF8));
    }
    painter.fillPath(path, fill);
    const QColor border = state == Hot ? QColor(0x3A, 0x8A, 0xD8)
        : state == Pressed             ? QColor(0x14, 0x4E, 0x78)
                                       : QColor(0x2A, 0x6F, 0x99);
    painter.strokePath(path, QPen(border, 1.0));
    // Marks are designed in a 12-unit box; a side of 13 gives s ≈ 1.08.
    const qreal s = side / 12.0;
    const QPointF o = box.topLeft();
    switch (mark) {
    case Mark::Check: {
        QPainterPath tick;
        tick.moveTo(o + QPointF(2.6, 6.2) * s);
        tick.lineTo(o + QPointF(5.0, 8.8) * s);
        tick.lineTo(o + QPointF(9.6, 3.0) * s);
        painter.strokePath(tick,
            QPen(markBlue, 2.0 * std::max(s, 0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case Mark::Grayed:
        painter.fillPath(
            Art::roundedRect(box.adjusted(3.5 * s, 3.5 * s, -3.5 * s, -3.5 * s), 1, 1, 1, 1),
            QColor(0x6F, 0x9D, 0xC0));
        break;
    case Mark::Dot: {
        // The gradient centre sits up and to the left of the dot, so its light side faces the
        // top-left.
        QRadialGradient dot(box.center() - QPointF(0.8, 0.8), 3.2 * s);
        dot.setColorAt(0, QColor(0x6F, 0xC0, 0xF4));
        dot.setColorAt(1, markBlue);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        painter.drawEllipse(box.center(), 2.8 * s, 2.8 * s);
        break;
    }
    case Mark::None:
        break;
    }
    return image;
}

// A tick on a 9-unit design scaled by the width; it draws the same image in every state.
QImage checkMark(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size.width() / 9.0;
    QPainterPath tick;
    tick.moveTo(QPointF(1.5, 4.6) * s);
    tick.lineTo(QPointF(3.6, 6.8) * s);
    tick.lineTo(QPointF(7.6, 2.0) * s);
    painter.strokePath(tick, QPen(markBlue, 1.8 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

// One cyan pixel over a darker pixel offset down and to the right, giving an engraved look.
void dot(QPainter &painter, qreal x, qreal y)
{
    painter.fillRect(QRectF(x + 1, y + 1, 1, 1), QColor(0, 0, 0, 130));
    painter.fillRect(QRectF(x, y, 1, 1), withAlpha(glowCyan, 220));
}

// Rows are placed by width on both axes. Row i sits at y = w - 9 + 3i and holds i + 1 dots running
// left from x = w - 3; for w 12 the rows fall at y 3, 6 and 9.
QImage sizeGrip(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int w = size.width();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j <= i; ++j)
            dot(painter, w - 3 - 3 * j, w - 9 + 3 * i);
    }
    return image;
}

QImage dragDots(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    // Pairs of dots at x 2 and 5, repeated every 5 rows from y 4 while y stays below height - 3.
    for (int y = 4; y < size.height() - 3; y += 5) {
        dot(painter, 2, y);
        dot(painter, 5, y);
    }
    return image;
}

QImage gripDots(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    // One row of dots at y 2, spaced 3 pixels apart.
    for (int x = 1; x < size.width(); x += 3)
        dot(painter, x, 2);
    return image;
}

// A dark line at offset 1 and a light line at offset 2 across the thickness. Each is faint at its
// ends and strongest between 20% and 80% of the length.
QImage etchedLine(QSize size, bool vertical)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int length = vertical ? size.height() : size.width();
    QLinearGradient dark(0, 0, vertical ? 0 : length, vertical ? length : 0);
    dark.setColorAt(0, withAlpha(deepNavy, 60));
    dark.setColorAt(0.2, withAlpha(deepNavy, 170));
    dark.setColorAt(0.8, withAlpha(deepNavy, 170));
    dark.setColorAt(1, withAlpha(deepNavy, 60));
    QLinearGradient light(0, 0, vertical ? 0 : length, vertical ? length : 0);
    light.setColorAt(0, withAlpha(glowCyan, 30));
    light.setColorAt(0.2, withAlpha(glowCyan, 90));
    light.setColorAt(0.8, withAlpha(glowCyan, 90));
    light.setColorAt(1, withAlpha(glowCyan, 30));
    painter.fillRect(vertical ? QRect(1, 0, 1, length) : QRect(0, 1, length, 1), dark);
    painter.fillRect(vertical ? QRect(2, 0, 1, length) : QRect(0, 2, length, 1), light);
    return image;
}

QImage statusLine(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    // Only the top two rows are drawn: a cyan edge over a faint white one.
    painter.fillRect(QRect(0, 0, size.width(), 1), withAlpha(cyanEdge, 200));
    painter.fillRect(QRect(0, 1, size.width(), 1), QColor(255, 255, 255, 40));
    return image;
}

QImage groupFrame(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame starts 6.5 pixels down, so its top rows stay clear.
    const QRectF rect(0.5, 6.5, size.width() - 1, size.height() - 7);
    const QPainterPath path = Art::roundedRect(rect, 5, 5, 5, 5);
    painter.fillPath(path, withAlpha(QColor(0x02, 0x1E, 0x2E), 50));
    painter.strokePath(path, QPen(withAlpha(cyanEdge, 170), 1.0));
    painter.setClipPath(path);
    // Clipped to the frame, the copy shifted by (1, 1) shows only inside, as an inner highlight
    // along the top and left.
    painter.strokePath(path.translated(1, 1), QPen(QColor(255, 255, 255, 30), 1.0));
    return image;
}

QImage sunkenPanel(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF rect(0.5, 0.5, w - 1, h - 1);
    const QPainterPath path = Art::roundedRect(rect, 4, 4, 4, 4);
    painter.fillPath(path, withAlpha(deepNavy, 120));
    painter.setClipPath(path);
    // Inside the clip, a 5-pixel shadow along the top makes the panel look recessed.
    QLinearGradient shade(0, 0, 0, 5);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, 0, w, 5), shade);
    painter.setClipping(false);
    // The border goes from dark navy at the top to cyan at the bottom.
    QLinearGradient edge(0, 0, 0, h);
    edge.setColorAt(0, withAlpha(deepNavy, 200));
    edge.setColorAt(0.7, withAlpha(QColor(0x2F, 0x86, 0xA8), 120));
    edge.setColorAt(1, withAlpha(glowCyan, 140));
    painter.strokePath(path, QPen(QBrush(edge), 1.0));
    return image;
}

QImage scrollTrack(QSize size, int state)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0.5, 0.5, size.width() - 1, size.height() - 1);
    const QPainterPath path = Art::roundedRect(rect, 3, 3, 3, 3);
    const int alpha[] = { 110, 150, 190 };
    // Clamping state into 0..2 picks alpha 110, 150 or 190, so any state above 2 uses 190 and any
    // negative state uses 110.
    painter.fillPath(path, withAlpha(deepNavy, alpha[std::clamp(state, 0, 2)]));
    painter.strokePath(path, QPen(withAlpha(QColor(0x2F, 0x86, 0xA8), 100), 1.0));
    return image;
}

QImage scrollThumb(QSize size, int state, bool vertical)
{
    const QRectF inset = vertical ? QRectF(1.5, 0.5, -3, -1) : QRectF(0.5, 1.5, -1, -3);
    // Thumbs use azure glass in every state, while scroll buttons use smoke at Normal.
    return glassButton(size, azureGlass(state), 4, 0.5, inset);
}

enum class Arrow { Left, Right, Up, Down };

QImage scrollButton(QSize size, int state, Arrow arrow)
{
    QImage image = glassButton(size, state == Normal ? smokeGlass() : azureGlass(state), 3, 0.5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    // Designed pointing right; Qt's y axis points down, so 90 degrees turns it down and 270 turns
    // it up.
    QPolygonF triangle({ QPointF(-2, -3.5), QPointF(2, 0), QPointF(-2, 3.5) });
    const qreal angle = arrow == Arrow::Right ? 0
        : arrow == Arrow::Left                ? 180
        : arrow == Arrow::Down                ? 90
                                              : 270;
    triangle = QTransform().rotate(angle).map(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // The shadow copy is offset by (0.5, 1) and drawn before the white arrow.
    painter.drawPolygon(triangle.translated(c + QPointF(0.5, 1)));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(triangle.translated(c));
    return image;
}

QImage columnHeader(QSize size, int state)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    QLinearGradient fill(0, 0, 0, h);
    if (state == Pressed) {
        fill.setColorAt(0, QColor(0x9E, 0xCE, 0xF0));
        fill.setColorAt(1, QColor(0xC0, 0xE2, 0xFA));
    } else {
        fill.setColorAt(0, QColor(0xFB, 0xFE, 0xFF));
        fill.setColorAt(0.5, state == Hot ? QColor(0xE6, 0xF6, 0xFF) : QColor(0xDD, 0xF1, 0xFF));
        // Stops at 0.5 and 0.51 make a hard two-tone split halfway down.
        fill.setColorAt(0.51, state == Hot ? QColor(0xCE, 0xEC, 0xFF) : QColor(0xC6, 0xE7, 0xFD));
        fill.setColorAt(1, QColor(0xAE, 0xDA, 0xF8));
    }
    painter.fillRect(QRect(0, 0, w, h), fill);
    // Right separator inset 2 pixels from the top and bottom, above a bottom edge in cardEdge.
    painter.fillRect(QRect(w - 1, 2, 1, h - 4), QColor(0x6F, 0xA6, 0xCF));
    painter.fillRect(QRect(0, h - 1, w, 1), cardEdge);
    if (state == Hot)
        painter.fillRect(QRect(0, h - 3, w, 2), QColor(0x5A, 0xA5, 0xF1));
    return image;
}

QImage speedButton(QSize size, int state)
{
    if (state == Normal) {
        // A nearly transparent white palette, so flat buttons at Normal show only a hint of glass.
        const Glass faint { QColor(255, 255, 255, 40), QColor(255, 255, 255, 14),
            QColor(255, 255, 255, 6), QColor(127, 224, 255, 24), withAlpha(cyanEdge, 90), 40 };
        return glassButton(size, faint, 5, 0.5);
    }
    return glassButton(size, azureGlass(state), 5, 0.5);
}

QImage selection(QSize size, int)
{
    // Ignores state and always draws Hot azure glass.
    return glassButton(size, azureGlass(Hot), 3, 0.5);
}

QImage menuItem(QSize size, int state)
{
    if (state == Normal)
        return Art::canvas(size);
    return glassButton(size, azureGlass(Hot), 3, 0.5);
}

QImage hintFrame(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x1B, 0x6E, 0x8F));
    painter.fillRect(image.rect().adjusted(1, 1, -1, -1), QColor(0xFF, 0xFF, 0xFF));
    // Clear mode erases the interior, leaving a 1-pixel dark ring and a 1-pixel white ring around
    // a transparent centre.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(image.rect().adjusted(2, 2, -2, -2), Qt::transparent);
    return image;
}

QImage sliderChannel(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0.5, 1.5, size.width() - 1, size.height() - 3);
    const QPainterPath path = Art::roundedRect(rect, 1.5, 1.5, 1.5, 1.5);
    painter.fillPath(path, withAlpha(deepNavy, 200));
    painter.strokePath(path, QPen(withAlpha(QColor(0x2F, 0x86, 0xA8), 120), 1.0));
    // Antialiasing is off so the glow along the bottom row stays one crisp pixel.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(1, size.height() - 1, size.width() - 2, 1), withAlpha(glowCyan, 90));
    return image;
}

QImage tick(QSize size, bool vertical)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    // When vertical is true this draws a horizontal line across the width at y 1; otherwise it
    // draws a vertical line at x 1.
    painter.fillRect(vertical ? QRect(0, 1, size.width(), 1) : QRect(1, 0, 1, size.height()),
        withAlpha(glowCyan, 170));
    return image;
}

} // namespace

// QHash::insert replaces any entry already stored under the same key.
void addGlyphArt(QHash<QByteArray, StateArt> &art)
{
    // Wraps a plain (QSize, int) function as a StateArt entry.
    const auto fixed = [](QImage (*f)(QSize, int)) { return StateArt(f); };

    art.insert("SPEEDBUTTON", fixed(speedButton));
    art.insert("SELECTION", fixed(selection));
    art.insert("MENUITEM", fixed(menuItem));
    art.insert("HINT", fixed(hintFrame));

    art.insert("DRAGBAR", fixed(dragDots));
    art.insert("GRIPH", fixed(gripDots));
    art.insert("GRIPIMAGE", fixed(sizeGrip));
    art.insert("DIVIDER", [](QSize s, int) { return etchedLine(s, false); });
    art.insert("DIVIDERV", [](QSize s, int) { return etchedLine(s, true); });
    art.insert("STATUSBAR", fixed(statusLine));
    art.insert("GROUPBOX", fixed(groupFrame));
    art.insert("PANEL_LOW", fixed(sunkenPanel));
    art.insert("COLHEADER", fixed(columnHeader));

    art.insert("SCROLLBAR1H", fixed(scrollTrack));
    // Both orientations share the same track drawing.
    art.insert("SCROLLBAR1V", fixed(scrollTrack));
    art.insert("SCROLLSLIDERH", [](QSize s, int st) { return scrollThumb(s, st, false); });
    art.insert("SCROLLSLIDERV", [](QSize s, int st) { return scrollThumb(s, st, true); });
    art.insert("SCROLLBTNLEFT", [](QSize s, int st) { return scrollButton(s, st, Arrow::Left); });
    art.insert("SCROLLBTNRIGHT", [](QSize s, int st) { return scrollButton(s, st, Arrow::Right); });
    art.insert("SCROLLBTNTOP", [](QSize s, int st) { return scrollButton(s, st, Arrow::Up); });
    art.insert("SCROLLBTNBOTTOM", [](QSize s, int st) { return scrollButton(s, st, Arrow::Down); });

    art.insert("TRACKBAR.SLIDERCHANNEL", fixed(sliderChannel));
    art.insert("TRACKBAR.SLIDERMASK",
        [](QSize s, int st) { return glassButton(s, azureGlass(st), 3, 0.5); });
    // Same drawing as the horizontal slider mask.
    art.insert("TRACKBAR.SLIDERVMASK",
        [](QSize s, int st) { return glassButton(s, azureGlass(st), 3, 0.5); });
    art.insert("TRACKBAR.TICKHORZ", [](QSize s, int) { return tick(s, false); });
    art.insert("TRACKBAR.TICKVERT", [](QSize s, int) { return tick(s, true); });

    // Returns a lambda that captures mark and round, so each box entry keeps its own choice.
    const auto box = [](Mark mark, bool round) {
        return [mark, round](QSize s, int st) { return checkBox(s, st, mark, round); };
    };
    art.insert("BOXCHECKED", box(Mark::Check, false));
    art.insert("BOXUNCHECKED", box(Mark::None, false));
    art.insert("BOXGRAYED", box(Mark::Grayed, false));
    // The SMALL entries draw exactly like the BOX ones; only the size the caller passes differs.
    art.insert("SMALLCHECKED", box(Mark::Check, false));
    art.insert("SMALLUNCHECKED", box(Mark::None, false));
    art.insert("SMALLGRAYED", box(Mark::Grayed, false));
    art.insert("RADIOCHECKED", box(Mark::Dot, true));
    art.insert("RADIOUNCHECKED", box(Mark::None, true));
    art.insert("CHECK", fixed(checkMark));

    // The caption buttons sit in a row: minimise rounds the row's left end, close its right end.
    art.insert(
        "BICONCLOSE", [](QSize s, int st) { return captionButton(s, st, Glyph::Close, 0, 4); });
    // A close button standing alone rounds both lower corners.
    art.insert(
        "BICLOSEALONE", [](QSize s, int st) { return captionButton(s, st, Glyph::Close, 4, 4); });
    art.insert(
        "BICONMIN", [](QSize s, int st) { return captionButton(s, st, Glyph::Minimise, 4, 0); });
    // Maximise and restore sit mid-row, so neither corner is rounded.
    art.insert(
        "BICONMAX", [](QSize s, int st) { return captionButton(s, st, Glyph::Maximise, 0, 0); });
    art.insert(
        "BICONNORM", [](QSize s, int st) { return captionButton(s, st, Glyph::Restore, 0, 0); });
    // Small caption buttons take no corner arguments; their glass is rounded on all four corners
    // when shown.
    art.insert(
        "SICONCLOSE", [](QSize s, int st) { return smallCaptionButton(s, st, Glyph::Close); });
    art.insert(
        "SICONMIN", [](QSize s, int st) { return smallCaptionButton(s, st, Glyph::Minimise); });
    art.insert(
        "SICONMAX", [](QSize s, int st) { return smallCaptionButton(s, st, Glyph::Maximise); });
    art.insert(
        "SICONNORM", [](QSize s, int st) { return smallCaptionButton(s, st, Glyph::Restore); });
}

} // namespace Korvanel::Master
