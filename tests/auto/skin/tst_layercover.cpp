/*
 * Checks how Skin::coverOf() sums up a layer image, and that Skin::drawLayer(), given that
 * summary, paints the same pixels as QPainter::drawImage(). Helpers build layers with known
 * opaque, translucent and transparent rows, plus a patterned ground to draw them on. prepare()
 * puts a painter into one of several states before both drawings, so each comparison differs only
 * in the drawing call. Data-driven slots feed images and expected LayerCover values through QTest
 * columns. A last pair checks which density layerRatio() picks for a screen ratio and for a scaled
 * painter.
 */
#include "skin/layercover.h"

#include <QPainter>
#include <QTest>

namespace {

// A panel's layer: a translucent rim around an opaque body, its corners cut away, `rim` rows
// tall at the top and bottom.
QImage panel(QSize size, int rim)
{
    // Rows outside the rim keep this opaque colour. With rim 0 no row is a rim row, so only the
    // four corner pixels end up transparent.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(40, 90, 160));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool rimRow = y < rim || y >= size.height() - rim;
            // For a 10-row image with rim 2, rows 0, 1, 8 and 9 match. That leaves rows 2 to 7
            // opaque, the six rows cover() expects.
            if (rimRow)
                image.setPixel(x, y, qPremultiply(qRgba(200, 220, 240, 96)));
        }
    }
    // Cutting the corners makes the first and last rows partly transparent even when rim is 0, so
    // those rows can never count as opaque.
    for (const QPoint corner : { QPoint(0, 0), QPoint(size.width() - 1, 0),
             QPoint(0, size.height() - 1), QPoint(size.width() - 1, size.height() - 1) })
        image.setPixel(corner, 0);
    return image;
}

// A translucent body inside a rim of another colour, 2 px wide.
constexpr QRgb glassColor = 0xC404283A;

QImage glassPanel(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(qPremultiply(qRgba(230, 240, 250, 200)));
    QPainter painter(&image);
    // Source mode makes the body replace the translucent fill instead of blending over it, so the
    // body holds exactly glassColor rather than a mix of both.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(QPoint(), size).marginsRemoved(QMargins(2, 2, 2, 2)),
        QColor::fromRgba(qUnpremultiply(glassColor)));
    return image;
}

QImage filled(QSize size, QRgb premultiplied, QImage::Format format)
{
    QImage image(size, format);
    // The value is a premultiplied pixel. Format_RGB32 does not keep its alpha byte, so such an
    // image reads back opaque.
    image.fill(premultiplied);
    return image;
}

// What lies under the layer: a pattern that shows any pixel drawn wrong.
QImage ground(QSize size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
    }
    return image;
}

enum class Painting { Plain, Moved, HalfMoved, Faded, Scaled, Smooth, Clipped, Replacing };

// Gives the painter one setting per case: a whole-pixel and a half-pixel translation, half
// opacity, 1.5x scaling, smooth pixmap transforms, a clip, or Source composition.
void prepare(QPainter &painter, Painting painting)
{
    switch (painting) {
    case Painting::Plain:
        break;
    case Painting::Moved:
        painter.translate(3, 4);
        break;
    case Painting::HalfMoved:
        painter.translate(0.5, 2);
        break;
    case Painting::Faded:
        painter.setOpacity(0.5);
        break;
    case Painting::Scaled:
        painter.scale(1.5, 1.5);
        break;
    case Painting::Smooth:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        break;
    case Painting::Clipped:
        // This is a 150×90 area with a 30×30 hole at (20, 20). A layer drawn at (7, 9) crosses
        // both the hole and the outer edge.
        painter.setClipRegion(QRegion(0, 0, 150, 90) - QRegion(20, 20, 30, 30));
        break;
    case Painting::Replacing:
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        break;
    }
}

} // namespace

// Both types have to be metatypes to go through QTest::addColumn() and QFETCH.
Q_DECLARE_METATYPE(Skin::LayerCover)
Q_DECLARE_METATYPE(Painting)

class tst_LayerCover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cover_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Skin::LayerCover>("expected");
        const QSize size(20, 10);
        QTest::newRow("opaque without alpha") << filled(size, 0xFF102030, QImage::Format_RGB32)
                                              << Skin::LayerCover { 0, 10, false, {}, 0 };
        QTest::newRow("opaque with alpha")
            << filled(size, 0xFF102030, QImage::Format_ARGB32_Premultiplied)
            << Skin::LayerCover { 0, 10, false, {}, 0 };
        QTest::newRow("transparent") << filled(size, 0, QImage::Format_ARGB32_Premultiplied)
                                     << Skin::LayerCover { 0, 0, true, {}, 0 };
        QTest::newRow("translucent")
            << filled(size, 0x80102030, QImage::Format_ARGB32_Premultiplied)
            << Skin::LayerCover { 0, 0, false, {}, 0 };
        // The corner pixels make rows 0 and 9 partly transparent, leaving rows 1 to 8: top 1,
        // eight rows.
        QTest::newRow("cut corners") << panel(size, 0) << Skin::LayerCover { 1, 8, false, {}, 0 };
        QTest::newRow("translucent rim")
            << panel(size, 2) << Skin::LayerCover { 2, 6, false, {}, 0 };
        QImage twoRuns = filled(size, 0xFF102030, QImage::Format_ARGB32_Premultiplied);
        // The faint pixel on row 3 splits the opaque rows into 0–2 (three rows) and 4–9 (six
        // rows). The six-row run starting at row 4 is expected.
        twoRuns.setPixel(5, 3, 0x40000000);
        QTest::newRow("the longer of two opaque runs")
            << twoRuns << Skin::LayerCover { 4, 6, false, {}, 0 };
        QImage speck = filled(size, 0, QImage::Format_ARGB32_Premultiplied);
        // Alpha 1 is enough to make the layer not clear, yet no row is opaque.
        speck.setPixel(19, 9, 0x01010101);
        QTest::newRow("one faint pixel") << speck << Skin::LayerCover { 0, 0, false, {}, 0 };
        QTest::newRow("not premultiplied") << filled(size, 0xFF102030, QImage::Format_ARGB32)
                                           << Skin::LayerCover { 0, 10, false, {}, 0 };
        QTest::newRow("null") << QImage() << Skin::LayerCover { 0, 0, true, {}, 0 };
        // With rim 3 in a 70-row image, rows 3 to 66 are opaque and all of one body colour. The
        // uniform rect therefore covers the same 64 rows at full width.
        QTest::newRow("a body of one colour") << panel(QSize(120, 70),
            3) << Skin::LayerCover { 3, 64, false, QRect(0, 3, 120, 64), qRgb(40, 90, 160) };
        QTest::newRow("a translucent body: blended, not filled")
            << glassPanel(QSize(120, 70)) << Skin::LayerCover { 0, 0, false, {}, 0 };
        QImage speckled = panel(QSize(120, 70), 3);
        // The black pixel is opaque, so it keeps the opaque rows at 3 to 66. It does split the
        // one-colour rows into 3 to 29 (27 rows) and 31 to 66 (36 rows); the 36-row run is
        // expected.
        speckled.setPixel(60, 30, qRgb(0, 0, 0));
        QTest::newRow("a speck in the body: the rows below it")
            << speckled
            << Skin::LayerCover { 3, 64, false, QRect(0, 31, 120, 36), qRgb(40, 90, 160) };
    }

    void cover()
    {
        QFETCH(QImage, image);
        QFETCH(Skin::LayerCover, expected);
        const Skin::LayerCover found = Skin::coverOf(image);
        QCOMPARE(found.opaqueTop, expected.opaqueTop);
        QCOMPARE(found.opaqueRows, expected.opaqueRows);
        QCOMPARE(found.clear, expected.clear);
        QCOMPARE(found.uniform, expected.uniform);
        // uniformColor is compared only when a uniform rect is expected; with an empty rect its
        // value is not checked.
        if (!expected.uniform.isEmpty())
            QCOMPARE(found.uniformColor, expected.uniformColor);
    }

    // However it is drawn, a layer gives the pixels QPainter::drawImage() gives.
    void drawsAsDrawImage_data()
    {
        QTest::addColumn<QImage>("layer");
        QTest::addColumn<Painting>("painting");
        QTest::addColumn<bool>("alphaGround");
        const QImage large = panel(QSize(120, 70), 3);
        const QImage glass = glassPanel(QSize(120, 70));
        const QImage clear = filled(QSize(120, 70), 0, QImage::Format_ARGB32_Premultiplied);
        const struct
        {
            const char *name;
            Painting painting;
        } paintings[] = { { "plain", Painting::Plain }, { "moved", Painting::Moved },
            { "moved half a pixel", Painting::HalfMoved }, { "faded", Painting::Faded },
            { "scaled", Painting::Scaled }, { "smooth", Painting::Smooth },
            { "clipped to a ring", Painting::Clipped }, { "replacing", Painting::Replacing } };
        // Each of the eight painter states is tried with the three layers, on both an opaque RGB32
        // ground and a premultiplied ARGB ground, giving 48 rows.
        for (const auto &p : paintings) {
            for (const bool alphaGround : { false, true }) {
                const QByteArray ground = alphaGround ? ", on alpha" : ", on RGB";
                QTest::newRow(QByteArray("panel, ").append(p.name).append(ground).constData())
                    << large << p.painting << alphaGround;
                QTest::newRow(QByteArray("clear, ").append(p.name).append(ground).constData())
                    << clear << p.painting << alphaGround;
                QTest::newRow(QByteArray("glass, ").append(p.name).append(ground).constData())
                    << glass << p.painting << alphaGround;
            }
        }
        // A 20-row panel with rim 3 has only 14 opaque rows, rows 3 to 16.
        QTest::newRow("too few opaque rows to copy")
            << panel(QSize(30, 20), 3) << Painting::Plain << false;
    }

    void drawsAsDrawImage()
    {
        QFETCH(QImage, layer);
        QFETCH(Painting, painting);
        QFETCH(bool, alphaGround);
        // The 160×100 ground is larger than the 120×70 layers drawn at (7, 9), so pixels around
        // the layer are compared too. Scaled by 1.5, the layer runs past the right and bottom
        // edges.
        const QImage under = ground(QSize(160, 100),
            alphaGround ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        const QPoint at(7, 9);
        // Both images start as copies of the same ground and both painters are prepared the same
        // way, so any difference comes from drawLayer().
        QImage expected = under;
        {
            QPainter painter(&expected);
            prepare(painter, painting);
            painter.drawImage(at, layer);
        }
        QImage drawn = under;
        {
            QPainter painter(&drawn);
            prepare(painter, painting);
            Skin::drawLayer(painter, at, layer, Skin::coverOf(layer));
        }
        QCOMPARE(drawn, expected);
    }

    // A widget's background is painted with smooth scaling asked for; what is drawn after the
    // layer still gets it.
    void keepsThePaintersHints()
    {
        const QImage layer = panel(QSize(120, 70), 3);
        QImage target = ground(QSize(160, 100), QImage::Format_RGB32);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Skin::drawLayer(painter, QPoint(2, 2), layer, Skin::coverOf(layer));
        // The hint must still be set after drawLayer() returns; the test fails if drawLayer()
        // leaves it switched off.
        QVERIFY(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    }

    // Whole ratios get layers of their own density; fractional ones are drawn from 1x layers.
    void layerRatios_data()
    {
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<qreal>("worldScale");
        QTest::addColumn<int>("ratio");
        // The rows give the ratio from the screen ratio times the painter's scale: 1.5 × 2 gives 3
        // and 2 × 0.5 gives 1, while 1.5 and 5 on their own both give 1.
        QTest::newRow("plain") << 1.0 << 1.0 << 1;
        QTest::newRow("double") << 2.0 << 1.0 << 2;
        QTest::newRow("triple") << 3.0 << 1.0 << 3;
        QTest::newRow("fractional") << 1.5 << 1.0 << 1;
        QTest::newRow("denser than layers are made") << 5.0 << 1.0 << 1;
        QTest::newRow("fractional screen, painter scaled to a whole ratio") << 1.5 << 2.0 << 3;
        QTest::newRow("double screen, painter scaled down") << 2.0 << 0.5 << 1;
    }

    void layerRatios()
    {
        QFETCH(qreal, screen);
        QFETCH(qreal, worldScale);
        QFETCH(int, ratio);
        // The overload that takes only a screen ratio knows no painter scale, so it is checked
        // only on rows where the painter is unscaled.
        if (worldScale == 1.0)
            QCOMPARE(Skin::layerRatio(screen), ratio);
        QImage target(8, 8, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(screen);
        QPainter painter(&target);
        // The translation must not change the ratio; only the scale and the image's device pixel
        // ratio are varied across rows.
        painter.translate(1, 1);
        painter.scale(worldScale, worldScale);
        QCOMPARE(Skin::layerRatio(painter), ratio);
    }
};

// QTEST_MAIN creates an application object before the slots run.
QTEST_MAIN(tst_LayerCover)
#include "tst_layercover.moc"
