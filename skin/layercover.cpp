#include "layercover.h"

#include <QPainter>

#include <cmath>

namespace Skin {

namespace {

// Below this many opaque pixels two more drawImage() calls cost more than blending saves.
constexpr qint64 minCopiedPixels = 4096;

bool isOpaqueRow(const QRgb *row, int width)
{
    for (int x = 0; x < width; ++x) {
        if (qAlpha(row[x]) != 255)
            return false;
    }
    return true;
}

bool isClearRow(const QRgb *row, int width)
{
    for (int x = 0; x < width; ++x) {
        if (qAlpha(row[x]) != 0)
            return false;
    }
    return true;
}

bool isWholePixel(qreal offset)
{
    return offset == std::round(offset);
}

} // namespace

LayerCover coverOf(const QImage &image)
{
    if (image.isNull())
        return { 0, 0, true };
    if (!image.hasAlphaChannel())
        return { 0, image.height(), false };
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
        if (y + 1 - runTop > cover.opaqueRows)
            cover = { runTop, y + 1 - runTop, false };
    }
    return cover;
}

void drawLayer(QPainter &painter, QPoint at, const QImage &image, const LayerCover &cover)
{
    const bool over = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (over && cover.clear)
        return;
    const QTransform &device = painter.deviceTransform();
    const bool pixelForPixel = device.type() <= QTransform::TxTranslate && isWholePixel(device.dx())
        && isWholePixel(device.dy());
    // Qt asks for smooth scaling when it paints a widget's background; a layer drawn pixel for
    // pixel looks the same without it, and only without it does Qt blend in its fast way.
    const bool smooth = pixelForPixel && painter.testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const bool copies = over && pixelForPixel
        && image.format() == QImage::Format_ARGB32_Premultiplied && painter.opacity() == 1.0
        && qint64(cover.opaqueRows) * image.width() >= minCopiedPixels && cover.opaqueTop >= 0
        && cover.opaqueTop + cover.opaqueRows <= image.height();
    if (!copies) {
        painter.drawImage(at, image);
    } else {
        const int top = cover.opaqueTop;
        const int bottom = top + cover.opaqueRows;
        if (top > 0)
            painter.drawImage(at, image, QRect(0, 0, image.width(), top));
        // Opaque premultiplied pixels are RGB32 pixels: read so, the rows are copied, not blended.
        const QImage opaqueRows(image.constScanLine(top), image.width(), cover.opaqueRows,
            image.bytesPerLine(), QImage::Format_RGB32);
        painter.drawImage(at + QPoint(0, top), opaqueRows);
        if (bottom < image.height()) {
            painter.drawImage(at + QPoint(0, bottom), image,
                QRect(0, bottom, image.width(), image.height() - bottom));
        }
    }
    if (smooth)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace Skin
