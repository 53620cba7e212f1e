/*
 * Tests SectionPainter, which draws a skin section in a given state into a destination image over
 * an optional parent background. One SkinData is read in initTestCase and shared; other tests
 * build their own skins by appending sections to the options text and swapping the master bitmap,
 * then compare painted pixels with the colours the test skin's pictures hold. Rows cover
 * stretching with corners of fixed size on dense screens, transparency that shows the parent,
 * fills and patterns, failure text that repeats from cached layers, part pictures named by keys,
 * and which layers the painter keeps. Tolerances allow for JPEG and blending rounding.
 */
#include "skin/jpegcodec.h"
#include "skin/sectionpainter.h"
#include "skin/skindata.h"
#include "testskin.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

namespace {

// Opaque white, used as the parent colour the painted sections must show through.
constexpr QRgb white = 0xFFFFFFFF;

// Entry 0 is the options text and gets extra appended; entry 1 is replaced by master; the
// container is written and then parsed by fromContainerBytes, whose result is returned.
Skin::Result<Skin::SkinData> skinWith(const QByteArray &master, const QByteArray &extra = {})
{
    QList<Skin::ContainerEntry> entries = TestSkin::entries();
    entries[0].data += extra;
    entries[1].data = master;
    return Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value());
}

// BOX in every state, as a control would show it.
QList<QImage> boxStates(const Skin::SkinData &skin)
{
    QList<QImage> pictures;
    Skin::SectionPainter painter(skin);
    // States 0 to 2, each into a fresh 40 × 30 image with no parent, so renderings of two skins
    // can be compared one by one.
    for (int state = 0; state < 3; ++state) {
        QImage dest(40, 30, QImage::Format_ARGB32_Premultiplied);
        painter.paint(skin.indexOf("BOX"), state, dest, dest.rect(), {});
        pictures.append(dest);
    }
    return pictures;
}

// Red rises by 4 per column and green by 4 per row, so in a 64 × 64 area each pixel has its own
// colour and a copy from a wrong offset cannot match.
QImage ground(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4 % 256, y * 4 % 256, 77));
    }
    return image;
}

} // namespace

class tst_SectionPainter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        auto skin = Skin::SkinData::fromContainerBytes(TestSkin::container());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        // Every test that reads m_skin shares this one parse.
        m_skin = std::make_unique<Skin::SkinData>(std::move(skin).value());
    }

    void ninesliceAndStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QRgb>("body");
        QTest::newRow("normal, stretched") << 0 << QSize(40, 30) << 1 << TestSkin::red;
        QTest::newRow("hot") << 1 << QSize(40, 30) << 1 << TestSkin::green;
        QTest::newRow("active") << 2 << QSize(40, 30) << 1 << TestSkin::blue;
        // A state past the section's pictures shows its last one, the blue active picture.
        QTest::newRow("state beyond the pictures") << 5 << QSize(40, 30) << 1 << TestSkin::blue;
        QTest::newRow("natural size") << 0 << QSize(10, 10) << 1 << TestSkin::red;
        QTest::newRow("dense screen, stretched") << 0 << QSize(40, 30) << 2 << TestSkin::red;
        QTest::newRow("dense screen, natural size") << 1 << QSize(10, 10) << 2 << TestSkin::green;
        // 17 × 13 at ratio 3 checks odd sizes against the fixed corners.
        QTest::newRow("triple density") << 2 << QSize(17, 13) << 3 << TestSkin::blue;
    }

    // On a dense screen every device pixel of a picture's pixel has its colour: borders are
    // repeated, not blurred.
    void ninesliceAndStates()
    {
        QFETCH(int, state);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        QFETCH(QRgb, body);
        // The image holds size × ratio device pixels, and the device pixel ratio lets paint take
        // the target in logical pixels.
        QImage dest(size * ratio, QImage::Format_ARGB32_Premultiplied);
        dest.setDevicePixelRatio(ratio);
        QImage background(size, QImage::Format_ARGB32_Premultiplied);
        background.fill(white);
        Skin::SectionPainter painter(*m_skin);
        painter.paint(m_skin->indexOf("BOX"), state, dest, QRect(QPoint(), size),
            Skin::ParentBackground::at(&background, 0, 0));

        // Gives a logical pixel's colour name, or "mixed" when its ratio × ratio device pixels
        // differ, which would mean blurring.
        const auto colourAt = [&](QPoint p) {
            const QRgb first = dest.pixel(p * ratio);
            for (int y = 0; y < ratio; ++y) {
                for (int x = 0; x < ratio; ++x) {
                    if (dest.pixel(p * ratio + QPoint(x, y)) != first)
                        return QStringLiteral("mixed");
                }
            }
            return QColor(first).name();
        };
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        // The mask hides the picture's top-left pixel: the parent shows there.
        QCOMPARE(colourAt({ 0, 0 }), QColor(white).name());
        // Corners keep their 2 px size whatever the destination's size.
        for (const QPoint p : { QPoint(1, 0), QPoint(1, 1), QPoint(right, 0), QPoint(right - 1, 1),
                 QPoint(0, bottom), QPoint(right, bottom), QPoint(right - 1, bottom - 1) })
            QCOMPARE(colourAt(p), QColor(TestSkin::yellow).name());
        // Inside the 2-pixel corners the state's body colour must show at the near edge, the
        // middle and the far edge.
        QCOMPARE(colourAt({ 2, 2 }), QColor(body).name());
        QCOMPARE(colourAt({ size.width() / 2, size.height() / 2 }), QColor(body).name());
        QCOMPARE(colourAt({ right - 2, bottom - 2 }), QColor(body).name());
    }

    void transparentSectionShowsTheParent_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("parentRatio");
        QTest::newRow("normal") << 0 << QPoint(5, 7) << 1;
        QTest::newRow("hot") << 1 << QPoint(0, 0) << 1;
        QTest::newRow("active") << 2 << QPoint(30, 2) << 1;
        // The window's picture on a dense screen: offsets stay in 96-dpi pixels.
        QTest::newRow("parent at twice the density") << 0 << QPoint(30, 2) << 2;
    }

    void transparentSectionShowsTheParent()
    {
        QFETCH(int, state);
        QFETCH(QPoint, offset);
        QFETCH(int, parentRatio);
        const QImage ground = ::ground({ 64, 48 });
        // At ratio 2 each ground pixel becomes a 2 × 2 block, so the logical content stays the
        // same.
        QImage parent = ground.scaled(ground.size() * parentRatio);
        parent.setDevicePixelRatio(parentRatio);
        QImage dest(20, 12, QImage::Format_ARGB32_Premultiplied);
        dest.fill(Qt::black);
        Skin::SectionPainter painter(*m_skin);
        // Leaves a black frame around the 15 × 9 target.
        const QRect target(3, 2, 15, 9);
        painter.paint(m_skin->indexOf("GHOST"), state, dest, target,
            Skin::ParentBackground::at(&parent, offset.x(), offset.y()));
        // The target must show the parent's pixels from offset onward exactly, in logical pixels,
        // while pixels outside it stay black.
        QCOMPARE(dest.copy(target), ground.copy(QRect(offset, target.size())));
        QCOMPARE(dest.pixel(0, 0), 0xFF000000);
        // GHOST draws nothing of its own in these states, so isInvisible must report it.
        QVERIFY(painter.isInvisible(m_skin->indexOf("GHOST"), state));
    }

    void backgroundOutsideTheSourceUsesTheFillColour()
    {
        // At offset 6,6 destination pixel 0,0 reads parent pixel 6,6, while pixel 7,7 would need
        // parent pixel 13,13, outside the 10 × 10 parent, so the fill colour shows there.
        const QImage parent = ground({ 10, 10 });
        QImage dest(8, 8, QImage::Format_ARGB32_Premultiplied);
        Skin::SectionPainter painter(*m_skin);
        painter.paint(m_skin->indexOf("GHOST"), 0, dest, dest.rect(),
            Skin::ParentBackground::at(&parent, 6, 6));
        QCOMPARE(dest.pixel(0, 0), parent.pixel(6, 6));
        QCOMPARE(dest.pixel(7, 7), 0xFFFF00FF);
        // With no parent at all every pixel gets the fill colour.
        painter.paint(m_skin->indexOf("GHOST"), 0, dest, dest.rect(), {});
        QCOMPARE(dest.pixel(3, 3), 0xFFFF00FF);
    }

    void fills_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("filling");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("half transparent blue over white")
            << QByteArray("HALF") << true << QPoint(4, 4) << qRgb(128, 128, 255);
        QTest::newRow("filling off leaves the parent")
            << QByteArray("HALF") << false << QPoint(4, 4) << white;
        QTest::newRow("gradient top group")
            << QByteArray("GRAD") << true << QPoint(4, 2) << qRgb(255, 0, 0);
        QTest::newRow("gradient last group takes the rest")
            << QByteArray("GRAD") << true << QPoint(4, 29) << qRgb(0, 0, 255);
        QTest::newRow("pattern at natural size")
            << QByteArray("PATTERNED") << true << QPoint(0, 0) << TestSkin::yellow;
        QTest::newRow("pattern body")
            << QByteArray("PATTERNED") << true << QPoint(14, 4) << TestSkin::green;
        QTest::newRow("pattern tiles")
            << QByteArray("PATTERNED") << true << QPoint(54, 4) << TestSkin::green;
        // The mask opens this corner, so the fill must stay out of it and the white parent shows.
        QTest::newRow("fill keeps out of a corner the mask opens")
            << QByteArray("FACED") << true << QPoint(0, 0) << white;
        QTest::newRow("picture over its fill")
            << QByteArray("FACED") << true << QPoint(30, 15) << TestSkin::red;
    }

    void fills()
    {
        QFETCH(QByteArray, section);
        QFETCH(bool, filling);
        QFETCH(QPoint, at);
        QFETCH(QRgb, expected);
        QImage background(60, 30, QImage::Format_ARGB32_Premultiplied);
        background.fill(white);
        // The results are read without alpha and compared within 2 per channel.
        QImage dest(background.size(), QImage::Format_RGB32);
        Skin::SectionPainter painter(*m_skin);
        painter.paint(m_skin->indexOf(section), 0, dest, dest.rect(),
            Skin::ParentBackground::at(&background, 0, 0), filling);
        const QRgb got = dest.pixel(at);
        QVERIFY2(qAbs(qRed(got) - qRed(expected)) <= 2 && qAbs(qGreen(got) - qGreen(expected)) <= 2
                && qAbs(qBlue(got) - qBlue(expected)) <= 2,
            qPrintable(QColor(got).name()));
    }

    void degenerateRequestsDrawNothingHarmful()
    {
        QImage dest(8, 8, QImage::Format_ARGB32_Premultiplied);
        dest.fill(Qt::black);
        Skin::SectionPainter painter(*m_skin);
        const auto background = Skin::ParentBackground::at(&dest, 0, 0);
        // -1 and 99 name no section; together with the two BOX paints below, none may change pixel
        // 0,0.
        painter.paint(-1, 0, dest, dest.rect(), background);
        painter.paint(99, 0, dest, dest.rect(), background);
        painter.paint(m_skin->indexOf("BOX"), 0, dest, QRect(6, 6, 50, 50), background);
        painter.paint(m_skin->indexOf("BOX"), 0, dest, QRect(1, 1, 3, 3), background);
        QCOMPARE(dest.pixel(0, 0), 0xFF000000);
        // A layer with zero width is null.
        QVERIFY(painter.layer(m_skin->indexOf("BOX"), 0, QSize(0, 5)).isNull());
        // Painting a picture over itself reads the picture as it was.
        painter.paint(m_skin->indexOf("GHOST"), 0, dest, QRect(2, 0, 6, 8),
            Skin::ParentBackground::at(&dest, 0, 0));
        QCOMPARE(dest.pixel(2, 0), 0xFF000000);
    }

    void largePatternShowsItsTopLeftPart_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::newRow("decoded for the layer") << false;
        QTest::newRow("decoded ahead") << true;
    }

    void largePatternShowsItsTopLeftPart()
    {
        QFETCH(bool, prepared);
        // 120 × 90 photo, dark cyan with a 30 × 20 yellow block at 20,10, larger than the 70 × 50
        // layer asked for.
        QImage photo(120, 90, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        QPainter(&photo).fillRect(20, 10, 30, 20, Qt::yellow);
        QList<Skin::ContainerEntry> entries = TestSkin::entries();
        // Adds a WINDOW section whose pattern is the photo at 100 percent.
        entries[0].data
            += "\r\n[WINDOW]\r\nTRANSPARENCY=0\r\nPATTERN=PHOTO.JPG\r\nIMAGEPERCENT=100\r\n";
        // Stored in lower case while the options name it in upper case, so the lookup must ignore
        // case.
        entries.append({ "photo.jpg", Skin::encodeJpeg(photo, 95).value() });
        auto skin = Skin::SkinData::fromContainerBytes(Skin::writePackedContainer(entries).value());
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        // Decodes the photo's top-left 100 × 80 ahead; the layer must look the same either way.
        if (prepared)
            skin.value().preparePictureRegion("PHOTO.JPG", QRect(0, 0, 100, 80));

        Skin::SectionPainter painter(*skin);
        const QImage layer = painter.layer(skin->indexOf("WINDOW"), 0, QSize(70, 50));
        QCOMPARE(layer.size(), QSize(70, 50));
        // Each point must match the photo at the same coordinates, so the pattern is neither
        // scaled nor moved, and must be opaque.
        for (const QPoint p : { QPoint(5, 5), QPoint(30, 20), QPoint(60, 40) }) {
            const QRgb got = layer.pixel(p);
            const QRgb want = photo.pixel(p);
            QVERIFY2(qAbs(qRed(got) - qRed(want)) < 16 && qAbs(qGreen(got) - qGreen(want)) < 16
                    && qAbs(qBlue(got) - qBlue(want)) < 16 && qAlpha(got) == 255,
                qPrintable(
                    QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(QColor(got).name())));
        }
    }

    // The painter reads the master's pixels as 32-bit words; a master stored with fewer bits per
    // pixel must come out of the decoder widened, never be read past its end.
    void masterInAnyPixelFormat_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("8-bit grey") << QImage::Format_Grayscale8;
        QTest::newRow("16-bit grey") << QImage::Format_Grayscale16;
        QTest::newRow("palette") << QImage::Format_Indexed8;
        QTest::newRow("1-bit") << QImage::Format_Mono;
        QTest::newRow("16-bit RGB") << QImage::Format_RGBX64;
        QTest::newRow("RGB with alpha") << QImage::Format_ARGB32;
    }

    void masterInAnyPixelFormat()
    {
        QFETCH(QImage::Format, format);
        // The same pixels in both files: what the format can hold of the test master.
        const QImage stored = TestSkin::masterBitmap().convertToFormat(format, Qt::ThresholdDither);
        // Those pixels widened to RGB32, the form both skins should hold as master.
        const QImage content = stored.convertToFormat(QImage::Format_RGB32);
        const auto fromPng = skinWith(TestSkin::png(stored));
        QVERIFY2(fromPng.ok(), qPrintable(fromPng.error()));
        // A PNG master in any format must decode to RGB32 with the same pixels.
        QCOMPARE(fromPng->masterBitmap().format(), QImage::Format_RGB32);
        QCOMPARE(fromPng->masterBitmap(), content);
        const auto fromBmp = skinWith(Skin::encodeBmpCore(content));
        QVERIFY2(fromBmp.ok(), qPrintable(fromBmp.error()));
        // The BMP copy of the same pixels must paint every BOX state identically.
        QCOMPARE(boxStates(*fromPng), boxStates(*fromBmp));
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("failure");
        QTest::newRow("all drawn") << QByteArray("BOX") << QString();
        QTest::newRow("nothing asked") << QByteArray("GHOST") << QString();
        QTest::newRow("state pictures outside the master") << QByteArray(
            "OUTSIDE") << "state pictures 30,0 to 50,20 lie outside the 40 × 20 master bitmap";
        QTest::newRow("pattern not in the container")
            << QByteArray("NOPATTERN") << "pattern \"MISSING.PNG\" is not in the container";
        QTest::newRow("pattern that is no picture")
            << QByteArray("BADPATTERN") << "pattern \"EX.PNG\" cannot be decoded";
    }

    void failures()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, failure);
        // OUTSIDE's mask spans 30,0 to 50,20, past the 40 × 20 master; NOPATTERN names a file not
        // in the container; BADPATTERN names EX.PNG, which the row expects cannot be decoded.
        const auto skin = skinWith(Skin::encodeBmpCore(TestSkin::masterBitmap()),
            "\r\n[OUTSIDE]\r\nTRANSPARENCY=100\r\n"
            "BORDERSMASK=^0030^0000^0050^0020^0001^0001^0001^0001^1^1^5^1\r\n"
            "\r\n[NOPATTERN]\r\nTRANSPARENCY=0\r\nPATTERN=MISSING.PNG\r\nIMAGEPERCENT=100\r\n"
            "\r\n[BADPATTERN]\r\nTRANSPARENCY=0\r\nPATTERN=EX.PNG\r\nIMAGEPERCENT=100\r\n");
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        const int index = skin->indexOf(section);
        Skin::SectionPainter painter(*skin);
        QImage dest(12, 12, QImage::Format_ARGB32_Premultiplied);
        // Twice: a cached layer must tell of its failure again.
        for (int round = 0; round < 2; ++round) {
            // Both paint and layer must set failure, empty for sections drawn without problem.
            painter.paint(index, 0, dest, dest.rect(), {});
            QCOMPARE(painter.failure(), failure);
            painter.layer(index, 0, dest.size());
            QCOMPARE(painter.failure(), failure);
        }
        // A target wholly outside the 12 × 12 image draws nothing and leaves failure empty.
        painter.paint(index, 0, dest, QRect(20, 20, 5, 5), {});
        QCOMPARE(painter.failure(), QString());
        painter.paint(-1, 0, dest, dest.rect(), {});
        QCOMPARE(painter.failure(), QStringLiteral("no section -1 in the skin"));
    }

    void partLayers_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QRgb>("body");
        QTest::newRow("normal, stretched")
            << QByteArray("LRGN") << 0 << QSize(40, 12) << 1 << TestSkin::red;
        QTest::newRow("active") << QByteArray("LRGN") << 2 << QSize(40, 12) << 1 << TestSkin::blue;
        QTest::newRow("natural size")
            << QByteArray("LRGN") << 1 << QSize(10, 10) << 1 << TestSkin::green;
        QTest::newRow("dense screen")
            << QByteArray("LRGN") << 0 << QSize(40, 12) << 2 << TestSkin::red;
        QTest::newRow("no such key") << QByteArray("NONE") << 0 << QSize(40, 12) << 1 << QRgb(0);
        QTest::newRow("not a picture") << QByteArray("COLOR") << 0 << QSize(40, 12) << 1 << QRgb(0);
        QTest::newRow("outside the master")
            << QByteArray("WIDE") << 0 << QSize(40, 12) << 1 << QRgb(0);
        QTest::newRow("empty size") << QByteArray("LRGN") << 0 << QSize(0, 12) << 1 << QRgb(0);
    }

    // A section's further "^" picture is cut and sliced as its own state picture is.
    void partLayers()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, state);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        QFETCH(QRgb, body);
        // BAR holds COLOR, which is no picture, and two mask pictures: LRGN inside the master and
        // WIDE running to x 50, past it.
        const auto skin = skinWith(Skin::encodeBmpCore(TestSkin::masterBitmap()),
            "\r\n[BAR]\r\nTRANSPARENCY=100\r\nCOLOR=255\r\n"
            "LRGN=^0000^0000^0030^0020^0002^0002^0002^0002^3^1^5^1\r\n"
            "WIDE=^0000^0000^0050^0020^0002^0002^0002^0002^1^1^0^0\r\n");
        QVERIFY2(skin.ok(), qPrintable(skin.error()));
        Skin::SectionPainter painter(*skin);
        // The result must be size × ratio device pixels, or null when the key, its picture or the
        // size is unusable.
        const QImage part = painter.partLayer(skin->indexOf("BAR"), key, state, size, ratio);
        // Rows with body 0 expect a null image.
        if (body == 0) {
            QVERIFY(part.isNull());
            return;
        }
        QCOMPARE(part.size(), size * ratio);
        // The mask hides the top-left pixel; the corners keep their size, in whole pixels.
        QCOMPARE(qAlpha(part.pixel(ratio - 1, ratio - 1)), 0);
        const QPoint far(part.width() - 1, part.height() - 1);
        // The far corner pixel and the one 2 × ratio - 1 device pixels back both lie in the
        // 2-pixel corner.
        for (const QPoint p : { far, far - QPoint(2 * ratio - 1, 2 * ratio - 1) })
            QCOMPARE(QColor(part.pixel(p)).name(), QColor(TestSkin::yellow).name());
        QCOMPARE(
            QColor(part.pixel(part.width() / 2, part.height() / 2)).name(), QColor(body).name());
    }

    // Layers are cached by size; sides beyond what the key holds must not find a smaller one.
    void wideLayersAreNotConfused()
    {
        Skin::SectionPainter painter(*m_skin);
        const int index = m_skin->indexOf("BOX");
        // 65537 is 2^16 + 1, so a key keeping only 16 bits of a side would take it for 1 and
        // return the 1 × 1 layer.
        QCOMPARE(painter.layer(index, 0, QSize(1, 1)).size(), QSize(1, 1));
        QCOMPARE(painter.layer(index, 0, QSize(65537, 1)).size(), QSize(65537, 1));
        QCOMPARE(painter.layer(index, 0, QSize(1, 65537)).size(), QSize(1, 65537));
    }

    // A layer drawn into a picture kept elsewhere is not kept a second time, but one already
    // kept serves.
    void passingLayersAreNotKept_data()
    {
        QTest::addColumn<bool>("keptBefore");
        QTest::newRow("none kept") << false;
        QTest::newRow("kept before") << true;
    }

    void passingLayersAreNotKept()
    {
        QFETCH(bool, keptBefore);
        Skin::SectionPainter painter(*m_skin);
        const int index = m_skin->indexOf("BOX");
        const QSize size(40, 30);
        // coveredLayer keeps its layer, and the cache key identifies that very image.
        const qint64 kept = keptBefore ? painter.coveredLayer(index, 0, size).image.cacheKey() : 0;
        const QImage passing = painter.passingLayer(index, 0, size).image;
        QCOMPARE(passing.size(), size);
        // With a layer kept, the passing one must be that same image; without one, a later
        // coveredLayer must build a new image rather than hand back the passing one.
        if (keptBefore)
            QCOMPARE(passing.cacheKey(), kept);
        else
            QVERIFY(painter.coveredLayer(index, 0, size).image.cacheKey() != passing.cacheKey());
    }

private:
    // Parsed once in initTestCase and shared by every test that uses it.
    std::unique_ptr<Skin::SkinData> m_skin;
};

QTEST_MAIN(tst_SectionPainter)
#include "tst_sectionpainter.moc"
