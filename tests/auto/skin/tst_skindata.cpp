/*
 * Checks that Skin::SkinData, loaded from a packed container that holds an options text and
 * pictures, finds sections by name, reads their values, decodes pictures when asked and refuses
 * malformed input with a message naming the place. Each test packs entries with
 * writePackedContainer and loads the bytes with fromContainerBytes. The helpers above the test
 * class swap in another options text, add entries, build PNG headers without pixels or add a
 * four-colour JPEG background. Malformed rows match only part of the error.
 */
#include "skin/jpegcodec.h"
#include "skin/skindata.h"
#include "testskin.h"

#include <QPainter>

#include <QTest>

namespace {

// Replaces the first entry's data, which holds the options text, and appends `extra`. Packing is
// unwrapped with value(), so only loading can fail.
Skin::Result<Skin::SkinData> skinWithOptions(
    const QByteArray &options, const QList<Skin::ContainerEntry> &extra = {})
{
    QList<Skin::ContainerEntry> entries = TestSkin::entries() + extra;
    entries[0].data = options;
    return Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value());
}

// Writes the most significant byte first, as PNG stores lengths and sizes; 13 gives the bytes 00
// 00 00 0D.
QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    return QByteArray(bytes, 4);
}

// The start of a PNG whose header claims `side` × `side` pixels and that holds none.
QByteArray pngHeader(quint32 side)
{
    // The eight-byte PNG signature is followed by an IHDR chunk of length 13 whose width and
    // height are both `side`. The nine trailing bytes fill its bit depth, colour type,
    // compression, filter and interlace fields and its four-byte checksum.
    return QByteArray("\x89PNG\r\n\x1A\n") + bigEndian(13) + "IHDR" + bigEndian(side)
        + bigEndian(side) + QByteArray("\x08\x02\x00\x00\x00\x00\x00\x00\x00", 9);
}

// A 160 × 120 JPEG background: four coloured quarters, so a wrong offset shows.
QImage background()
{
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 80, 60, Qt::red);
    painter.fillRect(80, 0, 80, 60, Qt::green);
    painter.fillRect(0, 60, 80, 60, Qt::blue);
    painter.fillRect(80, 60, 80, 60, Qt::yellow);
    return image;
}

Skin::SkinData skinWithBackground()
{
    QList<Skin::ContainerEntry> entries = TestSkin::entries();
    // The entry gets a lower-case name while pictureRegions asks for BG.JPG and gets its size, so
    // picture names match without regard to case.
    entries.append({ "bg.jpg", Skin::encodeJpeg(background(), 95).value() });
    return Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value()).value();
}

// Compares every seventh pixel in both directions and lets each channel differ by up to 12, room
// for what JPEG coding and smooth scaling change in the flat quarters. Images of different sizes
// fail at once.
bool sameColours(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); y += 7) {
        for (int x = 0; x < a.width(); x += 7) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 12 || qAbs(qGreen(p) - qGreen(q)) > 12
                || qAbs(qBlue(p) - qBlue(q)) > 12)
                return false;
        }
    }
    return true;
}

} // namespace

class tst_SkinData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Names match exactly, so a change of case, an empty name or an absent name gives -1. BOX, the
    // first section after [GLOBALINFO], is 0.
    void indexOf_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("first section") << QByteArray("BOX") << 0;
        QTest::newRow("TABBOTTOM") << QByteArray("TABBOTTOM") << 3;
        QTest::newRow("other case") << QByteArray("Box") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("absent") << QByteArray("TABL") << -1;
        QTest::newRow("GLOBALINFO is no section") << QByteArray("GLOBALINFO") << -1;
    }

    void indexOf()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, index);
        const auto skin = Skin::SkinData::fromContainerBytes(TestSkin::container());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        QCOMPARE(skin->indexOf(name), index);
        // A control's section, held as text, finds the same.
        QCOMPARE(skin->indexOfName(QString::fromLatin1(name)), index);
    }

    // look(n) gives the appearance of state n. HALF's look(2) keeps the normal colour but has its
    // own transparency of 50, and an unknown key such as FUTUREKEY stays readable in options.
    void readsSections()
    {
        const auto skin = Skin::SkinData::fromContainerBytes(TestSkin::container());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        QCOMPARE(skin->sections().size(), 7);
        QCOMPARE(skin->tabBottomIndex(), 3);
        QCOMPARE(skin->masterBitmap().size(), QSize(40, 20));
        QCOMPARE(skin->globalInfo().value("VENDOR"), "kept");

        const Skin::SkinSection &ghost = skin->section(skin->indexOf("GHOST"));
        QCOMPARE(ghost.states, 2);
        QVERIFY(!ghost.bordersMask);
        QVERIFY(ghost.fadingEnabled);
        QCOMPARE(ghost.fadingIterations, 20);
        QCOMPARE(ghost.look(1).transparency, 100);

        const Skin::SkinSection &half = skin->section(skin->indexOf("HALF"));
        QCOMPARE(half.normal.color, 0xFF0000FF);
        QCOMPARE(half.look(2).color, half.normal.color);
        QCOMPARE(half.look(2).transparency, 50);
        QCOMPARE(half.options.value("FUTUREKEY"), "anything");
        // A section without its own colour takes the skin's.
        QCOMPARE(skin->section(skin->indexOf("BOX")).normal.color, 0xFF808080);
    }

    // The only section is [TABL] and none is named TABBOTTOM, so tabBottomIndex() reports -1, as
    // indexOf does for absent names.
    void tabBottomAbsent()
    {
        const auto skin
            = skinWithOptions("[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n\r\n[TABL]\r\n");
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        QCOMPARE(skin->tabBottomIndex(), -1);
    }

    // An absent name and entries that are not pictures, such as Ex.png and the options file, give
    // a null image rather than an error.
    void picturesDecodeOnDemand()
    {
        const auto skin = Skin::SkinData::fromContainerBytes(TestSkin::container());
        QVERIFY(skin.ok());
        QCOMPARE(skin->picture("master.bmp").size(), QSize(40, 20));
        QVERIFY(skin->picture("Ex.png").isNull());
        QVERIFY(skin->picture("absent.png").isNull());
        QVERIFY(skin->picture("Options.dat").isNull());
    }

    // A null `prepared` means preparePictureRegion is not called. `region` is given in the picture
    // scaled by `scale`, so the doubled row's 200 × 80 area at 20,100 lies in a 320 × 240 image.
    void pictureRegions_data()
    {
        QTest::addColumn<QRect>("prepared");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<int>("scale");
        QTest::newRow("decoded on demand") << QRect() << QRect(10, 50, 100, 40) << 1;
        QTest::newRow("prepared, same area") << QRect(0, 0, 120, 90) << QRect(0, 0, 120, 90) << 1;
        QTest::newRow("prepared, inner part") << QRect(0, 0, 120, 90) << QRect(70, 55, 40, 30) << 1;
        QTest::newRow("larger than prepared") << QRect(0, 0, 60, 40) << QRect(0, 0, 150, 100) << 1;
        QTest::newRow("prepared beyond the picture")
            << QRect(0, 0, 999, 999) << QRect(0, 0, 160, 120) << 1;
        QTest::newRow("doubled on demand") << QRect() << QRect(20, 100, 200, 80) << 2;
        QTest::newRow("prepared, asked doubled")
            << QRect(0, 0, 120, 90) << QRect(0, 0, 240, 180) << 2;
        QTest::newRow("tripled") << QRect() << QRect(30, 150, 300, 120) << 3;
    }

    void pictureRegions()
    {
        QFETCH(QRect, prepared);
        QFETCH(QRect, region);
        QFETCH(int, scale);
        Skin::SkinData skin = skinWithBackground();
        QCOMPARE(skin.pictureSize("BG.JPG"), QSize(160, 120));
        if (!prepared.isNull())
            skin.preparePictureRegion("BG.JPG", prepared);
        // Taken from a second, freshly loaded skin, so that calling picture() does not touch the
        // skin under test.
        const QImage whole = skinWithBackground().picture("bg.jpg");
        const QImage expected
            = whole.scaled(whole.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .copy(region);
        QVERIFY(sameColours(skin.pictureRegion("BG.JPG", region, scale), expected));
        // A prepared part serves once; the next request decodes again.
        QVERIFY(sameColours(skin.pictureRegion("BG.JPG", region, scale), expected));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QList<Skin::ContainerEntry>>("extra");
        QTest::addColumn<QString>("message");
        const QList<Skin::ContainerEntry> none;
        const QByteArray global = "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\n\r\n";
        QTest::newRow("bad colour")
            << global + "[A]\r\nSTATES=1\r\nCOLOR=red\r\n"
            << none << "section [A], key COLOR, line 6: \"red\" is not a colour number";
        QTest::newRow("bad borders mask")
            << global + "[A]\r\nBORDERSMASK=^1^2\r\n"
            << none << "section [A], key BORDERSMASK, line 5: borders mask \"^1^2\" has 2 fields";
        QTest::newRow("bad hot gradient")
            << global + "[A]\r\nHOTGRADIENTDATA=1;2;3\r\n"
            << none << "section [A], key HOTGRADIENTDATA, line 5: gradient";
        QTest::newRow("bad boolean") << global + "[A]\r\nFADINGENABLED=maybe\r\n"
                                     << none << "key FADINGENABLED, line 5";
        QTest::newRow("zero states") << global + "[A]\r\nSTATES=0\r\n"
                                     << none << "section [A], key STATES, line 5: 0 states";
        QTest::newRow("bad skin colour") << QByteArray("[GLOBALINFO]\r\nCOLOR=x\r\n") << none
                                         << "section [GLOBALINFO], key COLOR, line 2";
        QTest::newRow("no GLOBALINFO first")
            << "[A]\r\n" + global << none << "the first section is not [GLOBALINFO]";
        QTest::newRow("broken options file") << global
                + "[A\r\n" << none << "Options.dat: line 4: malformed section head";
        QTest::newRow("no master bitmap")
            << QByteArray("[GLOBALINFO]\r\nMASTERBITMAP=MISSING.BMP\r\n") << none
            << "master bitmap \"MISSING.BMP\" is not in the container";
        QTest::newRow("master bitmap not a picture")
            << QByteArray("[GLOBALINFO]\r\nMASTERBITMAP=EX.PNG\r\n") << none
            << "master bitmap \"EX.PNG\": not a BMP, JPEG or PNG picture";
        // Three states split width 30 into 10, and the mask halves height 20 to 10, giving a 10 ×
        // 10 state picture; left plus right, 6 + 6 = 12, exceeds its 10.
        QTest::newRow("borders wider than the state picture")
            << global + "[A]\r\nBORDERSMASK=^0000^0000^0030^0020^0006^0001^0006^0001^3^1^5^1\r\n"
            << none
            << "section [A], key BORDERSMASK, line 5: borders 6,1,6,1 do not fit the 10 × 10 "
               "state picture";
        // One state without a mask leaves the whole 3000 × 20 picture, and borders of 1000000 on
        // each side still far exceed it.
        QTest::newRow("borders of a million")
            << global + "[A]\r\nBORDERSMASK=^0^0^3000^20^1000000^0^1000000^0^1^0^1^1\r\n"
            << none
            << "section [A], key BORDERSMASK, line 5: borders 1000000,0,1000000,0 do not fit the "
               "3000 × 20 state picture";
        // One state with a mask halves height 20 to 10, and top plus bottom, 6 + 5 = 11, exceeds
        // it.
        QTest::newRow("borders taller than the state picture with its mask")
            << global + "[A]\r\nBORDERSMASK=^0^0^10^20^0^6^0^5^1^1^5^1\r\n"
            << none << "borders 0,6,0,5 do not fit the 10 × 10 state picture";
        // Names from the file are shown as they are, never read as placeholders.
        QTest::newRow("percent signs in a section name")
            << global + "[%1%3\xB9]\r\nCOLOR=red\r\n"
            << none << QString::fromLatin1("section [%1%3\xB9], key COLOR, line 5: \"red\"");
        QTest::newRow("more than 4096 sections") << global + [] {
            QByteArray sections;
            for (int i = 0; i < 4096; ++i)
                sections += "[S" + QByteArray::number(i) + "]\r\n";
            return sections;
        }() << none << "Options.dat: line 4099: more than the 4096 sections a skin may have";
        // Each header claims 4096 × 4096 = 16777216 pixels while holding none, so the count comes
        // from the header. The 40 × 20 master adds 800, so P2 brings the total to 33555232, which
        // is 800 past 33554432.
        QTest::newRow("pictures beyond the skin's pixels")
            << global
            << QList<Skin::ContainerEntry> { { "P1.png", pngHeader(4096) },
                   { "P2.png", pngHeader(4096) } }
            << "entry 'P2.png' (4096 × 4096) brings the skin's pictures to 33555232 pixels, more "
               "than the 33554432 a skin may hold";
    }

    void malformed()
    {
        QFETCH(QByteArray, options);
        QFETCH(QList<Skin::ContainerEntry>, extra);
        QFETCH(QString, message);
        const auto skin = skinWithOptions(options, extra);
        QVERIFY(!skin.ok());
        QVERIFY2(skin.error().contains(message), qPrintable(skin.error()));
    }
};

QTEST_MAIN(tst_SkinData)
#include "tst_skindata.moc"
