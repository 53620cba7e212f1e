/*
 * Tests the BMP, JPEG and PNG decoders through decodePicture, decodeJpeg and jpegSize, and the
 * JPEG encoder's output. Helpers make reference pictures: a black image with a red top-left and a
 * blue bottom-right quadrant, the same pixels as a BMP with the 40-byte header built from the
 * 12-byte-header encoding, and a grey progressive JPEG with a chosen number of scans written
 * straight through libjpeg. Rows patch single header bytes to make damaged or oversized files and
 * require exact error text. Other tests check the pixel formats decoders hand out, cropped JPEG
 * decoding against a full decode, and the JFIF header the encoder writes.
 */
#include "testskin.h"

#include "skin/bmpcodec.h"
#include "skin/jpegcodec.h"
#include "skin/picturedecoder.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace {

// Quadrants split at width / 2 and height / 2, so the blue part takes any odd remainder: for 7 ×
// 5, red covers 3 × 2 and blue 4 × 3.
QImage sample(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    painter.fillRect(size.width() / 2, size.height() / 2, size.width() - size.width() / 2,
        size.height() - size.height() / 2, Qt::blue);
    return image;
}

// Stores value little-endian from byte at onward; bytes must already be at least at + 4 long.
void put32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// The same pixels with the common 40-byte information header, rows top-down.
QByteArray infoHeaderBmp(const QImage &image)
{
    const QByteArray core = Skin::encodeBmpCore(image);
    // Each 24-bit row is padded to a multiple of 4 bytes: a width of 7 gives 21 bytes, rounded up
    // to 24.
    const int stride = (image.width() * 3 + 3) & ~3;
    QByteArray bytes(14 + 40, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Pixel data starts at byte 54, right after the 14-byte file header and the 40-byte
    // information header; fields not set stay zero, which leaves compression off.
    put32(bytes, 10, 54);
    put32(bytes, 14, 40);
    put32(bytes, 18, quint32(image.width()));
    // A negative height marks the rows as stored top-down.
    put32(bytes, 22, quint32(-image.height()));
    bytes[26] = 1;
    bytes[28] = 24;
    // The core file's rows are bottom-up and start at byte 26, after its 14-byte file header and
    // 12-byte core header; taking them from last to first stores them top-down.
    for (int y = image.height() - 1; y >= 0; --y)
        bytes += core.mid(26 + y * stride, stride);
    return bytes;
}

QByteArray jpeg(const QImage &image)
{
    // Quality 95; value() takes the encoder's success for granted.
    return Skin::encodeJpeg(image, 95).value();
}

// A grey progressive JPEG: one DC scan, then each AC coefficient in `refinements` + 1 scans of
// successive approximation, all valid, each a pass over the whole picture.
QByteArray progressiveJpeg(QSize size, int refinements)
{
    // Each entry holds component count, component index, first and last coefficient, and the high
    // and low approximation bits. One DC scan plus, for each of 63 AC coefficients, one first scan
    // and `refinements` more gives 1 + 63 × (refinements + 1): 190 scans for 2 and 316 for 4.
    QList<jpeg_scan_info> scans { { 1, { 0 }, 0, 0, 0, 0 } };
    for (int k = 1; k < 64; ++k) {
        // The first scan of coefficient k sends its bits above bit `refinements`; each scan of the
        // inner loop adds one lower bit, down to bit 0.
        scans.append({ 1, { 0 }, k, k, 0, refinements });
        for (int bit = refinements; bit > 0; --bit)
            scans.append({ 1, { 0 }, k, k, bit, bit - 1 });
    }
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Set after jpeg_set_defaults, which clears scan_info; libjpeg reads the scans through this
    // pointer, so the list must live until compression ends.
    info.scan_info = scans.constData();
    info.num_scans = int(scans.size());
    jpeg_start_compress(&info, TRUE);
    // Every sample is 90, so the decoded picture should be an even grey near 90.
    const QByteArray row(size.width(), char(90));
    while (info.next_scanline < info.image_height) {
        // libjpeg takes rows through a non-const pointer but only reads them while compressing.
        auto line = reinterpret_cast<JSAMPROW>(const_cast<char *>(row.constData()));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(length));
    // jpeg_mem_dest allocated the buffer with malloc, so it is freed once copied.
    std::free(buffer);
    return bytes;
}

// PNG stores its numbers most significant byte first.
QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    return QByteArray(bytes, 4);
}

} // namespace

class tst_Pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bmpBothHeaders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage image = sample({ 7, 5 });
        // Both encodings of the same sample must decode to identical pixels.
        QTest::newRow("12-byte header, bottom-up") << Skin::encodeBmpCore(image);
        QTest::newRow("40-byte header, top-down") << infoHeaderBmp(image);
    }

    void bmpBothHeaders()
    {
        QFETCH(QByteArray, bytes);
        const auto decoded = Skin::decodePicture(bytes);
        QVERIFY2(decoded.ok(), qPrintable(decoded.error()));
        QCOMPARE(decoded->convertToFormat(QImage::Format_RGB32), sample({ 7, 5 }));
    }

    void badPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray bmp = Skin::encodeBmpCore(sample({ 7, 5 }));
        // Three bytes short of the last pixel row.
        QTest::newRow("bmp truncated pixels")
            << bmp.left(bmp.size() - 3) << "BMP: pixel data of 7 × 5 does not fit";
        // 20 bytes end inside the core header, which runs from byte 14 to byte 25.
        QTest::newRow("bmp truncated header")
            << bmp.left(20) << "BMP: truncated information header";
        QByteArray deep = bmp;
        // Byte 24 of a core-header BMP holds its bits per pixel.
        deep[24] = 32;
        QTest::newRow("bmp 32 bits") << deep << "BMP: 32 bits per pixel";
        QByteArray huge = bmp;
        // Bytes 18 and 19 hold the 16-bit width, here 65535.
        huge[18] = char(0xFF);
        huge[19] = char(0xFF);
        QTest::newRow("bmp huge width") << huge << "BMP: dimensions 65535 × 5 are out of range";
        QByteArray offset = bmp;
        // Byte 10 holds the offset of the pixel data; 0x7FFFFFF0 lies far past the file's end.
        put32(offset, 10, 0x7FFFFFF0);
        QTest::newRow("bmp pixel offset past the end") << offset << "does not fit";
        QByteArray compressed = infoHeaderBmp(sample({ 7, 5 }));
        // Byte 30 is the compression method in the 40-byte header.
        compressed[30] = 1;
        QTest::newRow("bmp compressed") << compressed << "BMP: compression 1 is not supported";
        QByteArray header = bmp;
        // Byte 14 holds the information header's size; 14 is neither 12 nor 40.
        header[14] = 64 - 50;
        QTest::newRow("bmp odd header size")
            << header << "unsupported information header of 14 bytes";

        const QByteArray picture = jpeg(sample({ 64, 48 }));
        // For cut JPEG input only the "JPEG: " prefix is required.
        QTest::newRow("jpeg truncated") << picture.left(picture.size() * 2 / 3) << "JPEG: ";
        QTest::newRow("jpeg header only") << picture.left(20) << "JPEG: ";
        QByteArray wide = picture;
        // After the FF C0 marker come two length bytes, the precision, the height at 5 and 6 and
        // the width at 7 and 8, so 0x4E20 writes a width of 20000.
        const qsizetype sof = wide.indexOf("\xFF\xC0");
        wide[sof + 7] = char(0x4E);
        wide[sof + 8] = char(0x20);
        QTest::newRow("jpeg absurd width")
            << wide << "JPEG: dimensions 20000 × 48 are out of range";

        const QByteArray whole = TestSkin::png(sample({ 64, 48 }));
        QTest::newRow("png truncated") << whole.left(whole.size() / 2) << "PNG: ";
        // 20 bytes hold the 8-byte signature and an IHDR chunk cut short inside its width.
        QTest::newRow("png without its header")
            << whole.left(20) << "PNG: no IHDR chunk at the start";
        QTest::newRow("unknown kind") << QByteArray("GIF89a") << "not a BMP, JPEG or PNG picture";
    }

    void badPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const auto decoded = Skin::decodePicture(bytes);
        QVERIFY(!decoded.ok());
        QVERIFY2(decoded.error().contains(message), qPrintable(decoded.error()));
    }

    // Every decoder hands out 32-bit pixels that the painter may read as QRgb.
    void pngPixelFormats_data()
    {
        // Each row gives an image stored as PNG and the format its decoding must have.
        QTest::addColumn<QImage>("stored");
        QTest::addColumn<QImage::Format>("decoded");
        const QImage opaque = sample({ 9, 6 });
        QTest::newRow("8-bit grey")
            << opaque.convertToFormat(QImage::Format_Grayscale8) << QImage::Format_RGB32;
        QTest::newRow("1-bit") << opaque.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                               << QImage::Format_RGB32;
        QTest::newRow("16-bit RGB")
            << opaque.convertToFormat(QImage::Format_RGBX64) << QImage::Format_RGB32;
        // One fully clear pixel and one half clear force alpha, so these rows expect premultiplied
        // ARGB32.
        QImage clear = opaque.convertToFormat(QImage::Format_ARGB32);
        clear.setPixel(2, 3, qRgba(10, 20, 30, 0));
        clear.setPixel(7, 1, qRgba(200, 100, 50, 128));
        QTest::newRow("16-bit RGBA")
            << clear.convertToFormat(QImage::Format_RGBA64) << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("palette with a clear colour") << clear.convertToFormat(
            QImage::Format_Indexed8) << QImage::Format_ARGB32_Premultiplied;
    }

    void pngPixelFormats()
    {
        QFETCH(QImage, stored);
        QFETCH(QImage::Format, decoded);
        const auto picture = Skin::decodePicture(TestSkin::png(stored));
        QVERIFY2(picture.ok(), qPrintable(picture.error()));
        QCOMPARE(picture->format(), decoded);
        // After converting the stored image to the same format, the pixels must match exactly.
        QCOMPARE(*picture, stored.convertToFormat(decoded));
    }

    // A PNG's header is read first, so a picture too large is refused in our words before Qt's
    // reader allocates for it or warns.
    void largePngRefusedFirst_data()
    {
        QTest::addColumn<quint32>("width");
        QTest::addColumn<quint32>("height");
        // 16385 is one over the side limit; 8192 × 8192 is 67108864 pixels, four times the
        // 16777216 allowed; 0x7FFFFFFF is the largest side PNG allows.
        QTest::newRow("too wide") << 16385u << 1u;
        QTest::newRow("too many pixels") << 8192u << 8192u;
        QTest::newRow("largest the format allows") << 0x7FFFFFFFu << 0x7FFFFFFFu;
    }

    void largePngRefusedFirst()
    {
        QFETCH(quint32, width);
        QFETCH(quint32, height);
        // The pattern matches any text, so any warning fails the test, which proves Qt's reader
        // never got the picture.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QByteArray bytes = TestSkin::png(sample({ 64, 48 }));
        // Width and height sit at bytes 16 to 23, after the 8-byte signature and the IHDR length
        // and type; the chunk's CRC is left as it was, and the dimension error must still be the
        // one reported.
        bytes.replace(16, 8, bigEndian(width) + bigEndian(height));
        const auto decoded = Skin::decodePicture(bytes);
        QVERIFY(!decoded.ok());
        QCOMPARE(decoded.error(),
            QStringLiteral("PNG: dimensions %1 × %2 are out of range (at most 16384 a side and "
                           "16777216 pixels)")
                .arg(width)
                .arg(height));
    }

    void jpegRegionMatchesFullDecode_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::newRow("whole") << QRect(0, 0, 160, 120);
        QTest::newRow("inner, unaligned") << QRect(13, 21, 70, 40);
        QTest::newRow("bottom right") << QRect(100, 90, 60, 30);
        // Reaches past the 160 × 120 picture, so the result is clipped to 10 × 10.
        QTest::newRow("overhanging") << QRect(150, 110, 50, 50);
    }

    void jpegRegionMatchesFullDecode()
    {
        QFETCH(QRect, region);
        const QByteArray bytes = jpeg(sample({ 160, 120 }));
        const auto full = Skin::decodeJpeg(bytes);
        QVERIFY2(full.ok(), qPrintable(full.error()));
        QCOMPARE(full->size(), QSize(160, 120));
        const auto part = Skin::decodeJpeg(bytes, region);
        QVERIFY2(part.ok(), qPrintable(part.error()));
        // decodeJpeg must return only the part of the region inside the picture.
        const QRect clipped = region.intersected(full->rect());
        QCOMPARE(part->size(), clipped.size());
        // Cropped decoding may round differently at block edges; colours must stay close.
        const QImage expected = full->copy(clipped);
        for (int y = 0; y < clipped.height(); ++y) {
            for (int x = 0; x < clipped.width(); ++x) {
                const QRgb a = part->pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8
                        && qAbs(qBlue(a) - qBlue(b)) <= 8,
                    qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Every scan of a progressive picture is another pass over all of it; a few are normal,
    // hundreds only cost time.
    void progressiveJpegScans_data()
    {
        QTest::addColumn<int>("refinements");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("190 scans") << 2 << true;
        // 316 scans is over the 256-scan limit, while 190 is under it.
        QTest::newRow("316 scans") << 4 << false;
    }

    void progressiveJpegScans()
    {
        QFETCH(int, refinements);
        QFETCH(bool, accepted);
        const auto decoded = Skin::decodePicture(progressiveJpeg({ 40, 24 }, refinements));
        QCOMPARE(decoded.ok(), accepted);
        if (accepted) {
            QCOMPARE(decoded->size(), QSize(40, 24));
            // The middle pixel must be within 2 of the grey 90 written.
            QVERIFY(qAbs(qGray(decoded->pixel(20, 12)) - 90) <= 2);
        } else {
            QCOMPARE(decoded.error(), QStringLiteral("JPEG: more than 256 progressive scans"));
        }
    }

    void jpegRegionOutside()
    {
        // The region lies wholly past the 32 × 32 picture.
        const auto part = Skin::decodeJpeg(jpeg(sample({ 32, 32 })), QRect(40, 40, 8, 8));
        QVERIFY(!part.ok());
        QVERIFY2(part.error().contains(QLatin1String("outside")), qPrintable(part.error()));
    }

    void jpegEncoderWritesJfif()
    {
        const QByteArray bytes = jpeg(sample({ 50, 57 }));
        // Start-of-image and APP0 markers; after APP0's two length bytes comes the JFIF
        // identifier.
        QVERIFY(bytes.startsWith("\xFF\xD8\xFF\xE0"));
        QCOMPARE(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
        // Version 1.1, density given in dots per inch, 72 by 72.
        QCOMPARE(bytes.mid(11, 7), QByteArray("\x01\x01\x01\x00\x48\x00\x48", 7));
        QVERIFY(bytes.contains("\xFF\xC0")); // baseline frame
        // jpegSize must read width and height back from the header.
        QCOMPARE(Skin::jpegSize(bytes).value(), QSize(50, 57));
    }
};

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
