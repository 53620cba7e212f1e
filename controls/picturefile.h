#pragma once

#include <QImage>
#include <QString>

namespace Controls {

/// The picture in `file` for a screen of `devicePixelRatio`. Over a ratio of 1, a file of the same
/// name with "@2x" (up to "@4x") before its suffix is read instead where there is one, with its
/// ratio set, so it is drawn at the screen's density; `file` itself when that one cannot be read.
/// Read by the skin library's decoders, so every file meets the same checks; null when it cannot
/// be read.
QImage readPictureFile(const QString &file, qreal devicePixelRatio);

/// The size of the picture in `file`, from its header; invalid when it cannot be read.
QSize pictureFileSize(const QString &file);

} // namespace Controls
