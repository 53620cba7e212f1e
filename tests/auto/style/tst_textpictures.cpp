/*
 * Checks Style::TextPictures, which draws captions through a QPainter and keeps their pictures.
 * drawsAsDrawText draws each caption three times with the same TextPictures and compares every
 * result with QPainter::drawText on the same patterned ground under the same painter state.
 * anotherLookIsDrawnAnew checks that drawing one look again reproduces it exactly, while changing
 * a single part of the look gives a different image. advanceAsTheMetricsTell checks that advance
 * returns the horizontal advance of the metrics it is given, even after a value for another size
 * was asked for first.
 */
#include "style/textpictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

// Painter states under which a caption is drawn; prepare applies one after setting a fixed pen
// colour and a 13-pixel font.
enum class Painting { Plain, Moved, Faded, Scaled, Clipped, FilledBehind, RightToLeft };

void prepare(QPainter &painter, Painting painting)
{
    painter.setPen(QColor(20, 40, 200));
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    painter.setFont(font);
    // Each case changes one painter state besides pen and font; Plain changes none.
    switch (painting) {
    case Painting::Plain:
        break;
    case Painting::Moved:
        painter.translate(3, 7);
        break;
    case Painting::Faded:
        painter.setOpacity(0.5);
        break;
    case Painting::Scaled:
        painter.scale(1.5, 1.5);
        break;
    case Painting::Clipped:
        painter.setClipRect(10, 10, 60, 12);
        break;
    case Painting::FilledBehind:
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::yellow);
        break;
    case Painting::RightToLeft:
        painter.setLayoutDirection(Qt::RightToLeft);
        break;
    }
}

// A varied ground, so the background under a caption is not one flat colour; channels repeat every
// 50, 70 and 100 pixels and stay within 200 to 249, 180 to 249 and 120 to 219.
QImage ground()
{
    QImage image(200, 80, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200 + x % 50, 180 + y % 70, 120 + (x + y) % 100));
    }
    return image;
}

// The largest difference of a colour channel between the two pictures.
int largestDifference(const QImage &a, const QImage &b)
{
    // Walks only a's size, so b must be at least as large; every caller passes two 200 by 80
    // images from ground().
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

} // namespace

Q_DECLARE_METATYPE(Painting)

class tst_TextPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // However it is drawn, and drawn again from the kept picture, a caption looks as
    // QPainter::drawText() draws it, to a level of rounding.
    void drawsAsDrawText_data()
    {
        // Rows cover alignment, a mnemonic, wrapping, a caption wider than its rectangle and every
        // Painting besides Plain, all in the 150 by 40 rectangle at 12,8 except the narrow one.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<Painting>("painting");
        const QRect rect(12, 8, 150, 40);
        const int centred = Qt::AlignCenter;
        const QString caption = QStringLiteral("Clock IN, 24 C / 75 F");
        QTest::newRow("centred") << caption << centred << rect << Painting::Plain;
        QTest::newRow("left, mnemonic")
            << QStringLiteral("&Post Message")
            << int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic) << rect
            << Painting::Plain;
        QTest::newRow("wrapped") << QStringLiteral(
            "You are logged in as ARLEN KORVANEL, clocked OUT")
                                 << int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) << rect
                                 << Painting::Plain;
        QTest::newRow("wider than its rectangle")
            << caption << centred << QRect(20, 20, 40, 14) << Painting::Plain;
        QTest::newRow("moved") << caption << centred << rect << Painting::Moved;
        QTest::newRow("faded") << caption << centred << rect << Painting::Faded;
        QTest::newRow("scaled") << caption << centred << rect << Painting::Scaled;
        QTest::newRow("clipped") << caption << centred << rect << Painting::Clipped;
        QTest::newRow("filled behind") << caption << centred << rect << Painting::FilledBehind;
        QTest::newRow("right to left")
            << caption << int(Qt::AlignLeft | Qt::AlignVCenter) << rect << Painting::RightToLeft;
    }

    void drawsAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QRect, rect);
        QFETCH(Painting, painting);
        // Drawn in its own scope so the painter ends before the image is compared.
        QImage expected = ground();
        {
            QPainter painter(&expected);
            prepare(painter, painting);
            painter.drawText(rect, flags, text);
        }
        Style::TextPictures pictures;
        // Drawn as it is the first time, into a picture kept the second, from it the third.
        for (int time = 0; time < 3; ++time) {
            QImage drawn = ground();
            {
                QPainter painter(&drawn);
                prepare(painter, painting);
                pictures.drawText(painter, rect, flags, text);
            }
            // One level per channel is allowed; on failure the message is the attempt's number, 1
            // to 3.
            QVERIFY2(largestDifference(drawn, expected) <= 1, QByteArray::number(time + 1));
        }
    }

    // A caption kept for one look is not shown for another.
    void anotherLookIsDrawnAnew_data()
    {
        // Each row names the one part of the look that the changed drawing alters.
        QTest::addColumn<QString>("change");
        QTest::newRow("text") << "text";
        QTest::newRow("colour") << "colour";
        QTest::newRow("colour from elsewhere") << "look colour";
        QTest::newRow("font") << "font";
        QTest::newRow("size") << "size";
        QTest::newRow("flags") << "flags";
        QTest::newRow("direction") << "direction";
    }

    void anotherLookIsDrawnAnew()
    {
        QFETCH(QString, change);
        Style::TextPictures pictures;
        // Draws "Clock IN" centred in a 100 by 30 rectangle at 10,10, or with the row's part
        // altered when changed is true; draw() gets the text, flags and look colour together with
        // a callback that does the painting.
        const auto drawn = [&pictures, &change](bool changed) {
            QImage image = ground();
            QPainter painter(&image);
            prepare(painter, Painting::Plain);
            const auto is = [changed, &change](const char *what) {
                return changed && change == QLatin1StringView(what);
            };
            if (is("colour"))
                painter.setPen(Qt::red);
            if (is("font"))
                painter.setFont(QFont(painter.font().family(), 20));
            if (is("direction"))
                painter.setLayoutDirection(Qt::RightToLeft);
            const QString text
                = is("text") ? QStringLiteral("Clock OUT") : QStringLiteral("Clock IN");
            const QRect rect(10, 10, is("size") ? 140 : 100, 30);
            // The direction row takes the same left alignment as the flags row.
            const int flags = is("flags") || is("direction") ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                             : int(Qt::AlignCenter);
            // The look's own colour, when it gives one, is what the drawing takes.
            const QRgb lookColor = is("look colour") ? 0xFFFF0000
                : change == u"look colour"           ? 0xFF0000FF
                                                     : 0;
            // In the "look colour" row both drawings carry a nonzero colour, one at first and
            // another when changed; every other row passes 0.
            pictures.draw(
                painter, rect, { text, flags, lookColor }, [&](QPainter &p, const QRect &r) {
                    // Zero means no look colour, so the pen set by prepare or by the colour row
                    // stays.
                    if (lookColor)
                        p.setPen(QColor::fromRgba(lookColor));
                    p.drawText(r, flags, text);
                });
            return image;
        };
        const QImage first = drawn(false);
        // Drawn twice, the first look is kept.
        QCOMPARE(largestDifference(drawn(false), first), 0);
        // The changed look must differ by more than the one level drawsAsDrawText allows for
        // rounding.
        QVERIFY(largestDifference(first, drawn(true)) > 1);
        // The unchanged look, drawn after the changed one, must still equal the first image
        // exactly.
        QCOMPARE(largestDifference(drawn(false), first), 0);
    }

    // An advance kept for one font is not given for another, nor for metrics of another font.
    void advanceAsTheMetricsTell_data()
    {
        QTest::addColumn<int>("keptSize");
        QTest::addColumn<int>("askedSize");
        QTest::addColumn<bool>("metricsOfTheFont");
        QTest::newRow("the same font") << 13 << 13 << true;
        QTest::newRow("another font") << 13 << 20 << true;
        QTest::newRow("metrics of another font") << 13 << 20 << false;
    }

    void advanceAsTheMetricsTell()
    {
        QFETCH(int, keptSize);
        QFETCH(int, askedSize);
        QFETCH(bool, metricsOfTheFont);
        QFont kept = QGuiApplication::font();
        kept.setPixelSize(keptSize);
        QFont asked = kept;
        asked.setPixelSize(askedSize);
        const QString text = QStringLiteral("A KORVANEL");
        Style::TextPictures pictures;
        // The first call uses metrics and font of the kept size; the second then asks with the
        // row's metrics and font.
        QCOMPARE(pictures.advance(QFontMetrics(kept), kept, text),
            QFontMetrics(kept).horizontalAdvance(text));
        // In the last row the metrics are of the 13-pixel font while a default QFont is passed, so
        // the result must follow the metrics rather than the font.
        const QFontMetrics metrics(metricsOfTheFont ? asked : kept);
        QCOMPARE(pictures.advance(metrics, metricsOfTheFont ? asked : QFont(), text),
            metrics.horizontalAdvance(text));
    }
};

QTEST_MAIN(tst_TextPictures)
#include "tst_textpictures.moc"
