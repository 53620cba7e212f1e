/*
 * Tests readPictureFile, which takes a picture path and a screen's pixel ratio and reads the
 * matching "@Nx" variant beside the file. It rounds a fractional ratio up, takes a lower variant
 * when the matching one is absent, and falls back to the plain file when none can be read. The
 * image carries the variant's ratio, so its device-independent size is always the plain file's.
 * writePicture makes solid PNGs, red for the plain file and blue for variants, so the colour tells
 * which file was read. pictureFileSize of a missing file is invalid.
 */
#include "controls/picturefile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A failed QVERIFY here returns only from this helper; the failure is still recorded against the
// running test.
void writePicture(const QString &path, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, "PNG"));
}

} // namespace

class tst_PictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void densestVariant_data()
    {
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<qreal>("screen");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("plain screen") << QStringList { "@2x" } << 1.0 << QSize(4, 3) << 1.0;
        QTest::newRow("double screen") << QStringList { "@2x" } << 2.0 << QSize(8, 6) << 2.0;
        // A ratio of 1.5 asks for the @2x picture: 8 × 6 pixels at ratio 2.
        QTest::newRow("fractional screen takes the next whole")
            << QStringList { "@2x" } << 1.5 << QSize(8, 6) << 2.0;
        QTest::newRow("triple screen, double variant")
            << QStringList { "@2x" } << 3.0 << QSize(8, 6) << 2.0;
        QTest::newRow("triple screen, triple variant")
            << QStringList { "@2x", "@3x" } << 3.0 << QSize(12, 9) << 3.0;
        QTest::newRow("no variant") << QStringList {} << 2.0 << QSize(4, 3) << 1.0;
        // The @2x file exists but cannot be read, so the plain 4 × 3 picture is taken at ratio 1.
        QTest::newRow("unreadable variant") << QStringList { "@2x!" } << 2.0 << QSize(4, 3) << 1.0;
    }

    // Variants named "@Nx!" are written as bytes that are no picture.
    void densestVariant()
    {
        QFETCH(QStringList, variants);
        QFETCH(qreal, screen);
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writePicture(dir.filePath("badge.png"), QSize(4, 3), Qt::red);
        for (const QString &variant : variants) {
            // The digit after "@" is the scale: "@2x" gives 2, so the variant is 8 × 6.
            const int scale = variant.at(1).digitValue();
            // left(3) drops the "!", so a broken variant takes the same file name as a good one.
            const QString path = dir.filePath("badge" + variant.left(3) + ".png");
            if (variant.endsWith('!')) {
                QFile broken(path);
                QVERIFY(broken.open(QIODevice::WriteOnly));
                broken.write("\x89PNG\r\n\x1a\n broken");
            } else {
                writePicture(path, QSize(4, 3) * scale, Qt::blue);
            }
        }
        const QImage read = Controls::readPictureFile(dir.filePath("badge.png"), screen);
        QCOMPARE(read.size(), pixels);
        QCOMPARE(read.devicePixelRatio(), ratio);
        QCOMPARE(read.deviceIndependentSize(), QSizeF(4, 3));
        // Ratio 1 means the plain red file was read; any other ratio means a blue variant.
        QCOMPARE(read.pixelColor(0, 0), ratio == 1.0 ? QColor(Qt::red) : QColor(Qt::blue));
    }

    void unreadableFile()
    {
        QVERIFY(Controls::readPictureFile(QStringLiteral("/nonexistent/badge.png"), 2).isNull());
        QVERIFY(!Controls::pictureFileSize(QStringLiteral("/nonexistent/badge.png")).isValid());
    }
};

QTEST_MAIN(tst_PictureFile)
#include "tst_picturefile.moc"
