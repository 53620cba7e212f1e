#pragma once

#include <QImage>

namespace Assets {

/// Size at which the toolbar pictograms are stored (they are shown at half this size).
inline constexpr QSize toolbarPictureSize(196, 148);

/// Toolbar pictogram `index` (0 people, 1 house, 2 open box, 3 dollar with return arrow, 4 tools).
QImage toolbarPicture(int index);
// `scale`: pixels to each 96-dpi pixel, for dense screens; the picture's ratio is set to it.

/// The 32 × 32 person glyph of the user badge.
QImage userBadgeGlyph(int scale = 1);
/// The 48 × 48 sun behind a cloud.
QImage weatherPicture(int scale = 1);
/// The 500 × 571 product shot of a black smartphone, front and side.
QImage productPhoto(int scale = 1);

} // namespace Assets
