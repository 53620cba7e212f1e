#pragma once

#include <QString>

// What a skin may hold. Generous for a real skin (ours: 9 entries, under 1 MB inflated, about
// 2.7 M decoded pixels) and small enough that a hostile file costs little memory and time.
namespace Skin::Limits {

inline constexpr qint64 maxEntries = 1024;
inline constexpr qint64 maxNameBytes = 255;
/// Sum of the inflated sizes of all entries of a container.
inline constexpr qint64 maxInflatedBytes = 64 * 1024 * 1024;
inline constexpr qint64 maxOptionsBytes = 1024 * 1024;
inline constexpr qint64 maxSections = 4096;
inline constexpr qint64 maxPictureSide = 16384;
inline constexpr qint64 maxPicturePixels = 16 * 1024 * 1024;
/// Sum of the pixels of every picture of a skin, measured from their headers.
inline constexpr qint64 maxSkinPixels = 32 * 1024 * 1024;
/// The largest container the entry caps allow: stored (incompressible) streams add 5 bytes per
/// 64 KiB block, and each entry its name, size and stream header.
inline constexpr qint64 maxContainerBytes
    = maxInflatedBytes + maxInflatedBytes / 8192 + maxEntries * (8 + maxNameBytes + 16) + 8;

/// Why a picture of `width` × `height` may not be decoded; empty when it may.
inline QString pictureSizeProblem(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide
        || width * height > maxPicturePixels) {
        return QStringLiteral("dimensions %1 × %2 are out of range (at most %3 a side and %4 "
                              "pixels)")
            .arg(QString::number(width), QString::number(height), QString::number(maxPictureSide),
                QString::number(maxPicturePixels));
    }
    return {};
}

} // namespace Skin::Limits
