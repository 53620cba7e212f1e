#pragma once

#include "result.h"

#include <QByteArray>
#include <QHash>
#include <QList>

namespace Skin {

/// One named entry of a packed skin container, inflated.
struct ContainerEntry
{
    QByteArray name;
    QByteArray data;
};

/// A name and inflated size of a container entry, for listing without its data.
struct ContainerEntryInfo
{
    QByteArray name;
    qint64 size = 0;
};

/// The entries of a packed skin container ("ASzf"), in container order, found by name in constant
/// time.
class PackedContainer
{
public:
    PackedContainer() = default;
    /// Builds a container from entries, with the checks and caps of readPackedContainer().
    static Result<PackedContainer> fromEntries(QList<ContainerEntry> entries);

    /// Every entry in container order.
    const QList<ContainerEntry> &entries() const { return m_entries; }
    /// Index of the options file entry ("Options.dat" in any case).
    int optionsIndex() const { return m_optionsIndex; }
    /// Bytes of the options file.
    const QByteArray &options() const { return m_entries.at(m_optionsIndex).data; }
    /// Number of pictures: every entry but the options file.
    int pictureCount() const { return int(m_entries.size()) - 1; }
    /// Index of the entry named `name` compared without case, or -1.
    int indexOf(QByteArrayView name) const;
    /// The bytes of the entry named `name` compared without case, or null.
    QByteArray data(QByteArrayView name) const;
    /// True when `name`'s upper-cased extension is ".BMP".
    static bool isBitmapName(QByteArrayView name);

private:
    friend class ContainerBuilder;

    QList<ContainerEntry> m_entries;
    QHash<QByteArray, int> m_index; ///< upper-cased name → index
    int m_optionsIndex = -1;
};

/// The options file's entry name.
inline constexpr char optionsEntryName[] = "Options.dat";

/// Reads a packed skin container; every fault gives an error naming the entry and offset.
Result<PackedContainer> readPackedContainer(QByteArrayView bytes);

/// Checks a packed skin container as readPackedContainer() does, inflating each entry through a
/// small buffer and keeping only its name and size.
Result<QList<ContainerEntryInfo>> listPackedContainer(QByteArrayView bytes);

/// Writes entries as a packed skin container; the same entries always give the same bytes.
Result<QByteArray> writePackedContainer(const QList<ContainerEntry> &entries);

} // namespace Skin
