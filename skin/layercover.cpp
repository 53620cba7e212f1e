#include "layercover.h"

#include <QPainter>

#include <cmath>

namespace Skin {

namespace {

// Below this many pixels two more drawing calls cost more than copying or filling saves.
constexpr qint64 minCopiedPixels = 4096;

qint64 area(const QRect &rect)
{
    return qint64(rect.width()) * rect.height();
}

// Pixels are read in blocks with no exit inside, which the compiler turns into vector
// instructions; `differs` folds a block into one word that tells whether any pixel failed.
template <typename Fold> bool allPixels(const QRgb *row, int left, int right, Fold differs)
{
    constexpr int block = 32;
    int x = left;
    for (; x + block <= right + 1; x += block) {
        QRgb folded = 0;
        for (int i = 0; i < block; ++i)
            folded |= differs(row[x + i]);
        if (folded)
            return false;
    }
    QRgb folded = 0;
    for (; x <= right; ++x)
        folded |= differs(row[x]);
    return !folded;
}

bool isOpaqueRow(const QRgb *row, int width)
{
    return allPixels(row, 0, width - 1, [](QRgb pixel) { return ~pixel & 0xFF000000u; });
}

bool isClearRow(const QRgb *row, int width)
{
    return allPixels(row, 0, width - 1, [](QRgb pixel) { return pixel & 0xFF000000u; });
}

bool holds(const QRgb *row, int left, int right, QRgb color)
{
    return allPixels(row, left, right, [color](QRgb pixel) { return pixel ^ color; });
}

bool isWholePixel(qreal offset)
{
    return offset == std::round(offset);
}

// The opaque rectangle of one colour around the centre of `pixels`: as wide as the centre row
// holds that colour, as tall as the rows above and below hold it across that width.
QRect uniformRect(const QImage &pixels)
{
    const int centreY = pixels.height() / 2;
    const int centreX = pixels.width() / 2;
    const auto *centre = reinterpret_cast<const QRgb *>(pixels.constScanLine(centreY));
    const QRgb color = centre[centreX];
    // Only an opaque fill is cheaper than copying: Qt spreads a translucent one over threads.
    if (qAlpha(color) != 255)
        return {};
    int left = centreX;
    int right = centreX;
    while (left > 0 && centre[left - 1] == color)
        --left;
    while (right + 1 < pixels.width() && centre[right + 1] == color)
        ++right;
    const auto rowHolds = [&](int y) {
        return holds(reinterpret_cast<const QRgb *>(pixels.constScanLine(y)), left, right, color);
    };
    int top = centreY;
    int bottom = centreY;
    while (top > 0 && rowHolds(top - 1))
        --top;
    while (bottom + 1 < pixels.height() && rowHolds(bottom + 1))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Draws `part` of the layer: its opaque rows copied, the rest blended.
void drawPart(
    QPainter &painter, QPoint at, const QImage &image, const LayerCover &cover, const QRect &part)
{
    if (part.isEmpty())
        return;
    const QRect opaque = part & QRect(0, cover.opaqueTop, image.width(), cover.opaqueRows);
    // A part all opaque is copied however small: it takes one call either way.
    if (opaque != part && area(opaque) < minCopiedPixels) {
        painter.drawImage(at + part.topLeft(), image, part);
        return;
    }
    if (opaque.top() > part.top()) {
        const QRect above(part.left(), part.top(), part.width(), opaque.top() - part.top());
        painter.drawImage(at + above.topLeft(), image, above);
    }
    // Opaque premultiplied pixels are RGB32 pixels: read so, the rows are copied, not blended.
    const QImage rows(image.constScanLine(opaque.top()) + opaque.left() * 4, opaque.width(),
        opaque.height(), image.bytesPerLine(), QImage::Format_RGB32);
    painter.drawImage(at + opaque.topLeft(), rows);
    if (opaque.bottom() < part.bottom()) {
        const QRect below(
            part.left(), opaque.bottom() + 1, part.width(), part.bottom() - opaque.bottom());
        painter.drawImage(at + below.topLeft(), image, below);
    }
}

} // namespace

LayerCover coverOf(const QImage &image)
{
    if (image.isNull())
        return { 0, 0, true, {}, 0 };
    if (!image.hasAlphaChannel())
        return { 0, image.height(), false, {}, 0 };
    const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    LayerCover cover;
    cover.clear = true;
    int runTop = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        if (!isOpaqueRow(row, pixels.width())) {
            runTop = y + 1;
            cover.clear = cover.clear && isClearRow(row, pixels.width());
            continue;
        }
        cover.clear = false;
        if (y + 1 - runTop > cover.opaqueRows) {
            cover.opaqueTop = runTop;
            cover.opaqueRows = y + 1 - runTop;
        }
    }
    if (!cover.clear) {
        const QRect uniform = uniformRect(pixels);
        if (area(uniform) >= minCopiedPixels) {
            cover.uniform = uniform;
            cover.uniformColor = pixels.pixel(uniform.topLeft());
        }
    }
    return cover;
}

int layerRatio(qreal devicePixelRatio)
{
    const int whole = qRound(devicePixelRatio);
    return whole >= 2 && whole <= maxLayerRatio && qFuzzyCompare(devicePixelRatio, qreal(whole))
        ? whole
        : 1;
}

int layerRatio(const QPainter &painter)
{
    const QTransform &device = painter.deviceTransform();
    if (device.type() != QTransform::TxScale || !qFuzzyCompare(device.m11(), device.m22()))
        return 1;
    return layerRatio(device.m11());
}

void drawLayer(
    QPainter &painter, QPoint at, const QImage &image, const LayerCover &cover, int ratio)
{
    const bool over = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (over && cover.clear)
        return;
    if (ratio != 1) {
        // In the layer's own pixels, which are the device's when the ratios agree.
        painter.save();
        painter.translate(at);
        painter.scale(1.0 / ratio, 1.0 / ratio);
        drawLayer(painter, QPoint(), image, cover);
        painter.restore();
        return;
    }
    const QTransform &device = painter.deviceTransform();
    const bool pixelForPixel = device.type() <= QTransform::TxTranslate && isWholePixel(device.dx())
        && isWholePixel(device.dy());
    // Qt asks for smooth scaling when it paints a widget's background; a layer drawn pixel for
    // pixel looks the same without it, and only without it does Qt blend in its fast way.
    const bool smooth = pixelForPixel && painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const bool inParts = over && pixelForPixel
        && image.format() == QImage::Format_ARGB32_Premultiplied && painter.opacity() == 1.0
        && cover.opaqueTop >= 0 && cover.opaqueRows >= 0
        && cover.opaqueTop + cover.opaqueRows <= image.height()
        && (cover.uniform.isEmpty() || image.rect().contains(cover.uniform));
    if (!inParts) {
        painter.drawImage(at, image);
    } else if (cover.uniform.isEmpty()) {
        drawPart(painter, at, image, cover, image.rect());
    } else {
        // Around the uniform rectangle: the rows above and below it, then its sides.
        const QRect &body = cover.uniform;
        drawPart(painter, at, image, cover, QRect(0, 0, image.width(), body.top()));
        drawPart(painter, at, image, cover,
            QRect(0, body.bottom() + 1, image.width(), image.height() - body.bottom() - 1));
        drawPart(painter, at, image, cover, QRect(0, body.top(), body.left(), body.height()));
        drawPart(painter, at, image, cover,
            QRect(body.right() + 1, body.top(), image.width() - body.right() - 1, body.height()));
        painter.fillRect(body.translated(at), QColor::fromRgb(cover.uniformColor));
    }
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace Skin
