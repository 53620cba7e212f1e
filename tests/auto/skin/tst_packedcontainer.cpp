/*
 * Checks the packed skin container format by building containers byte by byte and reading them
 * with readPackedContainer and listPackedContainer. A container is an "ASzf" magic, an entry
 * count, and per entry a name length, the name, an inflated size and a zlib stream, all numbers
 * little-endian 32-bit. Each malformed row gives the error text the reader must produce, and the
 * lister must fail with the very same text. Other tests write containers with writePackedContainer
 * and read them back, check how the options entry and names are found whatever their case, and
 * check that the writer refuses entry lists the reader would reject.
 */
#include "skin/limits.h"
#include "skin/packedcontainer.h"
#include "testskin.h"

#include <QTest>

#include <zlib.h>

namespace {

// Writes the value least significant byte first, so u32(1) gives the bytes 01 00 00 00.
QByteArray u32(quint32 value)
{
    const char bytes[4] = { char(value), char(value >> 8), char(value >> 16), char(value >> 24) };
    return QByteArray(bytes, 4);
}

QByteArray deflated(const QByteArray &data)
{
    // compressBound gives the largest size compress2 may produce; compress2 rewrites size to the
    // bytes it used, and truncate keeps only those.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size,
        reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), Z_BEST_SPEED);
    out.truncate(qsizetype(size));
    return out;
}

// Lays out one entry as name length, name bytes, declared inflated size, then the stream, which
// has no length field of its own.
QByteArray entry(const QByteArray &name, quint32 size, const QByteArray &stream)
{
    return u32(quint32(name.size())) + name + u32(size) + stream;
}

// An entry whose declared size matches its data, so it reads back without error.
QByteArray goodEntry(const QByteArray &name, const QByteArray &data)
{
    return entry(name, quint32(data.size()), deflated(data));
}

// The header is eight bytes in all, which is why the first entry sits at offset 8 in every
// expected message.
QByteArray header(quint32 count)
{
    return QByteArray("ASzf") + u32(count);
}

// A minimal options text of 14 bytes; those 14 inflated bytes count against the inflate budget
// used below.
const QByteArray options = "[GLOBALINFO]\r\n";
// 300 equal bytes deflate to a short stream, which several rows cut, misdeclare or corrupt.
const QByteArray picture = QByteArray(300, 'p');

} // namespace

class tst_PackedContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs input bytes with text the error must contain; offsets count from the
    // container's start, so a second entry's offset is 8 plus the size of first.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        const QByteArray first = goodEntry("Options.dat", options);
        const QByteArray stream = deflated(picture);
        // Prefix shared by rows whose fault lies in a second entry named Ex.png that starts right
        // after first.
        const QString second
            = QStringLiteral("entry 1 'Ex.png' at offset %1").arg(8 + first.size());

        QTest::newRow("empty input") << QByteArray() << "Loaded data is not a packed skin file";
        QTest::newRow("wrong magic")
            << QByteArray("ASzg") + u32(1) + first << "Loaded data is not a packed skin file";
        // Magic plus one byte: the count needs four bytes at offset 4, so the header counts as
        // truncated.
        QTest::newRow("no count") << QByteArray("ASzf\1")
                                  << "truncated header: no entry count at offset 4";
        QTest::newRow("zero entries") << header(0) << "no entries";
        // 0xFFFFFFFF is refused by the 1024-entry limit before any entry is read, even though a
        // valid entry follows.
        QTest::newRow("absurd count") << header(0xFFFFFFFF) + first
                                      << "entry count 4294967295 at offset 4 is more than the 1024";
        // 1025 valid copies of the options entry: the count limit must stop the read before the
        // copies could be seen as duplicates.
        QTest::newRow("1025 entries") << header(1025) + first.repeated(1025)
                                      << "entry count 1025 at offset 4 is more than the 1024";
        // A count of 1000 with bytes for only one entry is refused because the remaining bytes
        // cannot hold that many entries.
        QTest::newRow("count the bytes cannot hold")
            << header(1000) + first << "entry count 1000 at offset 4 cannot fit";
        // Three bytes where the second entry's name length needs four.
        QTest::newRow("truncated name length")
            << header(2) + first + QByteArray("\1\0\0", 3)
            << QStringLiteral("entry 1 at offset %1: truncated name length").arg(8 + first.size());
        QTest::newRow("name length past the end")
            << header(2) + first + u32(200) + QByteArray(16, 'x')
            << QStringLiteral("entry 1 at offset %1: name length 200 runs past the end")
                   .arg(8 + first.size());
        // 252 + 4 gives a 256-byte name, one past the 255-byte limit; the 65535-byte name below is
        // caught by the same limit.
        QTest::newRow("name of 256 bytes")
            << header(2) + first + goodEntry(QByteArray(252, 'n') + ".png", picture)
            << QStringLiteral("entry 1 at offset %1: name length 256 is more than the 255")
                   .arg(8 + first.size());
        QTest::newRow("name of 65535 bytes")
            << header(2) + first + goodEntry(QByteArray(65531, 'n') + ".png", picture)
            << QStringLiteral("entry 1 at offset %1: name length 65535 is more than the 255")
                   .arg(8 + first.size());
        // 49 is 8 plus the 41 bytes of first.
        QTest::newRow("name with a line break")
            << header(2) + first + goodEntry("Ex\n.png", picture)
            << "entry 1 'Ex\n.png' at offset 49: name holds a forbidden character";
        QTest::newRow("name of the parent folder") << header(2) + first
                + goodEntry("..", picture) << "entry 1 '..' at offset 49: name is not a file name";
        // Names are shown as they are, never read as placeholders of the message.
        const QByteArray percent = goodEntry("%1%3\xB9.BMP", picture);
        // The two names differ only in the case of the extension, so the third entry repeats the
        // second; the byte \xB9 enters the expected text through fromLatin1, so the message must
        // show each name byte as one Latin-1 character.
        QTest::newRow("percent signs in a name")
            << header(3) + first + percent + goodEntry("%1%3\xB9.bmp", picture)
            << QString::fromLatin1("entry 2 '%1%3\xB9.bmp' at offset ")
                + QString::number(8 + first.size() + percent.size())
                + QStringLiteral(": duplicate name");
        QTest::newRow("empty name") << header(1) + entry("", 1, deflated("x")) + QByteArray(8, 'x')
                                    << "entry 0 at offset 8: empty name";
        QTest::newRow("truncated size") << header(2) + first + u32(6) + QByteArray("Ex.png")
                + QByteArray(2, '\0') << second + ": truncated size";
        // The options entry already used options.size() bytes of the budget, so a second entry has
        // 67108864 - 14 = 67108850 bytes left.
        const qint64 budget = Skin::Limits::maxInflatedBytes - options.size();
        // 0xFFFFFFF0 is 4294967280, far beyond the bytes left.
        QTest::newRow("absurd size") << header(2) + first + entry("Ex.png", 0xFFFFFFF0, stream)
                                     << second
                + QStringLiteral(": size 4294967280 is more than the %1 bytes left of the "
                                 "67108864 a skin may inflate to")
                      .arg(budget);
        // Nine entries: first plus eight declaring 256 MiB each, which together reach 2^31 bytes;
        // the reader must stop at the first of them, entry 1.
        QByteArray eightHuge = header(9) + first;
        for (int i = 0; i < 8; ++i)
            eightHuge += entry("Big" + QByteArray::number(i) + ".bmp", 256 << 20, stream);
        QTest::newRow("eight entries of 256 MiB")
            << eightHuge
            << QStringLiteral("entry 1 'Big0.bmp' at offset %1: size 268435456 is more than the")
                   .arg(8 + first.size());
        // 40 MiB of zeros deflate to a small stream but inflate to 41943040 bytes, leaving
        // 67108850 - 41943040 = 25165810, fewer than the 31457280 that More.bmp declares.
        const QByteArray fortyMiB = goodEntry("Forty.bmp", QByteArray(40 << 20, '\0'));
        QTest::newRow("entries beyond the inflate budget")
            << header(3) + first + fortyMiB + entry("More.bmp", 30 << 20, stream)
            << QStringLiteral("entry 2 'More.bmp' at offset %1: size 31457280 is more than the "
                              "%2 bytes left")
                   .arg(8 + first.size() + fortyMiB.size())
                   .arg(budget - (40 << 20));
        // 2 << 20 is 2097152 bytes, twice the 1048576 allowed for the options file though well
        // inside the inflate budget.
        QTest::newRow("options file beyond 1 MiB")
            << header(1) + entry("Options.dat", 2 << 20, deflated(QByteArray(2 << 20, ' ')))
            << "entry 0 'Options.dat' at offset 8: options file of 2097152 bytes is larger than "
               "the 1048576";
        // The short stream of the 300-byte picture cannot expand to ten million bytes, and the
        // error must say so.
        QTest::newRow("size beyond what the bytes can inflate to")
            << header(2) + first + entry("Ex.png", 10 * 1000 * 1000, stream)
            << second + ": size 10000000 cannot come from";
        // maxContainerBytes of padding plus the header and first make the input longer than the
        // container limit.
        QTest::newRow("container larger than any skin")
            << header(1) + first + QByteArray(Skin::Limits::maxContainerBytes, '\0')
            << "is larger than the";
        // Half the stream: inflating runs out of input before the stream ends.
        QTest::newRow("stream ends early")
            << header(2) + first + entry("Ex.png", picture.size(), stream.left(stream.size() / 2))
            << second + ": stream ends after";
        // Declares five bytes more than the stream yields, so the message gives both counts, 300
        // and 305.
        QTest::newRow("stream shorter than size")
            << header(2) + first + entry("Ex.png", picture.size() + 5, stream)
            << second + ": stream inflates to 300 bytes, 305 expected";
        // Declares one byte fewer than the stream yields; the message states only that the output
        // went past 299.
        QTest::newRow("stream longer than size")
            << header(2) + first + entry("Ex.png", picture.size() - 1, stream)
            << second + ": stream inflates to more than 299 bytes";
        // Overwriting two bytes inside the deflate data makes zlib reject the stream.
        QByteArray corrupt = stream;
        corrupt[3] = char(0xFF);
        corrupt[4] = char(0xFF);
        QTest::newRow("corrupt stream")
            << header(2) + first + entry("Ex.png", picture.size(), corrupt)
            << second + ": corrupt stream";
        // A zlib stream ends with its four-byte Adler-32 check, so changing the last byte leaves
        // the data whole but fails the check, which zlib reports as "incorrect data check".
        QByteArray badChecksum = stream;
        badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
        QTest::newRow("bad checksum")
            << header(2) + first + entry("Ex.png", picture.size(), badChecksum)
            << second + ": corrupt stream (incorrect data check)";
        // A valid picture alone, without the options file every container needs.
        QTest::newRow("no options file")
            << header(1) + goodEntry("Ex.png", picture) << "container has no \"Options.dat\" entry";
        // Names are compared without regard to case, so EX.PNG repeats Ex.png.
        QTest::newRow("duplicate names")
            << header(3) + first + goodEntry("Ex.png", picture) + goodEntry("EX.PNG", picture)
            << "entry 2 'EX.PNG' at offset";
        // Four bytes follow the one entry the count promises.
        QTest::newRow("bytes after the last entry")
            << header(1) + first + "junk"
            << QStringLiteral("4 unexpected bytes after the last entry at offset %1")
                   .arg(8 + first.size());
        // Sixteen zero bytes where the second entry should be, so its name length reads as 0.
        QTest::newRow("count larger than entries")
            << header(2) + first + QByteArray(16, '\0') << "entry 1 at offset";
    }

    // Runs the full reader and the lister over the same bytes and requires the lister's error to
    // equal the reader's word for word.
    void malformed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const auto result = Skin::readPackedContainer(bytes);
        QVERIFY(!result.ok());
        QVERIFY2(result.error().contains(message), qPrintable(result.error()));
        // Listing keeps nothing but must find the same fault.
        const auto listed = Skin::listPackedContainer(bytes);
        QVERIFY(!listed.ok());
        QCOMPARE(listed.error(), result.error());
    }

    // Writing the same entries twice must give identical bytes; then reader and lister must give
    // back every name and size in order, with the options index 0 and two pictures that
    // TestSkin::entries provides.
    void roundTrip()
    {
        const QList<Skin::ContainerEntry> entries = TestSkin::entries();
        const QByteArray bytes = Skin::writePackedContainer(entries).value();
        QCOMPARE(Skin::writePackedContainer(entries).value(), bytes);

        const auto read = Skin::readPackedContainer(bytes);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->entries().size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(read->entries().at(i).name, entries.at(i).name);
            QCOMPARE(read->entries().at(i).data, entries.at(i).data);
        }
        QCOMPARE(read->optionsIndex(), 0);
        QCOMPARE(read->pictureCount(), 2);

        const auto listed = Skin::listPackedContainer(bytes);
        QVERIFY2(listed.ok(), qPrintable(listed.error()));
        QCOMPARE(listed->size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(listed->at(i).name, entries.at(i).name);
            QCOMPARE(listed->at(i).size, entries.at(i).data.size());
        }
    }

    // The options entry is found whatever its case and need not come first; indexOf matches names
    // without regard to case; an entry of empty data is accepted; isBitmapName takes Empty.bmp but
    // not a bare "bmp" with no name before the extension.
    void optionsFoundInAnyCase()
    {
        const QByteArray bytes = header(3) + goodEntry("Ex.png", picture)
            + goodEntry("oPTIONS.DAT", options) + goodEntry("Empty.bmp", {});
        const auto read = Skin::readPackedContainer(bytes);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->optionsIndex(), 1);
        QCOMPARE(read->options(), options);
        QCOMPARE(read->indexOf("ex.PNG"), 0);
        QVERIFY(Skin::PackedContainer::isBitmapName(read->entries().at(2).name));
        QVERIFY(!Skin::PackedContainer::isBitmapName("bmp"));
    }

    // Each row is an entry list the reader would refuse: no options file, names equal apart from
    // case, an empty name and a 256-byte name.
    void writerRefusesUnreadableContainers_data()
    {
        QTest::addColumn<QList<Skin::ContainerEntry>>("entries");
        QTest::newRow("no options") << QList<Skin::ContainerEntry> { { "Ex.png", "x" } };
        QTest::newRow("repeated name") << QList<Skin::ContainerEntry> { { "Options.dat", "" },
            { "a.png", "" }, { "A.PNG", "" } };
        QTest::newRow("empty name")
            << QList<Skin::ContainerEntry> { { "Options.dat", "" }, { "", "" } };
        QTest::newRow("name too long")
            << QList<Skin::ContainerEntry> { { "Options.dat", "" }, { QByteArray(256, 'n'), "" } };
    }

    void writerRefusesUnreadableContainers()
    {
        QFETCH(QList<Skin::ContainerEntry>, entries);
        QVERIFY(!Skin::writePackedContainer(entries).ok());
    }
};

QTEST_APPLESS_MAIN(tst_PackedContainer)
#include "tst_packedcontainer.moc"
