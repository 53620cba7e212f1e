/*
 * Builds the table from picture owner names to painters that draw one state picture of a requested
 * size; korvanelart looks each master picture up here by its owner. Each painter starts from
 * Art::canvas and layers glass fills, gloss bands and edges with QPainter, mostly as vertical
 * gradients scaled to the requested height. The state index picks variants such as Normal, Hot or
 * Pressed, and painters that ignore it return the same image for every state. Several entries are
 * derived from others: top, left and right tabs flip or rotate bottomTab, and PROGRESSV rotates
 * progressTrack. The table is built once on the first call to masterArt, with addGlyphArt adding
 * further entries.
 */
#include "masterart_p.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

namespace Korvanel {

using namespace Master;

namespace {

// Small buttons keep their gloss in the fixed top rows: the single centre row is stretched.
QImage smallButton(QSize size, int state)
{
    return glassButton(size, azureGlass(state), 4, 7.0 / 15.0);
}

// The palette function is chosen per table entry (greenGlass, redGlass), so green and red buttons
// share one shape.
QImage actionButton(QSize size, int state, Glass (*palette)(int))
{
    return glassButton(size, palette(state), 5, 14.0 / 31.0);
}

// Normal returns the canvas unpainted so the toolbar shows through. Hot draws a light glass and
// every other state a dark one.
QImage toolButton(QSize size, int state)
{
    QImage image = Art::canvas(size);
    if (state == Normal)
        return image;
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    // Rows are stretched to the toolbar's height, so only vertical gradients are drawn here.
    QLinearGradient centre(0, 0, 0, h);
    QLinearGradient side(0, 0, 0, h);
    if (state == Hot) {
        centre.setColorAt(0, QColor(255, 255, 255, 10));
        centre.setColorAt(0.55, QColor(200, 245, 255, 40));
        centre.setColorAt(1, QColor(127, 224, 255, 110));
        side.setColorAt(0, QColor(255, 255, 255, 0));
        side.setColorAt(0.5, QColor(255, 255, 255, 190));
        side.setColorAt(1, QColor(255, 255, 255, 40));
    } else {
        centre.setColorAt(0, withAlpha(deepNavy, 150));
        centre.setColorAt(0.6, withAlpha(QColor(0x03, 0x32, 0x4A), 110));
        centre.setColorAt(1, withAlpha(QColor(0x0E, 0x6A, 0x94), 90));
        side.setColorAt(0, withAlpha(deepNavy, 60));
        side.setColorAt(0.5, withAlpha(deepNavy, 200));
        side.setColorAt(1, withAlpha(deepNavy, 80));
    }
    // The centre leaves one column at each side for the side gradient, so this assumes a width of
    // at least 2.
    painter.fillRect(QRect(1, 0, w - 2, h), centre);
    painter.fillRect(QRect(0, 0, 1, h), side);
    painter.fillRect(QRect(w - 1, 0, 1, h), side);
    if (state == Hot) {
        QLinearGradient inner(0, 0, 0, h);
        inner.setColorAt(0, QColor(0, 40, 60, 0));
        inner.setColorAt(0.5, QColor(0, 40, 60, 90));
        inner.setColorAt(1, QColor(0, 40, 60, 0));
        // Hot adds dark lines one pixel inside the light side columns.
        painter.fillRect(QRect(1, 0, 1, h), inner);
        painter.fillRect(QRect(w - 2, 0, 1, h), inner);
    }
    return image;
}

enum class TitleTop { Edge, Separator };
enum class TitleBottom { Open, Rounded };

// Light glass bar of the card titles and accordion headers; black captions sit on it.
QImage titleBar(
    QSize size, int glossEnd, TitleTop top, TitleBottom bottom, bool sides, qreal topRadius)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Only a rounded bottom gets a radius (4).
    const qreal bottomRadius = bottom == TitleBottom::Rounded ? 4 : 0;
    const QRectF bodyRect(0, 0, w, h);
    const QPainterPath body
        = Art::roundedRect(bodyRect, topRadius, topRadius, bottomRadius, bottomRadius);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(0xFB, 0xFE, 0xFF));
    // Two stops 0.01 pixel apart make a hard step at the gloss line. With h 24 and glossEnd 18,
    // the stops fall at 0.75 and about 0.7504, so the rows above are lighter.
    fill.setColorAt(glossEnd / h, QColor(0xDD, 0xF1, 0xFF));
    fill.setColorAt((glossEnd + 0.01) / h, QColor(0xC6, 0xE7, 0xFD));
    fill.setColorAt(1, QColor(0xAE, 0xDA, 0xF8));
    painter.fillPath(body, fill);

    // Antialiasing is off for crisp one-pixel lines and back on for the curved edge stroke.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (bottom == TitleBottom::Open) {
        painter.fillRect(QRectF(0, h - 2, w, 1), QColor(0x6F, 0xA6, 0xCF));
        painter.fillRect(QRectF(0, h - 1, w, 1), QColor(0xC9, 0xEB, 0xFF));
    }
    if (top == TitleTop::Separator) {
        painter.fillRect(QRectF(0, 0, w, 1), QColor(255, 255, 255, 230));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath edge;
    // Half-pixel offsets centre the one-pixel pen on pixel rows. The path runs up the left side,
    // round the top-left corner, across the top, and down the right side, leaving the bottom open.
    // Without sides, only the top line is drawn.
    if (top == TitleTop::Edge && sides) {
        edge.moveTo(0.5, h);
        edge.lineTo(0.5, topRadius);
        edge.arcTo(0.5, 0.5, 2 * topRadius - 1, 2 * topRadius - 1, 180, -90);
        edge.lineTo(w - topRadius, 0.5);
        edge.arcTo(w - 2 * topRadius + 0.5, 0.5, 2 * topRadius - 1, 2 * topRadius - 1, 90, -90);
        edge.lineTo(w - 0.5, h);
    } else if (top == TitleTop::Edge) {
        edge.moveTo(0, 0.5);
        edge.lineTo(w, 0.5);
    }
    // A separate subpath traces the two rounded bottom corners and the bottom line between them.
    if (bottom == TitleBottom::Rounded) {
        const qreal r = bottomRadius;
        edge.moveTo(0.5, h - r - 2);
        edge.arcTo(0.5, h - 2 * r - 0.5, 2 * r - 1, 2 * r - 1, 180, 90);
        edge.lineTo(w - r, h - 0.5);
        edge.arcTo(w - 2 * r + 0.5, h - 2 * r - 0.5, 2 * r - 1, 2 * r - 1, 270, 90);
        edge.lineTo(w - 0.5, h - r - 2);
    }
    painter.strokePath(edge, QPen(cardEdge, 1.0));
    return image;
}

QImage cardBody(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // The rectangle starts 6 rows above the image, so its top edge and corners are cut off. Only
    // the sides and the rounded bottom show, joining the title bar above.
    const QRectF rect(0.5, -6, w - 1, h + 5.5);
    const QPainterPath body = Art::roundedRect(rect, 0, 0, 5, 5);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(0xAD, 0xDE, 0xFF));
    fill.setColorAt(0.45, QColor(0xAD, 0xDE, 0xFF));
    fill.setColorAt(1, QColor(0x9C, 0xD0, 0xF5));
    painter.fillPath(body, fill);
    // Clipping to the body hides the outer half of the 3-pixel stroke, leaving an inner highlight.
    // The unclipped one-pixel edge then goes on top.
    painter.setClipPath(body);
    painter.strokePath(body, QPen(QColor(0xD2, 0xEE, 0xFF), 3.0));
    painter.setClipping(false);
    painter.strokePath(body, QPen(cardEdge, 1.0));
    return image;
}

// Dark translucent glass of panels and pages; `squareBottomLeft` joins the first bottom tab.
QImage glassPanel(QSize size, bool squareBottomLeft)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF rect(0.5, 0.5, w - 1, h - 1);
    // With squareBottomLeft, the last radius is 0, giving a square corner where the first bottom
    // tab joins.
    const QPainterPath body = Art::roundedRect(rect, 6, 6, 6, squareBottomLeft ? 0 : 6);
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, withAlpha(QColor(0x0C, 0x52, 0x72), 205));
    fill.setColorAt(10.0 / 24, withAlpha(QColor(0x05, 0x34, 0x4C), 195));
    fill.setColorAt(1, withAlpha(QColor(0x03, 0x28, 0x3C), 210));
    painter.fillPath(body, fill);
    // Same clip trick as cardBody, with a gradient shine as the inner highlight.
    painter.setClipPath(body);
    QLinearGradient shine(0, 0, 0, h);
    shine.setColorAt(0, QColor(255, 255, 255, 60));
    shine.setColorAt(0.5, QColor(255, 255, 255, 12));
    shine.setColorAt(1, QColor(127, 224, 255, 30));
    painter.strokePath(body, QPen(QBrush(shine), 3.0));
    painter.setClipping(false);
    painter.strokePath(body, QPen(withAlpha(cyanEdge, 200), 1.0));
    return image;
}

enum class TabPlace { First, Middle, Last };

// Bottom tabs hang from the page: inactive ones start 7 rows down (under the page's edge), the
// active one reaches up into the page so that the two read as one piece.
QImage bottomTab(QSize size, int state, TabPlace place)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const bool first = place == TabPlace::First;
    const bool last = place == TabPlace::Last;

    // The pressed body starts 2 rows above the image, so it has no visible top edge and runs into
    // the page.
    if (state == Pressed) {
        const QRectF rect(0.5, -2, w - 1, h + 1.5);
        const QPainterPath body = Art::roundedRect(rect, 0, 0, 7, 7);
        QLinearGradient fill(0, 0, 0, h);
        fill.setColorAt(0, withAlpha(QColor(0x06, 0x38, 0x52), 235));
        fill.setColorAt(6.0 / 24, withAlpha(QColor(0x10, 0x6A, 0x98), 240));
        fill.setColorAt(13.0 / 24, withAlpha(QColor(0x1A, 0x86, 0xBC), 245));
        fill.setColorAt(1, withAlpha(QColor(0x12, 0x70, 0xA2), 245));
        painter.fillPath(body, fill);
        painter.setClipPath(body);
        // Gloss band from row 6 to row 14.
        QLinearGradient gloss(0, 6, 0, 14);
        gloss.setColorAt(0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1, QColor(255, 255, 255, 8));
        painter.fillRect(QRectF(0, 6, w, 8), gloss);
        painter.strokePath(body, QPen(withAlpha(QColor(0xB8, 0xF2, 0xFF), 150), 3.0));
        painter.setClipping(false);
        QLinearGradient edgeFade(0, 0, 0, h);
        edgeFade.setColorAt(0, withAlpha(glowCyan, 0));
        edgeFade.setColorAt(6.0 / 24, withAlpha(glowCyan, 230));
        edgeFade.setColorAt(1, withAlpha(glowCyan, 240));
        painter.strokePath(body, QPen(QBrush(edgeFade), 1.0));
        return image;
    }

    // An inactive tab is drawn over the window, not over the page, so it carries the band of the
    // page's lower edge that it covers itself. The page is "PANEL" whenever the first tab is
    // inactive, and the tabs start two pixels in from its corner.
    constexpr int band = 7;
    constexpr int pageCorner = 11;
    constexpr int tabInset = 2;
    // A 24x24 PANEL rendering supplies the page pixels. Its last 7 rows become the tab's top band.
    const QImage page = glassPanel(QSize(24, 24), false);
    // The height check keeps tabs shorter than the band inside the image.
    for (int y = 0; y < band && y < image.height(); ++y) {
        const auto *from
            = reinterpret_cast<const QRgb *>(page.constScanLine(page.height() - band + y));
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = from[first ? std::min(x + tabInset, pageCorner) : pageCorner];
    }

    // The tab body starts below the copied band.
    const qreal top = band;
    const QRectF rect(0.5, top, w - 1, h - top - 0.5);
    // Only the last tab rounds its bottom-right corner and only the first its bottom-left; middle
    // tabs stay square.
    const QPainterPath body = Art::roundedRect(rect, 0, 0, last ? 7 : 0, first ? 7 : 0);
    QLinearGradient fill(0, top, 0, h);
    if (state == Hot) {
        fill.setColorAt(0, withAlpha(QColor(0x0A, 0x4E, 0x74), 225));
        fill.setColorAt(0.45, withAlpha(QColor(0x12, 0x66, 0x92), 230));
        fill.setColorAt(1, withAlpha(QColor(0x1A, 0x7E, 0xAE), 235));
    } else {
        fill.setColorAt(0, withAlpha(QColor(0x02, 0x1C, 0x2A), 220));
        fill.setColorAt(0.45, withAlpha(QColor(0x05, 0x30, 0x46), 215));
        fill.setColorAt(1, withAlpha(QColor(0x08, 0x40, 0x5C), 215));
    }
    painter.fillPath(body, fill);

    painter.setClipPath(body);
    if (state == Hot) {
        painter.fillRect(QRectF(0, h - 3, w, 1), withAlpha(glowCyan, 150));
        QLinearGradient gloss(0, top, 0, top + 7);
        gloss.setColorAt(0, QColor(255, 255, 255, 45));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(QRectF(0, top, w, 7), gloss);
    }
    // The page's shadow on the tab strip.
    painter.fillRect(QRectF(0, top, w, 1), withAlpha(deepNavy, 170));
    // Grooves between neighbours: dark on the right of a tab, light on the left of the next.
    if (!last)
        painter.fillRect(QRectF(w - 1, top, 1, h - top), withAlpha(deepNavy, 200));
    if (!first)
        painter.fillRect(QRectF(0, top, 1, h - top), withAlpha(QColor(0x2F, 0x86, 0xA8), 150));
    painter.setClipping(false);

    // No top stroke is drawn. Only the first tab gets a left side and only the last a right side,
    // so neighbouring tabs join through their bottom lines.
    QPainterPath outline;
    outline.moveTo(first ? 0.5 : w, h - 0.5 - (first ? 7 : 0));
    if (first) {
        outline.moveTo(0.5, top);
        outline.lineTo(0.5, h - 7.5);
        outline.arcTo(0.5, h - 14.5, 14, 14, 180, 90);
    } else {
        outline.moveTo(0, h - 0.5);
    }
    if (last) {
        outline.lineTo(w - 7.5, h - 0.5);
        outline.arcTo(w - 14.5, h - 14.5, 14, 14, 270, 90);
        outline.lineTo(w - 0.5, top);
    } else {
        outline.lineTo(w, h - 0.5);
    }
    // Hot tabs get a brighter edge.
    painter.strokePath(outline, QPen(withAlpha(cyanEdge, state == Hot ? 220 : 160), 1.0));
    return image;
}

QImage mirroredTab(QSize size, int state)
{
    // mirrored(false, true) flips vertically, turning a middle bottom tab into one that hangs
    // upward.
    return bottomTab(size, state, TabPlace::Middle).mirrored(false, true);
}

QImage rotatedTab(QSize size, int state, int degrees)
{
    // Drawing at the transposed size and then rotating gives an image of the requested size: a
    // 24x60 request draws 60x24 and rotates it.
    const QImage top = mirroredTab(size.transposed(), state);
    return top.transformed(QTransform().rotate(degrees));
}

QImage toolbarLines(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int h = size.height();
    painter.fillRect(QRect(0, 0, size.width(), 1), QColor(0xB8, 0xF6, 0xFF, 230));
    painter.fillRect(QRect(0, h - 1, size.width(), 1), QColor(0x01, 0x24, 0x33, 240));
    return image;
}

QImage formFrame(QSize size, int)
{
    // A one-pixel border is left after the centre is cleared below.
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x1B, 0x6E, 0x8F));
    // The centre stays empty so the background picture shows through.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), Qt::transparent);
    return image;
}

QImage formTitle(QSize size, int)
{
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QPainterPath body = Art::roundedRect(QRectF(0, 0, w, h - 2), 6, 6, 0, 0);
    QLinearGradient fill(0, 0, 0, h - 2);
    fill.setColorAt(0, withAlpha(QColor(0x5C, 0xC4, 0xEC), 215));
    fill.setColorAt(0.48, withAlpha(QColor(0x1C, 0x72, 0x9C), 225));
    fill.setColorAt(0.49, withAlpha(QColor(0x0B, 0x4E, 0x70), 235));
    fill.setColorAt(1, withAlpha(QColor(0x07, 0x3A, 0x56), 240));
    painter.fillPath(body, fill);
    painter.setClipPath(body);
    painter.strokePath(body, QPen(QColor(255, 255, 255, 70), 3.0));
    painter.setClipping(false);
    painter.strokePath(body, QPen(withAlpha(QColor(0x02, 0x20, 0x2F), 200), 1.0));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, h - 3, w, 1), withAlpha(glowCyan, 200));
    painter.fillRect(QRectF(0, h - 2, w, 1), withAlpha(deepNavy, 130));
    painter.fillRect(QRectF(0, h - 1, w, 1), withAlpha(deepNavy, 55));
    return image;
}

QImage editFrame(QSize size, int)
{
    // Dark top and left lines, then a light line inside them. The clear starts at (2,2) and is w−3
    // by h−3, so the right column and bottom row keep the base colour.
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    painter.fillRect(QRect(0, 0, w, h), QColor(0x8F, 0xC8, 0xE4));
    painter.fillRect(QRect(0, 0, w, 1), QColor(0x0B, 0x35, 0x50));
    painter.fillRect(QRect(0, 0, 1, h), QColor(0x0B, 0x35, 0x50));
    painter.fillRect(QRect(1, 1, w - 2, 1), QColor(0xC8, 0xD8, 0xE4));
    painter.fillRect(QRect(1, 1, 1, h - 2), QColor(0xC8, 0xD8, 0xE4));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRect(2, 2, w - 3, h - 3), Qt::transparent);
    return image;
}

// Frame of a progress track; the fill (the section's gradient) shows through its middle.
QImage progressTrack(QSize size, int)
{
    // The gloss and frame are clipped to the rounded body; the corners outside it are cleared at
    // the end.
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF rect(0.5, 0.5, w - 1, h - 1);
    const QPainterPath body = Art::roundedRect(rect, 5, 5, 5, 5);
    painter.setClipPath(body);
    QLinearGradient gloss(0, 0, 0, h);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(0.46, QColor(255, 255, 255, 30));
    gloss.setColorAt(0.47, QColor(255, 255, 255, 0));
    gloss.setColorAt(0.53, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 50));
    painter.fillRect(QRectF(0, 0, w, h), gloss);
    painter.strokePath(body, QPen(QColor(255, 255, 255, 60), 3.0));
    painter.setClipping(false);
    painter.strokePath(body, QPen(withAlpha(QColor(0x0B, 0x35, 0x50), 230), 1.0));
    // Outside the rounded frame the corners must vanish entirely, not show the fill.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, h));
    // Everything outside a 5.5-radius rectangle is cleared to transparent, including any
    // antialiased stroke there.
    outside = outside.subtracted(Art::roundedRect(QRectF(0, 0, w, h), 5.5, 5.5, 5.5, 5.5));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(outside, Qt::transparent);
    return image;
}

QImage progressChunk(QSize size, int)
{
    // Light top row, dark bottom row and mid-tone side columns frame a gold vertical gradient.
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int w = size.width();
    const int h = size.height();
    // No mask here: every pixel is either colour or the magenta key, so keep the shape square.
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, QColor(0xFF, 0xF2, 0x9A));
    fill.setColorAt(0.45, QColor(0xFF, 0xD8, 0x40));
    fill.setColorAt(0.5, QColor(0xF8, 0xC0, 0x20));
    fill.setColorAt(1, QColor(0xE0, 0x90, 0x10));
    painter.fillRect(QRect(0, 0, w, h), fill);
    painter.fillRect(QRect(0, 0, w, 1), QColor(0xFF, 0xFA, 0xD0));
    painter.fillRect(QRect(0, h - 1, w, 1), QColor(0x9A, 0x5A, 0x08));
    painter.fillRect(QRect(0, 0, 1, h), QColor(0xC8, 0x80, 0x10));
    painter.fillRect(QRect(w - 1, 0, 1, h), QColor(0xC8, 0x80, 0x10));
    return image;
}

QImage icoLine(QSize size, int)
{
    // A translucent strip with a cyan edge in its last column.
    QImage image = Art::canvas(size);
    QPainter painter(&image);
    const int w = size.width();
    painter.fillRect(QRect(0, 0, w - 1, size.height()), withAlpha(QColor(0x03, 0x32, 0x4A), 130));
    painter.fillRect(QRect(w - 1, 0, 1, size.height()), withAlpha(cyanEdge, 170));
    return image;
}

// Keys are the owner names produced by collectPictures, so a missing key ends paintMaster with "no
// art for".
QHash<QByteArray, StateArt> buildArt()
{
    QHash<QByteArray, StateArt> art;
    // Wraps a plain function pointer as StateArt.
    const auto fixed = [](QImage (*f)(QSize, int)) { return StateArt(f); };

    art.insert("FORM", fixed(formFrame));
    art.insert("FORMTITLE", fixed(formTitle));
    art.insert("TOOLBAR", fixed(toolbarLines));
    art.insert("TOOLBUTTON", fixed(toolButton));
    art.insert("EDIT", fixed(editFrame));
    art.insert("ICOLINE", fixed(icoLine));
    art.insert("SPEEDBUTTON_SMALL", fixed(smallButton));
    art.insert("BUTTON_GREEN", [](QSize s, int st) { return actionButton(s, st, greenGlass); });
    art.insert("BUTTON_RED", [](QSize s, int st) { return actionButton(s, st, redGlass); });
    art.insert(
        "BUTTON_BIG", [](QSize s, int st) { return glassButton(s, azureGlass(st), 6, 0.5); });
    art.insert(
        "BUTTON_HUGE", [](QSize s, int st) { return glassButton(s, azureGlass(st), 7, 0.5); });
    art.insert("UPDOWNBTN", [](QSize s, int st) { return glassButton(s, azureGlass(st), 2, 0.5); });

    // The title bars differ only in gloss line, top style, bottom style, sides and top radius.
    art.insert("BARTITLE",
        [](QSize s, int) { return titleBar(s, 18, TitleTop::Edge, TitleBottom::Open, true, 5); });
    art.insert("PANEL_HEADER",
        [](QSize s, int) { return titleBar(s, 21, TitleTop::Edge, TitleBottom::Open, true, 5); });
    art.insert("HEADER_MIDDLE", [](QSize s, int) {
        return titleBar(s, 18, TitleTop::Separator, TitleBottom::Open, false, 0);
    });
    art.insert("HEADER_BOTTOM", [](QSize s, int) {
        return titleBar(s, 18, TitleTop::Separator, TitleBottom::Rounded, false, 0);
    });
    art.insert("BARPANEL", fixed(cardBody));
    art.insert("PANEL", [](QSize s, int) { return glassPanel(s, false); });
    art.insert("PAGEL", [](QSize s, int) { return glassPanel(s, true); });
    art.insert("TABL", [](QSize s, int st) { return bottomTab(s, st, TabPlace::First); });
    art.insert("TABBOTTOM", [](QSize s, int st) { return bottomTab(s, st, TabPlace::Middle); });
    art.insert("TABR", [](QSize s, int st) { return bottomTab(s, st, TabPlace::Last); });
    // The top tab is the bottom tab flipped; the left and right tabs rotate it by −90 and 90
    // degrees.
    art.insert("TABTOP", fixed(mirroredTab));
    art.insert("TABLEFT", [](QSize s, int st) { return rotatedTab(s, st, -90); });
    art.insert("TABRIGHT", [](QSize s, int st) { return rotatedTab(s, st, 90); });

    art.insert("PROGRESSH", fixed(progressTrack));
    art.insert("PROGRESSH.LRGN", fixed(progressChunk));
    // GAUGE reuses the horizontal progress track.
    art.insert("GAUGE", fixed(progressTrack));
    // Draws a horizontal track at the transposed size and rotates it 90 degrees, so the result has
    // the requested size.
    art.insert("PROGRESSV", [](QSize s, int st) {
        return progressTrack(s.transposed(), st).transformed(QTransform().rotate(90));
    });

    // addGlyphArt adds its entries to the same table; an insert with an existing key replaces it.
    addGlyphArt(art);
    return art;
}

} // namespace

const QHash<QByteArray, StateArt> &masterArt()
{
    // A function-local static is built once on first use, and C++ makes that initialisation
    // thread-safe. Callers keep the returned reference for the life of the program.
    static const QHash<QByteArray, StateArt> art = buildArt();
    return art;
}

} // namespace Korvanel
