#pragma once

#include "result.h"

#include <QByteArray>
#include <QImage>

namespace Skin {

/// Decodes a PNG: Format_RGB32 when opaque, Format_ARGB32_Premultiplied when it has alpha.
Result<QImage> decodePng(QByteArrayView bytes);

/// Size of a PNG from its IHDR chunk.
Result<QSize> pngSize(QByteArrayView bytes);

/// Decodes a skin picture by the kind its content shows (BMP, JPEG or PNG): Format_RGB32 when
/// opaque, Format_ARGB32_Premultiplied when it has alpha, so its pixels can be read as QRgb.
Result<QImage> decodePicture(QByteArrayView bytes);

/// Size of a skin picture from its headers alone; a picture beyond the size caps is an error.
Result<QSize> pictureSize(QByteArrayView bytes);

} // namespace Skin
