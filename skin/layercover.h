#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

namespace Skin {

/// How a section's layer covers what lies under it.
struct LayerCover
{
    int opaqueTop = 0; ///< first row of the longest run of rows whose every pixel is opaque
    int opaqueRows = 0; ///< how many rows that run holds
    bool clear = false; ///< every pixel is fully transparent: drawing the layer changes nothing
    /// A rectangle of the layer holding one opaque colour throughout (a panel's body), filled
    /// rather than copied; empty when the layer has none large enough to be worth it.
    QRect uniform;
    QRgb uniformColor = 0; ///< that colour

    bool operator==(const LayerCover &) const = default;
};

/// How `image` (premultiplied ARGB, or opaque RGB) covers what lies under it.
LayerCover coverOf(const QImage &image);

/// Draws `image` with its top-left corner at `at`, with the pixels QPainter::drawImage() would
/// give: a clear layer is not drawn, and where the painter only moves pixels (a whole-pixel
/// translation at full opacity, drawing over) its uniform rectangle is filled and its other
/// opaque rows are copied instead of blended.
void drawLayer(QPainter &painter, QPoint at, const QImage &image, const LayerCover &cover);

} // namespace Skin
