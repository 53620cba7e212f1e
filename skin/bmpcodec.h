#pragma once

#include "result.h"

#include <QByteArray>
#include <QImage>

namespace Skin {

/// Decodes an uncompressed 24-bit BMP with a 12-byte (OS/2) or 40-byte information header, as
/// Format_RGB32.
Result<QImage> decodeBmp(QByteArrayView bytes);

/// Size of a BMP from its headers, which must describe pixel data that the bytes hold.
Result<QSize> bmpSize(QByteArrayView bytes);

/// Encodes an image as an uncompressed 24-bit BMP with the 12-byte (OS/2) information header.
QByteArray encodeBmpCore(const QImage &image);

} // namespace Skin
