#pragma once

#include "layercover.h"

#include <QCache>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

namespace Skin {

class SkinData;

/// What lies behind a painted section: a source picture and the point of it under the
/// destination's top-left corner, or a fill colour where there is no source.
struct ParentBackground
{
    const QImage *source = nullptr;
    QPoint offset;
    QRgb fillColor = 0xFFFF00FF;

    /// The record for (bitmap, x, y).
    static ParentBackground at(const QImage *bitmap, int x, int y) { return { bitmap, { x, y } }; }
};

/// Paints skin sections. The rules:
/// - fill: the state's colour, gradient and pattern picture weighed by their percentages
///   (colour takes what the other two leave), blended by (100 - transparency)% over the
///   background; hot and active states use the HOT values.
/// - then the state picture of BORDERSMASK as a 9-slice: corners fixed, edges and centre
///   stretched (tiled for drawing mode 1); the mask's darkness is the picture's coverage
///   (black shows the picture, white the background) and magenta pixels are transparent.
/// - a section with neither fill nor picture leaves the background untouched.
/// The section's own layer is cached by (section, state, size, filling, ratio).
class SectionPainter
{
public:
    /// A section's layer and how it covers what lies under it.
    struct CoveredLayer
    {
        QImage image;
        LayerCover cover;
        int ratio = 1; ///< the image's pixels to each 96-dpi pixel of the section
    };

    explicit SectionPainter(const SkinData &skin, qint64 cacheBytes = 48 * 1024 * 1024);
    ~SectionPainter();
    Q_DISABLE_COPY(SectionPainter)

    /// Paints section `index` in `state` into `rect` of `dest` over `background`.
    void paint(int index, int state, QImage &dest, const QRect &rect,
        const ParentBackground &background, bool filling = true);
    /// The section's own layer (premultiplied ARGB), painted over transparency, `ratio` (1 to 4)
    /// times `size` for a dense screen: its borders' pixels are repeated, not smoothed.
    QImage layer(int index, int state, QSize size, bool filling = true, int ratio = 1);
    /// That layer with how it covers what lies under it, for drawLayer().
    CoveredLayer coveredLayer(int index, int state, QSize size, bool filling = true, int ratio = 1);
    /// The same, for a picture that is kept elsewhere (a control's picture of itself): a layer
    /// already cached serves, a new one is not kept.
    CoveredLayer passingLayer(int index, int state, QSize size, int ratio = 1);
    /// The picture that GLOBALINFO's `key` names in the "@" notation (a check glyph, a title-bar
    /// button) in `state`; null when the key is absent or its picture cannot be cut.
    QImage globalPicture(QByteArrayView key, int state);
    /// A further picture of section `index` that its key `key` names in the "^" notation (the
    /// filled part of a bar, LRGN) in `state`, as a nine-slice of `size` over transparency; null
    /// when the section has no such picture or it cannot be cut.
    QImage partLayer(int index, QByteArrayView key, int state, QSize size, int ratio = 1) const;
    /// True when the section draws nothing of its own in `state`.
    bool isInvisible(int index, int state, bool filling = true) const;
    /// Why section `index`'s state pictures cannot be cut as the skin asks; empty when they can.
    QString pictureFailure(int index) const;
    /// Why the last paint() or layer() drew less than its section asks for; empty when it drew all.
    QString failure() const;

private:
    // `measured`: the cover is wanted; without it a layer that is not kept is left unmeasured.
    // `keep`: the layer may be cached.
    CoveredLayer makeLayer(
        int index, int state, QSize size, bool filling, int ratio, bool measured, bool keep);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Skin
