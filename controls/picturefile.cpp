#include "picturefile.h"

#include "skin/picturedecoder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace Controls {

namespace {

constexpr int densestVariant = 4;

QByteArray fileBytes(const QString &file)
{
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// The densest variant of `file` that the ratio can use, as Qt's icons choose: at 1.5, "@2x".
std::pair<QString, int> variantFor(const QString &file, qreal devicePixelRatio)
{
    const int wanted = std::min(densestVariant, int(std::ceil(devicePixelRatio - 0.01)));
    const QFileInfo info(file);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? file : file.chopped(suffix.size() + 1);
    for (int ratio = wanted; ratio >= 2; --ratio) {
        QString variant = base + QStringLiteral("@%1x").arg(ratio);
        if (!suffix.isEmpty())
            variant += QLatin1Char('.') + suffix;
        if (QFile::exists(variant))
            return { variant, ratio };
    }
    return { file, 1 };
}

} // namespace

QImage readPictureFile(const QString &file, qreal devicePixelRatio)
{
    auto [chosen, ratio] = variantFor(file, devicePixelRatio);
    auto decoded = Skin::decodePicture(fileBytes(chosen));
    // A dense variant that cannot be read leaves the picture itself, not nothing.
    if (!decoded && ratio != 1) {
        decoded = Skin::decodePicture(fileBytes(file));
        ratio = 1;
    }
    if (!decoded)
        return {};
    QImage picture = std::move(decoded).value();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QSize pictureFileSize(const QString &file)
{
    const auto size = Skin::pictureSize(fileBytes(file));
    return size ? size.value() : QSize();
}

} // namespace Controls
