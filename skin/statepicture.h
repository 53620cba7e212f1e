#pragma once

#include <QImage>
#include <QRect>

namespace Skin {

/// Size of one of `states` pictures standing side by side in `rect` of the master bitmap, over
/// their masks when `masked`.
QSize statePictureSize(const QRect &rect, int states, bool masked);

/// Cuts picture `state` (clamped to the pictures present) of such a strip out of `master`
/// (Format_RGB32) as premultiplied ARGB: magenta pixels are transparent and the mask's darkness is
/// the picture's coverage (black shows it). Null when the strip does not lie inside `master`.
QImage cutStatePicture(const QImage &master, const QRect &rect, int states, bool masked, int state);

/// The shape of that picture: white whose alpha is the mask's coverage alone, magenta pixels
/// included (opaque where there is no mask).
QImage cutStateShape(const QImage &master, const QRect &rect, int states, bool masked, int state);

} // namespace Skin
