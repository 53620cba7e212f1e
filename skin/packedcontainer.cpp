/*
 * Reads, lists and writes the "ASzf" packed container: a four-byte magic, a little-endian entry
 * count, then for each entry a name length, the name bytes, the inflated size and one zlib stream.
 * readEntries walks the bytes with Reader and checks each header against the caps in Limits. It
 * hands each name and size to ContainerBuilder::admit before any inflating, then to add once the
 * stream checks out, and finish refuses a container without the options entry. Listing runs the
 * same walk but inflates through scratch and keeps only names and sizes. fromEntries and
 * writePackedContainer go through the same builder, so anything written passes the reader's
 * checks.
 */
#include "packedcontainer.h"

#include "limits.h"

#include <zlib.h>

#include <cstring>

namespace Skin {

namespace {

// Only the first four bytes are compared or written; the literal's terminating zero is never used.
constexpr char magic[] = "ASzf";
// Deflate cannot expand better than about 1032:1, so a size beyond that is a lie.
constexpr qint64 maxInflateRatio = 1032;
// Smallest entry: name length, size and an empty zlib stream (2 + 2 + 4 bytes).
constexpr qint64 minEntryBytes = 4 + 4 + 8;
// Size of the stack buffer that takes output when no entry buffer is given, and that catches bytes
// a stream holds beyond its declared size.
constexpr qint64 scratchBytes = 16 * 1024;

// Cursor over the container bytes. Only readUInt32 checks bounds itself; take, rest and skip trust
// the caller, so every length passed to them is checked against remaining() first or comes from a
// stream that was just read.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    qint64 offset() const { return m_offset; }
    qint64 remaining() const { return m_bytes.size() - m_offset; }
    bool readUInt32(quint32 &value)
    {
        if (remaining() < 4)
            return false;
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.data() + m_offset);
        // Little-endian: the bytes 01 02 00 00 give 0x0201, that is 513.
        value = quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
        m_offset += 4;
        return true;
    }
    QByteArrayView take(qint64 length)
    {
        const QByteArrayView view = m_bytes.sliced(m_offset, length);
        m_offset += length;
        return view;
    }
    QByteArrayView rest() const { return m_bytes.sliced(m_offset); }
    void skip(qint64 length) { m_offset += length; }

private:
    QByteArrayView m_bytes;
    qint64 m_offset = 0;
};

QString number(qint64 value)
{
    return QString::number(value);
}

// Entry headers are described before their name is read by passing a null name, which gives "entry
// 3 at offset 20"; once the name is known it is quoted as well.
QString where(int index, const QByteArray &name, qint64 offset)
{
    if (name.isNull())
        return QStringLiteral("entry %1 at offset %2").arg(number(index), number(offset));
    return QStringLiteral("entry %1 '%2' at offset %3")
        .arg(number(index), QString::fromLatin1(name), number(offset));
}

// Upper-cased so that it compares equal to the folded names that m_index holds.
QByteArray foldedOptionsName()
{
    return QByteArray(optionsEntryName).toUpper();
}

// Inflates one zlib stream at the start of `input` that must give exactly `size` bytes: into
// `output` when it is given, else through a small scratch buffer that keeps nothing. `consumed`
// receives the stream's length so the next entry can start after it.
std::optional<QString> inflateEntry(
    QByteArrayView input, qint64 size, QByteArray *output, qint64 &consumed)
{
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return QStringLiteral("cannot start inflating");
    // Sized to the declared size before inflating; admit has already held that size to the caps.
    if (output)
        *output = QByteArray(size, Qt::Uninitialized);
    char scratch[scratchBytes];
    // Output goes to the entry while it has room, then to the scratch buffer: room for one byte
    // beyond `size` shows a stream that holds more.
    const auto makeRoom = [&] {
        const qint64 done = qint64(stream.total_out);
        if (output && done < size) {
            stream.next_out = reinterpret_cast<Bytef *>(output->data() + done);
            stream.avail_out = uInt(size - done);
        } else {
            stream.next_out = reinterpret_cast<Bytef *>(scratch);
            // Room never reaches more than one byte past `size`. For example, with size 10 and 10
            // bytes done, the room is 1 byte, so a longer stream makes total_out 11 and the loop
            // stops. Without an entry buffer, every byte lands here and is overwritten.
            stream.avail_out = uInt(std::min(scratchBytes, size + 1 - done));
        }
    };
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
    // Containers are capped far below 4 GiB, so the whole input fits one call.
    stream.avail_in = uInt(input.size());
    makeRoom();
    int status = Z_OK;
    // The loop ends at stream end, on any error status (Z_BUF_ERROR included, when the input runs
    // out), or once output passes `size`.
    while (status == Z_OK && qint64(stream.total_out) <= size) {
        // Once the entry buffer is full, makeRoom switches to the scratch buffer.
        if (stream.avail_out == 0)
            makeRoom();
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const qint64 produced = qint64(stream.total_out);
    // total_in counts only the bytes the stream used, so whatever follows its end is left for the
    // next entry.
    consumed = qint64(stream.total_in);
    // Read before inflateEnd, which ends the stream's state.
    const QString message = stream.msg ? QString::fromLatin1(stream.msg) : QString();
    inflateEnd(&stream);

    // Checked before the status, because a stream that stops after size + 1 bytes can also report
    // Z_STREAM_END.
    if (produced > size)
        return QStringLiteral("stream inflates to more than %1 bytes").arg(number(size));
    if (status == Z_STREAM_END) {
        if (produced != size)
            return QStringLiteral("stream inflates to %1 bytes, %2 expected")
                .arg(number(produced), number(size));
        return std::nullopt;
    }
    if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_MEM_ERROR)
        return QStringLiteral("corrupt stream (%1)")
            .arg(message.isEmpty() ? QStringLiteral("zlib error") : message);
    // Any other status means the stream stopped short of `size`, for instance because the input
    // ran out.
    return QStringLiteral("stream ends after %1 of %2 bytes").arg(number(produced), number(size));
}

// What is wrong with an entry name, if anything. Names become file names when a skin is unpacked.
std::optional<QString> nameProblem(QByteArrayView name)
{
    if (name.isEmpty())
        return QStringLiteral("empty name");
    if (name.size() > Limits::maxNameBytes)
        return QStringLiteral("name of %1 bytes is longer than the %2 a name may have")
            .arg(number(name.size()), number(Limits::maxNameBytes));
    // Control characters, DEL and both path separators are refused, so an unpacked name stays a
    // single file in one directory.
    for (const char c : name) {
        if (uchar(c) < 0x20 || c == 0x7F || c == '/' || c == '\\')
            return QStringLiteral("name holds a forbidden character");
    }
    // Only exactly "." and ".." are refused; a name such as "..x" passes.
    if (name == "." || name == "..")
        return QStringLiteral("name is not a file name");
    return std::nullopt;
}

} // namespace

// Collects entries with the checks every container meets, whoever builds it.
class ContainerBuilder
{
public:
    // Checks an entry before its data is inflated: its name, and its size against what is left.
    std::optional<QString> admit(const QByteArray &name, qint64 size) const
    {
        if (auto problem = nameProblem(name))
            return problem;
        // Names are compared without case: "a.bmp" and "A.BMP" count as duplicates.
        const QByteArray folded = name.toUpper();
        if (m_container.m_index.contains(folded))
            return QStringLiteral("duplicate name");
        if (folded == foldedOptionsName() && size > Limits::maxOptionsBytes) {
            return QStringLiteral("options file of %1 bytes is larger than the %2 it may have")
                .arg(number(size), number(Limits::maxOptionsBytes));
        }
        // m_inflated is the sum of the sizes already added, so the cap holds for the whole skin.
        // For example, with 100 bytes left, an entry of 101 is refused.
        const qint64 left = Limits::maxInflatedBytes - m_inflated;
        if (size > left) {
            return QStringLiteral(
                "size %1 is more than the %2 bytes left of the %3 a skin may inflate to")
                .arg(number(size), number(left), number(Limits::maxInflatedBytes));
        }
        return std::nullopt;
    }

    // Does not check again: callers run admit on the same name and size first. The entry keeps its
    // name as written, while the index is keyed by the folded name.
    void add(const QByteArray &name, qint64 size, QByteArray data)
    {
        const QByteArray folded = name.toUpper();
        const int index = int(m_container.m_entries.size());
        if (folded == foldedOptionsName())
            m_container.m_optionsIndex = index;
        m_container.m_index.insert(folded, index);
        m_container.m_entries.append({ name, std::move(data) });
        // Counts the declared size even when listing leaves `data` empty.
        m_inflated += size;
    }

    Result<PackedContainer> finish()
    {
        if (m_container.m_optionsIndex < 0)
            return Error { QStringLiteral("container has no \"%1\" entry")
                               .arg(QLatin1StringView(optionsEntryName)) };
        return std::move(m_container);
    }

private:
    PackedContainer m_container;
    qint64 m_inflated = 0;
};

namespace {

// Reads every entry; `infos`, when given, receives names and sizes while the data is dropped.
Result<PackedContainer> readEntries(QByteArrayView bytes, QList<ContainerEntryInfo> *infos)
{
    Reader reader(bytes);
    // The magic is checked before the size cap, so data of another kind gets the plainer message.
    if (bytes.size() < 4 || std::memcmp(bytes.data(), magic, 4) != 0)
        return Error { QStringLiteral("Loaded data is not a packed skin file") };
    if (bytes.size() > Limits::maxContainerBytes)
        return Error { QStringLiteral("container of %1 bytes is larger than the %2 a skin may be")
                           .arg(number(bytes.size()), number(Limits::maxContainerBytes)) };
    reader.skip(4);

    quint32 count = 0;
    if (!reader.readUInt32(count))
        return Error { QStringLiteral("truncated header: no entry count at offset 4") };
    if (count == 0)
        return Error { QStringLiteral("container has no entries (count 0 at offset 4)") };
    if (count > Limits::maxEntries)
        return Error { QStringLiteral("entry count %1 at offset 4 is more than the %2 a skin may "
                                      "hold")
                           .arg(number(count), number(Limits::maxEntries)) };
    // Every entry takes at least minEntryBytes, so a count that cannot fit is refused before any
    // entry is read. For example, 100 bytes left allow at most 6 entries.
    if (qint64(count) > reader.remaining() / minEntryBytes) {
        return Error { QStringLiteral(
            "entry count %1 at offset 4 cannot fit in the %2 bytes that follow")
                           .arg(number(count), number(reader.remaining())) };
    }

    ContainerBuilder builder;
    for (int index = 0; index < int(count); ++index) {
        const qint64 entryOffset = reader.offset();
        // The name is not yet known, so early faults give only the index and offset.
        const QString place = where(index, {}, entryOffset);
        quint32 nameLength = 0;
        if (!reader.readUInt32(nameLength))
            return Error { place + QStringLiteral(": truncated name length") };
        if (nameLength == 0)
            return Error { place + QStringLiteral(": empty name") };
        if (nameLength > Limits::maxNameBytes) {
            return Error { place
                + QStringLiteral(": name length %1 is more than the %2 bytes a name may have")
                      .arg(number(nameLength), number(Limits::maxNameBytes)) };
        }
        if (qint64(nameLength) > reader.remaining()) {
            return Error { place
                + QStringLiteral(": name length %1 runs past the end (%2 bytes left)")
                      .arg(number(nameLength), number(reader.remaining())) };
        }
        // In bounds: the check just above made sure nameLength bytes remain.
        const QByteArray name = reader.take(nameLength).toByteArray();
        const QString named = where(index, name, entryOffset);

        const qint64 sizeOffset = reader.offset();
        quint32 size = 0;
        if (!reader.readUInt32(size))
            return Error { named
                + QStringLiteral(": truncated size at offset %1").arg(number(sizeOffset)) };
        // Runs before the stream is touched, so a bad name, a duplicate or an oversized entry
        // costs no inflating.
        if (auto problem = builder.admit(name, size))
            return Error { named + QStringLiteral(": ") + *problem };
        // Refuses a size that the remaining bytes could not inflate to, with 64 bytes of slack.
        // For example, with 10 bytes left, the most allowed is 10 × 1032 + 64 = 10384.
        if (qint64(size) > reader.remaining() * maxInflateRatio + 64) {
            return Error { named
                + QStringLiteral(": size %1 cannot come from the %2 bytes left")
                      .arg(number(size), number(reader.remaining())) };
        }

        const qint64 streamOffset = reader.offset();
        QByteArray data;
        qint64 consumed = 0;
        // When listing, no entry buffer is passed, so `data` stays empty and only the size is
        // kept.
        if (auto failure = inflateEntry(reader.rest(), size, infos ? nullptr : &data, consumed)) {
            return Error {
                named
                + QStringLiteral(": %1 (stream at offset %2)").arg(*failure, number(streamOffset))
            };
        }
        // The next entry starts right after the bytes the stream used.
        reader.skip(consumed);
        if (infos)
            infos->append({ name, size });
        builder.add(name, size, std::move(data));
    }
    // Any bytes left after `count` entries make the whole container an error.
    if (reader.remaining() > 0) {
        return Error { QStringLiteral("%1 unexpected bytes after the last entry at offset %2")
                           .arg(number(reader.remaining()), number(reader.offset())) };
    }
    return builder.finish();
}

} // namespace

// Sizes here are the data's own lengths, so the inflate-ratio check has nothing to apply to. Each
// entry's data is moved out of the by-value list into the container.
Result<PackedContainer> PackedContainer::fromEntries(QList<ContainerEntry> entries)
{
    if (entries.size() > Limits::maxEntries)
        return Error { QStringLiteral("%1 entries are more than the %2 a skin may hold")
                           .arg(number(entries.size()), number(Limits::maxEntries)) };
    ContainerBuilder builder;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        ContainerEntry &entry = entries[index];
        if (auto problem = builder.admit(entry.name, entry.data.size())) {
            return Error { QStringLiteral("entry %1 '%2': %3")
                               .arg(number(index), QString::fromLatin1(entry.name), *problem) };
        }
        builder.add(entry.name, entry.data.size(), std::move(entry.data));
    }
    return builder.finish();
}

int PackedContainer::indexOf(QByteArrayView name) const
{
    // Falls back to -1 for a name that is not in the index.
    return m_index.value(name.toByteArray().toUpper(), -1);
}

QByteArray PackedContainer::data(QByteArrayView name) const
{
    const int index = indexOf(name);
    // Gives a null QByteArray for a missing name, which callers can tell apart from an empty entry
    // with isNull().
    return index < 0 ? QByteArray() : m_entries.at(index).data;
}

bool PackedContainer::isBitmapName(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    // Only the last extension counts: "a.bmp.png" is not a bitmap, while a name that is just
    // ".bmp" is.
    return dot >= 0 && name.sliced(dot).compare(".BMP", Qt::CaseInsensitive) == 0;
}

Result<PackedContainer> readPackedContainer(QByteArrayView bytes)
{
    return readEntries(bytes, nullptr);
}

Result<QList<ContainerEntryInfo>> listPackedContainer(QByteArrayView bytes)
{
    QList<ContainerEntryInfo> infos;
    // Only `infos` is returned; the container that is built holds no data and is dropped.
    auto container = readEntries(bytes, &infos);
    if (!container)
        return Error { container.error() };
    return infos;
}

Result<QByteArray> writePackedContainer(const QList<ContainerEntry> &entries)
{
    // The reader's checks first, so whatever is written can be read back.
    auto checked = PackedContainer::fromEntries(entries);
    if (!checked)
        return Error { checked.error() };
    // Names and data are written as the entries hold them, in their given order.
    QByteArray out(magic, 4);
    auto appendUInt32 = [&out](quint32 value) {
        const char bytes[4]
            = { char(value), char(value >> 8), char(value >> 16), char(value >> 24) };
        out.append(bytes, 4);
    };
    // Cannot overflow: fromEntries has already held the count to Limits::maxEntries.
    appendUInt32(quint32(entries.size()));
    for (const ContainerEntry &entry : entries) {
        appendUInt32(quint32(entry.name.size()));
        out.append(entry.name);
        appendUInt32(quint32(entry.data.size()));
        // compressBound gives the worst-case packed length; compress2 then lowers packedSize to
        // the bytes it actually used.
        uLongf packedSize = compressBound(uLong(entry.data.size()));
        QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
        if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef *>(entry.data.constData()), uLong(entry.data.size()),
                Z_BEST_COMPRESSION)
            != Z_OK) {
            return Error {
                QStringLiteral("cannot compress entry '%1'").arg(QString::fromLatin1(entry.name))
            };
        }
        // Only the bytes actually used are appended, not the whole worst-case buffer.
        out.append(packed.constData(), qsizetype(packedSize));
    }
    return out;
}

} // namespace Skin
