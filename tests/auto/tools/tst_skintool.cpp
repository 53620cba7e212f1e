/*
 * Checks the skintool command-line program from outside, by running it as a child process and
 * reading its exit code, standard output and standard error. The test case first writes a set of
 * skin files into a temporary folder, each built from the shared test skin with one deliberate
 * change, such as an extra option section, a swapped master bitmap, an odd entry name or
 * impossible size claims. The other slots then run skintool's list, unpack, pack, render, sheet
 * and verify commands against these files. Every slot reads those prepared files, so initTestCase
 * must run first.
 */
#include "testskin.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Exit code -1 marks a run that did not end normally, for example a crash or a run cut off by the
// 60-second wait.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run skintool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(SKINTOOL), arguments);
    process.waitForFinished(60000);
    // Output is read only after the wait, so a process that is still running when the wait ends
    // shows exit code -1 and whatever output it had produced so far.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardOutput()),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

void write(const QString &path, const QByteArray &bytes)
{
    // QVERIFY returns only from this helper, so the caller goes on after a failed open, but the
    // test still records the failure.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString &path)
{
    // A missing or unreadable file gives an empty array, so a comparison against the expected
    // bytes fails instead of aborting the run.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray u32(quint32 value)
{
    // Little-endian: 9 becomes the bytes 09 00 00 00.
    const char bytes[4] = { char(value), char(value >> 8), char(value >> 16), char(value >> 24) };
    return QByteArray(bytes, 4);
}

// The test skin with more options and its master bitmap replaced.
QByteArray skinWith(const QByteArray &extra, const QByteArray &master = {})
{
    // The order is Options.dat, Master.bmp, Ex.png, as the unpack test's ORDER file shows, so
    // index 0 is the options text and index 1 is the master bitmap.
    QList<Skin::ContainerEntry> entries = TestSkin::entries();
    entries[0].data += extra;
    // A default-constructed array is null, so callers that pass no master keep the original
    // bitmap. An explicitly empty but non-null array would still replace it.
    if (!master.isNull())
        entries[1].data = master;
    return Skin::writePackedContainer(entries).value();
}

// A container of a few KB whose eight pictures claim 256 MiB each.
QByteArray hugeClaims()
{
    // Packing only the options entry and dropping the first 8 bytes leaves that entry's encoded
    // form, which is reused after a hand-written header.
    const QByteArray options
        = Skin::writePackedContainer({ { "Options.dat", "[GLOBALINFO]" } }).value().mid(8);
    // The count is 9: the options entry plus the eight pictures appended below.
    QByteArray bytes = QByteArray("ASzf") + u32(9) + options;
    // Each picture is written as a name length of 8 (for "Big0.bmp" through "Big7.bmp"), the name,
    // a claimed size of 256 << 20 = 268435456, and then only 1024 real bytes. The reader has to
    // reject these claims before it allocates that much memory.
    for (int i = 0; i < 8; ++i)
        bytes += u32(8) + "Big" + QByteArray::number(i) + ".bmp" + u32(256 << 20)
            + QByteArray(1024, 'x');
    return bytes;
}

} // namespace

class tst_Skintool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(path("test.skin"), TestSkin::container());
        write(path("bad.skin"), "ASzx and more");
        QList<Skin::ContainerEntry> entries = TestSkin::entries();
        // GLOW0 points at an entry the container does not hold. The failures row expects verify to
        // report this as a dangling reference, on the line where this key lands.
        entries[0].data += "\r\n[X]\r\nGLOW0=!NOWHERE.PNG!1\r\n";
        write(path("dangling.skin"), Skin::writePackedContainer(entries).value());
        write(path("pattern.skin"),
            skinWith(
                "\r\n[BADPATTERN]\r\nTRANSPARENCY=0\r\nPATTERN=EX.PNG\r\nIMAGEPERCENT=100\r\n"));
        // The failures row expects this mask to place the state-1 picture at 30,0 to 50,20, which
        // reaches past the right edge of the 40 × 20 master.
        write(path("outside.skin"),
            skinWith("\r\n[OUTSIDE]\r\nTRANSPARENCY=100\r\n"
                     "BORDERSMASK=^0030^0000^0050^0020^0001^0001^0001^0001^1^1^5^1\r\n"));
        write(path("borders.skin"),
            skinWith("\r\n[WIDE]\r\nBORDERSMASK=^0^0^30^20^1000000^0^1000000^0^1^0^1^1\r\n"));
        // The same grey image is stored once as PNG and once as BMP, so the two renders can be
        // compared pixel for pixel.
        const QImage grey = TestSkin::masterBitmap().convertToFormat(QImage::Format_Grayscale8);
        write(path("grey.skin"), skinWith({}, TestSkin::png(grey)));
        write(path("greybmp.skin"), skinWith({}, Skin::encodeBmpCore(grey)));
        entries = TestSkin::entries();
        // The extra entry's name holds percent signs and a byte above 127, and its data is one
        // byte. listsNamesAsTheyAre expects list to print that name unchanged, with size 1.
        entries.append(Skin::ContainerEntry { "%1%3\xB9.BMP", "x" });
        write(path("percent.skin"), Skin::writePackedContainer(entries).value());
        write(path("huge.skin"), hugeClaims());
    }

    void listsEntries()
    {
        const Run run = skintool({ QStringLiteral("list"), path("test.skin") });
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One line per entry: options, master and the Ex.png picture.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("Options.dat\t%1").arg(TestSkin::options().size()));
        QVERIFY(lines[1].startsWith(QLatin1String("Master.bmp\t")));
    }

    void unpackThenPackGivesTheSameBytes()
    {
        const QString folder = path("unpacked");
        QCOMPARE(skintool({ QStringLiteral("unpack"), path("test.skin"), folder }).exitCode, 0);
        QCOMPARE(read(folder + QStringLiteral("/ORDER")),
            QByteArray("Options.dat\nMaster.bmp\nEx.png\n"));
        QCOMPARE(skintool({ QStringLiteral("pack"), folder, path("repacked.skin") }).exitCode, 0);
        // Unpacking and then packing must reproduce the original container byte for byte, with
        // ORDER keeping the entry order.
        QCOMPARE(read(path("repacked.skin")), TestSkin::container());
    }

    void renders()
    {
        const Run run = skintool({ QStringLiteral("render"), path("test.skin"),
            QStringLiteral("BOX"), QStringLiteral("1"), QStringLiteral("37x21"), path("box.png") });
        QCOMPARE(run.exitCode, 0);
        const QImage image(path("box.png"));
        QCOMPARE(image.size(), QSize(37, 21));
        // Pixel 18,10 is the centre of the 37 × 21 render, where the test skin's green should
        // show.
        QCOMPARE(QColor(image.pixel(18, 10)).name(), QColor(TestSkin::green).name());
    }

    void listsNamesAsTheyAre()
    {
        const Run run = skintool({ QStringLiteral("list"), path("percent.skin") });
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QString::fromLatin1("\n%1%3\xB9.BMP\t1\n")), qPrintable(run.out));
    }

    void rendersAGreyPngMasterAsItsBmpTwin()
    {
        for (const char *skin : { "grey.skin", "greybmp.skin" }) {
            const Run run = skintool(
                { QStringLiteral("render"), path(skin), QStringLiteral("BOX"), QStringLiteral("2"),
                    QStringLiteral("33x17"), path(skin) + QStringLiteral(".png") });
            QCOMPARE(run.exitCode, 0);
            // Both renders must stay silent on standard error, so a grey PNG master may not
            // produce a warning that the BMP master does not.
            QCOMPARE(run.err, QString());
        }
        const QImage fromPng(path("grey.skin.png"));
        QCOMPARE(fromPng.size(), QSize(33, 17));
        QCOMPARE(fromPng, QImage(path("greybmp.skin.png")));
    }

    void sheet()
    {
        QCOMPARE(
            skintool({ QStringLiteral("sheet"), path("test.skin"), path("sheet.png") }).exitCode,
            0);
        QVERIFY(!QImage(path("sheet.png")).isNull());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString good = path("test.skin");
        // The line number where the text appended to Options.dat begins, which messages about
        // added keys quote.
        const QString addedLine = QString::number(TestSkin::addedKeyLine());
        QTest::newRow("no command") << QStringList() << 2 << "usage: skintool";
        QTest::newRow("unknown command")
            << QStringList { "explode", good } << 2 << "usage: skintool";
        QTest::newRow("wrong argument count") << QStringList { "list" } << 2 << "usage: skintool";
        QTest::newRow("missing file")
            << QStringList { "list", path("absent.skin") } << 1 << "cannot read";
        QTest::newRow("not a skin") << QStringList { "verify", path("bad.skin") } << 1
                                    << "Loaded data is not a packed skin file";
        QTest::newRow("verify finds a dangling reference")
            << QStringList { "verify", path("dangling.skin") } << 1
            << "warning: section [X], key GLOW0, line " + addedLine
                + ": entry \"NOWHERE.PNG\" is not in the container";
        // The test skin lacks a [TOOLBAR] section, so verify fails even on the good file.
        QTest::newRow("verify wants the program's sections")
            << QStringList { "verify", good } << 1 << "section [TOOLBAR] is missing";
        QTest::newRow("unknown section") << QStringList { "render", good, "box", "0", "10x10",
            path("x.png") } << 1 << "no section [box]";
        QTest::newRow("bad state") << QStringList { "render", good, "BOX", "3", "10x10",
            path("x.png") } << 1 << "state must be 0, 1 or 2";
        QTest::newRow("bad size") << QStringList { "render", good, "BOX", "0", "0x10",
            path("x.png") } << 1 << "size must be WxH";
        QTest::newRow("pack from nowhere")
            << QStringList { "pack", path("nowhere"), path("x.skin") } << 1 << "is not a directory";
        QTest::newRow("pack without options")
            << QStringList { "pack", m_empty.path(), path("x.skin") } << 1 << "Options.dat";
        QTest::newRow("render an undecodable pattern") << QStringList {
            "render", path("pattern.skin"), "BADPATTERN", "0", "10x10", path("x.png")
        } << 1 << "[BADPATTERN] in state 0: pattern \"EX.PNG\" cannot be decoded";
        QTest::newRow("render state pictures outside the master")
            << QStringList { "render", path("outside.skin"), "OUTSIDE", "1", "10x10",
                   path("x.png") }
            << 1
            << "[OUTSIDE] in state 1: state pictures 30,0 to 50,20 lie outside the 40 × 20 master "
               "bitmap";
        QTest::newRow("render borders of a million")
            << QStringList { "render", path("borders.skin"), "WIDE", "0", "100x100", path("x.png") }
            << 1
            << "section [WIDE], key BORDERSMASK, line " + addedLine
                + ": borders 1000000,0,1000000,0 do not fit the 30 × 20 state picture";
        QTest::newRow("sheet with an undecodable pattern")
            << QStringList { "sheet", path("pattern.skin"), path("x.png") } << 1
            << "[BADPATTERN] in state 0: pattern \"EX.PNG\" cannot be decoded";
        // list and verify must both reject the huge claims. The 67108852 bytes left are the 64 MiB
        // limit (67108864) minus the 12 bytes of the "[GLOBALINFO]" options text.
        for (const char *command : { "list", "verify" }) {
            QTest::addRow("%s eight entries of 256 MiB", command)
                << QStringList { command, path("huge.skin") } << 1
                << "'Big0.bmp' at offset 47: size 268435456 is more than the 67108852 bytes left "
                   "of "
                   "the 67108864 a skin may inflate to";
        }
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const Run run = skintool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // A row passes when its message appears anywhere in standard error, so one error can
        // surround the message with context such as a file path.
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Only skintool speaks: no output file, and no line of Qt's own.
        QVERIFY(!QFile::exists(path("x.png")));
        // A line that starts with the temporary folder's path is a message that leads with the
        // file it concerns. The indented "skintool" line continues the usage text.
        for (const QString &line : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QVERIFY2(line.startsWith(QLatin1String("skintool"))
                    || line.startsWith(QLatin1String("usage: ")) || line.startsWith(m_dir.path())
                    || line.startsWith(QLatin1String("       skintool")),
                qPrintable(line));
        }
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString path(const char *name) const { return path(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    // Stays empty, for the row that packs a folder without Options.dat.
    QTemporaryDir m_empty;
};

QTEST_GUILESS_MAIN(tst_Skintool)
#include "tst_skintool.moc"
