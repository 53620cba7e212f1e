/*
 * Reads a whole file into memory, but only when its size is within a given limit, so an oversized
 * skin container is refused before any of its bytes are read.
 */
#include "skinfile.h"

#include "limits.h"

#include <QFile>

namespace Skin {

Result<QByteArray> readFileAtMost(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error { QStringLiteral("cannot read %1: %2").arg(path, file.errorString()) };
    // The size is checked after opening and before reading; a file of exactly `limit` bytes is
    // still read.
    if (file.size() > limit) {
        return Error { QStringLiteral("%1: %2 bytes are more than the %3 it may have")
                           .arg(path, QString::number(file.size()), QString::number(limit)) };
    }
    return file.readAll();
}

Result<QByteArray> readContainerFile(const QString &path)
{
    return readFileAtMost(path, Limits::maxContainerBytes);
}

} // namespace Skin
