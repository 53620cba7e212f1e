#pragma once

#include "result.h"

#include <QByteArray>

namespace Skin {

/// The whole file at `path`; a file of more than `limit` bytes is refused before it is read.
Result<QByteArray> readFileAtMost(const QString &path, qint64 limit);

/// The bytes of a packed skin file, refused when it is larger than any valid skin can be.
Result<QByteArray> readContainerFile(const QString &path);

} // namespace Skin
