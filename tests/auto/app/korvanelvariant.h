#pragma once

#include "app/internalskins.h"

#include "skin/bmpcodec.h"
#include "skin/packedcontainer.h"
#include "skin/picturedecoder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <functional>

// Skins made from the internal one with one thing changed, as a skin maker's mistake would.
namespace KorvanelVariant {

using Edit = std::function<void(QList<Skin::ContainerEntry> &)>;

inline QByteArray packed(const Edit &edit)
{
    auto container = Skin::readPackedContainer(App::internalSkins().constFirst().data);
    QList<Skin::ContainerEntry> entries = container->entries();
    edit(entries);
    return Skin::writePackedContainer(entries).value();
}

inline Skin::ContainerEntry &entry(QList<Skin::ContainerEntry> &entries, const char *name)
{
    for (Skin::ContainerEntry &e : entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    qFatal("no entry %s", name);
}

/// The internal skin with every match of each pattern (a line-wise regular expression) in its
/// options file replaced.
inline QByteArray options(const QList<std::pair<const char *, const char *>> &replacements)
{
    return packed([=](QList<Skin::ContainerEntry> &entries) {
        QString text = QString::fromLatin1(entry(entries, "Options.dat").data);
        for (const auto &[pattern, replacement] : replacements)
            text.replace(
                QRegularExpression(QLatin1String(pattern), QRegularExpression::MultilineOption),
                QLatin1String(replacement));
        entry(entries, "Options.dat").data = text.toLatin1();
    });
}

inline QByteArray options(const char *pattern, const char *replacement)
{
    return options({ { pattern, replacement } });
}

/// The internal skin with its master bitmap replaced by `change` of it, stored as PNG.
inline QByteArray master(const std::function<QImage(const QImage &)> &change)
{
    return packed([=](QList<Skin::ContainerEntry> &entries) {
        Skin::ContainerEntry &master = entry(entries, "Master copy.bmp");
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        change(Skin::decodePicture(master.data).value()).save(&buffer, "PNG");
        master.data = bytes;
    });
}

/// The internal skin with the entry `name` cut to its first `bytes`.
inline QByteArray truncated(const char *name, qsizetype bytes)
{
    return packed([=](QList<Skin::ContainerEntry> &entries) {
        Skin::ContainerEntry &cut = entry(entries, name);
        cut.data.truncate(bytes);
    });
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace KorvanelVariant
