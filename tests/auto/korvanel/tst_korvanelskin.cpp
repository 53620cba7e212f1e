/*
 * Checks the embedded Korvanel skin from several sides. It covers the packed container's entries
 * and their picture formats, the headers of the master bitmap and the background JPEG, and the
 * options file's section order and key values. It also checks the model SkinData builds from them
 * and properties of the art, such as state brightness and glow shape. The two helpers parse the
 * embedded bytes afresh on every call, once as a raw container and once as full skin data; a parse
 * error ends the whole run through qFatal instead of failing one test. The last test runs the
 * generator twice and requires both outputs to equal the embedded entries byte for byte.
 */
#include "skin/korvanel/korvanelskin.h"

#include "skin/jpegcodec.h"
#include "skin/optionsfile.h"
#include "skin/packedcontainer.h"
#include "skin/picturedecoder.h"
#include "skin/skindata.h"
#include "skin/statepicture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class tst_KorvanelSkin : public QObject
{
    Q_OBJECT

private:
    Skin::PackedContainer container() const
    {
        auto read = Skin::readPackedContainer(Skin::korvanelSkin());
        if (!read)
            qFatal("%s", qPrintable(read.error()));
        return *read;
    }
    Skin::SkinData skin() const
    {
        auto read = Skin::SkinData::fromContainerBytes(Skin::korvanelSkin());
        if (!read)
            qFatal("%s", qPrintable(read.error()));
        return *read;
    }

private Q_SLOTS:
    void entries_data();
    void entries();
    void masterBitmapHeader();
    void backgroundIsBaselineJfif();
    void sectionNamesInFileOrder();
    void globalInfo_data();
    void globalInfo();
    void namedSectionValues_data();
    void namedSectionValues();
    void sectionModel();
    void tabStatesDiffer_data();
    void tabStatesDiffer();
    void formLetsPatternThrough();
    void glowsAreSoftHalos_data();
    void glowsAreSoftHalos();
    void generatorIsDeterministic();
};

void tst_KorvanelSkin::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    // Rows cover indexes 1 to 8. Index 0 is checked as Options.dat in entries(), so with nine
    // entries none goes untested.
    QTest::newRow("master") << 1 << QByteArray("Master copy.bmp") << QSize(600, 320) << false;
    QTest::newRow("ex") << 2 << QByteArray("Ex.png") << QSize(126, 58) << true;
    QTest::newRow("glow close alone") << 3 << QByteArray("GlowCAlone.png") << QSize(63, 38) << true;
    QTest::newRow("glow close") << 4 << QByteArray("GlowClose.png") << QSize(63, 38) << true;
    QTest::newRow("glow max") << 5 << QByteArray("GlowMax.png") << QSize(46, 38) << true;
    QTest::newRow("glow min") << 6 << QByteArray("GlowMin.png") << QSize(46, 38) << true;
    QTest::newRow("glow norm") << 7 << QByteArray("GlowNorm.png") << QSize(46, 38) << true;
    QTest::newRow("background") << 8 << QByteArray("bg.jpg") << QSize(1920, 1080) << false;
}

void tst_KorvanelSkin::entries()
{
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const Skin::PackedContainer packed = container();
    // Every row repeats the container-wide checks: nine entries, with the options file first and
    // optionsIndex pointing at it.
    QCOMPARE(packed.entries().size(), 9);
    QCOMPARE(packed.entries().at(0).name, QByteArray("Options.dat"));
    QCOMPARE(packed.optionsIndex(), 0);
    const Skin::ContainerEntry &entry = packed.entries().at(index);
    QCOMPARE(entry.name, name);
    // decodePicture gets only the bytes, so the format is judged by content, not by the name. For
    // .png names the PNG signature is also checked directly.
    const auto picture = Skin::decodePicture(entry.data);
    QVERIFY2(picture.ok(), qPrintable(picture.error()));
    QCOMPARE(picture->size(), size);
    QCOMPARE(picture->hasAlphaChannel(), alpha);
    if (name.endsWith(".png"))
        QVERIFY(entry.data.startsWith("\x89PNG"));
}

void tst_KorvanelSkin::masterBitmapHeader()
{
    // A BMP starts with a 14-byte file header, whose field at offset 10 gives where the pixel data
    // begins. The information header follows at offset 14.
    const QByteArray bmp = container().entries().at(1).data;
    QVERIFY(bmp.startsWith("BM"));
    const auto u16 = [&bmp](int at) { return qFromLittleEndian<quint16>(bmp.constData() + at); };
    const auto u32 = [&bmp](int at) { return qFromLittleEndian<quint32>(bmp.constData() + at); };
    QCOMPARE(u32(14), 12u); // the OS/2 information header
    // In the 12-byte header, width and height are 16-bit values at offsets 18 and 20. The bit
    // count is at 24, after the planes field.
    QCOMPARE(u16(18), quint16(600));
    QCOMPARE(u16(20), quint16(320));
    QCOMPARE(u16(24), quint16(24));
    // At 24 bits, a 600-pixel row is 1800 bytes, already a multiple of 4, so rows need no padding.
    // The pixels therefore take 1800 × 320 = 576000 bytes after the data offset.
    QVERIFY(qsizetype(u32(10)) + 600 * 3 * 320 <= bmp.size());
}

void tst_KorvanelSkin::backgroundIsBaselineJfif()
{
    const QByteArray jpeg = container().entries().at(8).data;
    // FF D8 opens the JPEG and FF E0 starts the APP0 segment. After its two length bytes, offsets
    // 6 to 10 hold the JFIF identifier with its terminating zero, and then come the version bytes
    // for 1.01.
    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF\xE0"));
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(jpeg.at(11), char(1));
    QCOMPARE(jpeg.at(12), char(1));
    // FF C0 is the baseline start-of-frame marker and FF C2 the progressive one. The file must
    // contain the first and not the second.
    QVERIFY(jpeg.contains("\xFF\xC0"));
    QVERIFY(!jpeg.contains("\xFF\xC2"));
    // A blue field: blue clearly outweighs red on average.
    const auto image = Skin::decodeJpeg(jpeg);
    QVERIFY(image.ok());
    qint64 red = 0;
    qint64 blue = 0;
    // Sampling every 20th pixel in both directions takes 96 × 54 = 5184 pixels of the 1920 × 1080
    // image.
    for (int y = 0; y < image->height(); y += 20) {
        for (int x = 0; x < image->width(); x += 20) {
            red += qRed(image->pixel(x, y));
            blue += qBlue(image->pixel(x, y));
        }
    }
    QVERIFY2(blue > 3 * red, qPrintable(QStringLiteral("red %1 blue %2").arg(red).arg(blue)));
}

void tst_KorvanelSkin::sectionNamesInFileOrder()
{
    const QList<QByteArray> expected = {
        "DRAGBAR",
        "MENULINE",
        "DIVIDER",
        "FORMTITLE",
        "TABTOP",
        "BAR",
        "WEBBUTTON",
        "CHECKBOX",
        "RADIOBUTTON",
        "EXTRALINE",
        "GRIPH",
        "GROUPBOX",
        "TRACKBAR",
        "DIVIDERV",
        "PROGRESSH",
        "MAINMENU",
        "SCROLLBAR1H",
        "PANEL_LOW",
        "GAUGE",
        "TOOLBUTTON",
        "SPLITTER",
        "SCROLLBAR2H",
        "ICOLINE",
        "SCROLLSLIDERH",
        "SCROLLBTNRIGHT",
        "SCROLLBTNLEFT",
        "PAGECONTROL",
        "SCROLLSLIDERV",
        "PAGECONTROLBOTTOM",
        "PAGECONTROLLEFT",
        "PAGECONTROLRIGHT",
        "COLHEADER",
        "STATUSBAR",
        "TABLEFT",
        "TABRIGHT",
        "TABBOTTOM",
        "BUTTON_HUGE",
        "SPEEDBUTTON_SMALL",
        "SPEEDBUTTON",
        "BUTTON",
        "UPDOWNBTN",
        "PROGRESSV",
        "SELECTION",
        "BUTTON_BIG",
        "EDIT",
        "HINT",
        "MENUBTN",
        "MENUCAPTION",
        "RIBBONPAGE",
        "RIBBONTAB",
        "TB_BTN",
        "TB_MENUBTN",
        "DIALOG",
        "FORM",
        "BARPANEL",
        "BARTITLE",
        "COMBOBOX",
        "ALPHAEDIT",
        "ALPHACOMBOBOX",
        "PANEL_HEADER",
        "HEADER_TOP",
        "HEADER_MIDDLE",
        "HEADER_BOTTOM",
        "PANEL",
        "BUTTON_GREEN",
        "BUTTON_RED",
        "PAGEL",
        "TABL",
        "SCROLLBAR1V",
        "SCROLLBAR2V",
        "SCROLLBTNBOTTOM",
        "SCROLLBTNTOP",
        "TABR",
        "TOOLBAR",
        "MENUITEM",
    };
    const auto options = Skin::parseOptionsFile(container().options());
    QVERIFY(options.ok());
    QList<QByteArray> names;
    for (const Skin::OptionsSection &section : options->sections)
        names.append(section.name);
    // GLOBALINFO comes first and is removed before comparing, leaving the 75 named sections.
    // sectionModel expects SkinData to hold the same count.
    QCOMPARE(names.takeFirst(), QByteArray("GLOBALINFO"));
    QCOMPARE(names, expected);
    // Stored with CRLF line ends throughout.
    const QByteArray text = container().options();
    // Equal counts mean every line feed is preceded by a carriage return, so there are no bare LF
    // line ends.
    QCOMPARE(text.count("\r\n"), text.count('\n'));
}

void tst_KorvanelSkin::globalInfo_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("version") << QByteArray("VERSION") << QByteArray("8.00");
    // DESCRIPTION is present with an empty value. find returns a non-null key for it, unlike for
    // an absent key.
    QTest::newRow("description") << QByteArray("DESCRIPTION") << QByteArray("");
    QTest::newRow("suid") << QByteArray("SUID") << QByteArray("10");
    QTest::newRow("master") << QByteArray("MASTERBITMAP") << QByteArray("MASTER COPY.BMP");
    QTest::newRow("color") << QByteArray("COLOR") << QByteArray("9663761");
    QTest::newRow("hot color") << QByteArray("HOTCOLOR") << QByteArray("16776144");
    QTest::newRow("border color") << QByteArray("BORDERCOLOR") << QByteArray("13083999");
    QTest::newRow("shadow color") << QByteArray("SHADOW1COLOR") << QByteArray("5386787");
    QTest::newRow("tc top") << QByteArray("TCTOP") << QByteArray("33023");
    QTest::newRow("tc bottom") << QByteArray("TCBOTTOM") << QByteArray("65535");
    QTest::newRow("tc left") << QByteArray("TCLEFT") << QByteArray("16775367");
    QTest::newRow("bi space") << QByteArray("BISPACE") << QByteArray("-1");
    QTest::newRow("bi valign") << QByteArray("BIVALIGN") << QByteArray("1");
    QTest::newRow("close glow") << QByteArray("BICONCLOSEGLOW") << QByteArray("1");
    QTest::newRow("min glow margin") << QByteArray("BICONMINGLOWMARGIN") << QByteArray("10");
}

void tst_KorvanelSkin::globalInfo()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const Skin::SkinData data = skin();
    const Skin::OptionsKey *found = data.globalInfo().find(key);
    QVERIFY2(found, key.constData());
    QCOMPARE(found->value, value);
    // AUTHOR is only required to be non-empty; its text is not fixed here.
    QVERIFY(!data.globalInfo().value("AUTHOR").isEmpty());
}

void tst_KorvanelSkin::namedSectionValues_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value"); // empty: the key must be absent
    // Rows are named "SECTION KEY". A present key with an empty value cannot be expressed in this
    // table; globalInfo's DESCRIPTION row covers that case.
    const auto row = [](const char *section, const char *key, const char *value) {
        QTest::addRow("%s %s", section, key)
            << QByteArray(section) << QByteArray(key) << QByteArray(value);
    };
    row("FORM", "COLOR", "6769665");
    row("FORM", "HOTFONTCOLOR", "16775367");
    row("FORM", "PATTERN", "BG.JPG");
    row("FORM", "HOTIMAGEPERCENT", "100");
    row("FORM", "BORDERSMASK", "^0249^0010^0252^0013^0001^0001^0001^0001^1^0^1^1");
    row("FORM", "HOTTRANSPARENCY", "");
    row("TOOLBAR", "TRANSPARENCY", "50");
    row("TOOLBAR", "GRADIENTDATA",
        "16777088;10196557;43;0;0;10196557;9666629;1;0;0;9666629;16776960;53;0;0;16776960;"
        "16776960;0;0;0");
    row("TOOLBUTTON", "BORDERSMASK", "^0382^0128^0427^0158^0002^0000^0002^0000^3^1^5^1");
    row("TOOLBUTTON", "HOTTRANSPARENCY", "80");
    row("TOOLBUTTON", "FADINGITERATIONS", "10");
    row("CHECKBOX", "HOTTRANSPARENCY", "100");
    row("CHECKBOX", "FADINGITERATIONS", "20");
    row("CHECKBOX", "BORDERSMASK", "");
    row("CHECKBOX", "COLOR", "");
    row("BARPANEL", "COLOR", "16768685");
    row("BARPANEL", "HOTTRANSPARENCY", "0");
    row("HEADER_TOP", "BORDERSMASK", "^0310^0176^0322^0252^0006^0016^0005^0002^1^1^5^1");
    row("HEADER_BOTTOM", "HOTCOLOR", "15836762");
    row("EDIT", "TRANSPARENCY", "");
    row("SPEEDBUTTON_SMALL", "BORDERSMASK", "^0428^0128^0473^0158^0007^0007^0007^0007^3^1^7^1");
    row("BUTTON", "HOTTRANSPARENCY", "57");
    row("BUTTON_GREEN", "BORDERSMASK", "^0304^0000^0547^0062^0040^0023^0040^0007^3^1^5^1");
    row("BUTTON_RED", "FONTCOLOR", "16777215");
    row("PAGEL", "BORDERSMASK", "^0255^0053^0279^0101^0011^0010^0012^0013^1^1^5^1");
    row("TABL", "BORDERSMASK", "^0403^0159^0475^0207^0011^0009^0012^0014^3^1^5^1");
    row("TABR", "STATES", "3");
    row("PROGRESSH", "LRGN", "^0034^0040^0051^0057^0008^0008^0008^0008^1^0^5^1");
    row("PROGRESSH", "PATTERN", "N/A");
    row("ICOLINE", "BORDERSMASK", "^0015^0042^0022^0044^0000^0000^0001^0000^1^1^1^1");
}

void tst_KorvanelSkin::namedSectionValues()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    const Skin::SkinData data = skin();
    const int index = data.indexOf(section);
    QVERIFY(index >= 0);
    const Skin::OptionsKey *found = data.section(index).options.find(key);
    if (value.isEmpty()) {
        // On failure, the message shows the value that was found for a key expected to be absent.
        QVERIFY2(!found, found ? found->value.constData() : "");
    } else {
        QVERIFY(found);
        QCOMPARE(found->value, value);
    }
}

void tst_KorvanelSkin::sectionModel()
{
    const Skin::SkinData data = skin();
    // 75 matches the named sections listed in sectionNamesInFileOrder, without GLOBALINFO.
    QCOMPARE(data.sections().size(), 75);
    QCOMPARE(data.tabBottomIndex(), data.indexOf("TABBOTTOM"));
    // Section lookup is case-sensitive: "tabl" misses even though TABL exists.
    QCOMPARE(data.indexOf("tabl"), -1);
    const Skin::SkinSection &toolbutton = data.section(data.indexOf("TOOLBUTTON"));
    QCOMPARE(toolbutton.look(0).transparency, 100);
    // look(1) carries the 80 of TOOLBUTTON's HOTTRANSPARENCY row above, while look(0) is expected
    // at 100.
    QCOMPARE(toolbutton.look(1).transparency, 80);
    QVERIFY(toolbutton.fadingEnabled);
    const Skin::SkinSection &form = data.section(data.indexOf("FORM"));
    QCOMPARE(form.look(0).color, qRgb(0x01, 0x4C, 0x67));
    QCOMPARE(form.look(0).fontColor, qRgb(0xC7, 0xF8, 0xFF));
    // FORM's pattern must resolve to a picture in the skin, even though its PATTERN key reads
    // BG.JPG and the only JPEG entry is named bg.jpg.
    QVERIFY(!data.picture(form.look(0).pattern).isNull());
}

void tst_KorvanelSkin::tabStatesDiffer_data()
{
    QTest::addColumn<QByteArray>("section");
    for (const char *name : { "TABL", "TABBOTTOM", "TABR" })
        QTest::newRow(name) << QByteArray(name);
}

// Normal, hot and active must read differently: compare the pictures as they are painted.
void tst_KorvanelSkin::tabStatesDiffer()
{
    QFETCH(QByteArray, section);
    const Skin::SkinData data = skin();
    // The dereference assumes each of TABL, TABBOTTOM and TABR has a borders mask. TABR declares
    // STATES 3 in the table above.
    const Skin::BordersMask mask = *data.section(data.indexOf(section)).bordersMask;
    QCOMPARE(mask.stateSize(), QSize(24, 24));
    // Averages grey weighted by alpha over the 24 × 24 = 576 pixels of one state's cut picture, so
    // transparent pixels count as black.
    const auto luminance = [&](int state) {
        const QImage picture = Skin::cutStatePicture(
            data.masterBitmap(), mask.rect, mask.states, mask.masked, state);
        double sum = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                sum += qGray(pixel) * qAlpha(pixel) / 255.0;
            }
        }
        return sum / (24 * 24);
    };
    const double normal = luminance(0);
    const double hot = luminance(1);
    const double active = luminance(2);
    // Each state must be more than 8 grey levels brighter than the one before, in the order
    // normal, hot, active.
    QVERIFY2(hot > normal + 8 && active > hot + 8,
        qPrintable(QStringLiteral("%1 %2 %3").arg(normal).arg(hot).arg(active)));
}

void tst_KorvanelSkin::formLetsPatternThrough()
{
    const Skin::SkinData data = skin();
    const QRect rect = data.section(data.indexOf("FORM")).bordersMask->rect;
    const QImage &master = data.masterBitmap();
    // Alpha is masked off, and the centre of FORM's mask rect must be exactly FF00FF while its
    // top-left corner must differ.
    QCOMPARE(master.pixel(rect.center()) & 0xFFFFFF, 0xFF00FFu);
    QVERIFY((master.pixel(rect.topLeft()) & 0xFFFFFF) != 0xFF00FFu);
}

void tst_KorvanelSkin::glowsAreSoftHalos_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("reddish");
    QTest::newRow("close alone") << QByteArray("GlowCAlone.png") << true;
    QTest::newRow("close") << QByteArray("GlowClose.png") << true;
    QTest::newRow("max") << QByteArray("GlowMax.png") << false;
    QTest::newRow("min") << QByteArray("GlowMin.png") << false;
    QTest::newRow("norm") << QByteArray("GlowNorm.png") << false;
}

void tst_KorvanelSkin::glowsAreSoftHalos()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, reddish);
    // Conversion to ARGB32 makes pixel() return unpremultiplied alpha and colour for the checks
    // below.
    const QImage glow = skin().picture(name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!glow.isNull());
    const QRgb centre = glow.pixel(glow.width() / 2, glow.height() / 2);
    QVERIFY(qAlpha(centre) > 150);
    // Only the two close glows have more red than blue at their centre.
    QCOMPARE(reddish, qRed(centre) > qBlue(centre));
    // Only the top-left and bottom-right corners are checked for near-zero alpha.
    for (const QPoint corner : { QPoint(0, 0), QPoint(glow.width() - 1, glow.height() - 1) })
        QVERIFY(qAlpha(glow.pixel(corner)) < 8);
    // Soft: alpha falls off over several pixels instead of stepping at the button's edge.
    int steps = 0;
    // Along the middle row, counts how many of the first ten one-pixel steps raise alpha. At least
    // 6 rising steps means a gradual ramp, not a single jump.
    for (int x = 0; x < 10; ++x)
        steps += qAlpha(glow.pixel(x + 1, glow.height() / 2))
            > qAlpha(glow.pixel(x, glow.height() / 2));
    QVERIFY(steps >= 6);
}

// The embedded skin is what the generator makes from the committed options file, every time.
void tst_KorvanelSkin::generatorIsDeterministic()
{
    QTemporaryDir first;
    QTemporaryDir second;
    for (const QTemporaryDir *dir : { &first, &second }) {
        QProcess art;
        // KORVANEL_ART and KORVANEL_OPTIONS are string macros naming the generator and its options
        // file. Each run writes into its own temporary directory and gets two minutes to exit with
        // code 0.
        art.start(QStringLiteral(KORVANEL_ART), { QStringLiteral(KORVANEL_OPTIONS), dir->path() });
        QVERIFY(art.waitForFinished(120000));
        QCOMPARE(art.exitCode(), 0);
    }
    const Skin::PackedContainer packed = container();
    // Only files named by container entries are compared, so any extra output files are ignored.
    // Each compared file must be identical across both runs and equal to the embedded bytes.
    for (const Skin::ContainerEntry &entry : packed.entries()) {
        const QString name = QString::fromLatin1(entry.name);
        QFile a(QDir(first.path()).filePath(name));
        QFile b(QDir(second.path()).filePath(name));
        // A file that was not written fails to open, which fails the test.
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        QVERIFY2(bytes == b.readAll(), qPrintable(name));
        QVERIFY2(bytes == entry.data, qPrintable(name));
    }
}

QTEST_MAIN(tst_KorvanelSkin)
#include "tst_korvanelskin.moc"
