/*
 * Cuts one state's picture out of a strip of side-by-side state pictures in the master bitmap; the
 * strip may have a row of masks below it. Both public cuts share one loop, which turns magenta
 * into transparency and mask darkness into alpha. They differ only in whether the picture's colour
 * is kept or replaced by white.
 */
#include "statepicture.h"

#include <algorithm>

namespace Skin {

namespace {

constexpr QRgb magenta = 0xFF00FF;

} // namespace

QSize statePictureSize(const QRect &rect, int states, bool masked)
{
    // For example, 3 states in a masked 90 × 40 rectangle give 30 × 20 pictures. A state count
    // below 1 is treated as 1.
    return { rect.width() / std::max(states, 1), rect.height() / (masked ? 2 : 1) };
}

namespace {

// One cut for both: the picture through its mask, or the mask's coverage alone.
QImage cut(const QImage &master, const QRect &rect, int states, bool masked, int state, bool shape)
{
    const QSize size = statePictureSize(rect, states, masked);
    // Scanlines are read as 32-bit pixels: any other format would be read past its end.
    if (size.isEmpty() || master.format() != QImage::Format_RGB32 || !master.rect().contains(rect))
        return {};
    // A state past the last picture uses the last one: state 2 of a 2-state strip draws column 1.
    const int column = std::clamp(state, 0, std::max(states, 1) - 1);
    const QPoint origin = rect.topLeft() + QPoint(column * size.width(), 0);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const auto *in
            = reinterpret_cast<const QRgb *>(master.constScanLine(origin.y() + y)) + origin.x();
        // Each mask row lies one picture height below its picture row, in the same column.
        const QRgb *coverage = masked
            ? reinterpret_cast<const QRgb *>(master.constScanLine(origin.y() + size.height() + y))
                + origin.x()
            : nullptr;
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb rgb = shape ? 0xFFFFFF : in[x] & 0xFFFFFF;
            // In a picture cut, magenta is fully transparent even where the mask covers it.
            // Elsewhere the mask sets alpha to 255 minus its gray, so black gives 255 and white
            // gives 0.
            int alpha = !shape && (in[x] & 0xFFFFFF) == magenta ? 0 : 255;
            if (coverage && alpha)
                alpha = 255 - qGray(coverage[x]);
            row[x] = qPremultiply(rgb | QRgb(alpha) << 24);
        }
    }
    return out;
}

} // namespace

QImage cutStatePicture(const QImage &master, const QRect &rect, int states, bool masked, int state)
{
    return cut(master, rect, states, masked, state, false);
}

QImage cutStateShape(const QImage &master, const QRect &rect, int states, bool masked, int state)
{
    return cut(master, rect, states, masked, state, true);
}

} // namespace Skin
