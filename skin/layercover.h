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

/// The most device pixels a layer holds for each 96-dpi pixel.
constexpr int maxLayerRatio = 4;

/// The ratio a layer is built at to be drawn pixel for pixel on a screen of `devicePixelRatio`:
/// a whole ratio up to maxLayerRatio; 1 for a fractional one, whose layers are drawn scaled.
int layerRatio(qreal devicePixelRatio);
/// The same for what `painter` draws on, with its scaling.
int layerRatio(const QPainter &painter);

/// Draws `image`, which holds `ratio` pixels to each of the painter's, with its top-left corner at
/// `at`, with the pixels QPainter::drawImage() would give: a clear layer is not drawn, and where
/// the painter only moves pixels (a whole-pixel translation at full opacity, drawing over) its
/// uniform rectangle is filled and its other opaque rows are copied instead of blended.
void drawLayer(
    QPainter &painter, QPoint at, const QImage &image, const LayerCover &cover, int ratio = 1);

} // namespace Skin
