/*
 * Reads and writes uncompressed 24-bit BMP files. readLayout checks the file header, a 12-byte
 * core or 40-byte-or-larger info header, the bit depth, the picture size limits and that every
 * pixel row fits in the bytes. decodeBmp and bmpSize both go through it, so they accept the same
 * files. encodeBmpCore writes the reverse: a core-header file with rows stored bottom-up.
 */
#include "bmpcodec.h"

#include "limits.h"

namespace Skin {

namespace {

constexpr qint64 fileHeaderSize = 14;
constexpr qint64 coreHeaderSize = 12;
constexpr qint64 infoHeaderSize = 40;

// Little-endian reads; each caller checks first that the bytes exist.
quint32 u32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

QString number(qint64 value)
{
    return QString::number(value);
}

// Where the rows of a BMP lie, read from its headers alone.
struct Layout
{
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    qint64 pixelOffset = 0;
    qint64 stride = 0;
};

Result<Layout> readLayout(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qint64 size = bytes.size();
    // The 14 header bytes and the 4-byte header-size field must be present before any field is
    // read.
    if (size < fileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M')
        return Error { QStringLiteral("BMP: not a bitmap file (no 'BM' header)") };
    Layout layout;
    layout.pixelOffset = u32(data + 10);
    const qint64 headerSize = u32(data + fileHeaderSize);

    int bitCount = 0;
    // Core headers keep width and height as unsigned 16-bit values, so their rows always run
    // bottom-up. Info headers keep them as signed 32-bit values.
    if (headerSize == coreHeaderSize) {
        if (size < fileHeaderSize + coreHeaderSize)
            return Error { QStringLiteral("BMP: truncated information header") };
        layout.width = u16(data + 18);
        layout.height = u16(data + 20);
        bitCount = u16(data + 24);
    } else if (headerSize >= infoHeaderSize) {
        if (size < fileHeaderSize + infoHeaderSize)
            return Error { QStringLiteral("BMP: truncated information header") };
        layout.width = qint32(u32(data + 18));
        layout.height = qint32(u32(data + 22));
        bitCount = u16(data + 28);
        const quint32 compression = u32(data + 30);
        // Only compression 0, meaning uncompressed, is accepted.
        if (compression != 0)
            return Error {
                QStringLiteral("BMP: compression %1 is not supported").arg(number(compression))
            };
    } else {
        return Error { QStringLiteral("BMP: unsupported information header of %1 bytes")
                           .arg(number(headerSize)) };
    }
    if (bitCount != 24)
        return Error {
            QStringLiteral("BMP: %1 bits per pixel, only 24 are supported").arg(number(bitCount))
        };
    // A negative height marks rows stored top-down.
    layout.topDown = layout.height < 0;
    layout.height = std::abs(layout.height);
    if (const QString problem = Limits::pictureSizeProblem(layout.width, layout.height);
        !problem.isEmpty())
        return Error { QStringLiteral("BMP: ") + problem };
    // Rows pad to 4 bytes: a width of 5 needs 15 bytes and is stored as 16.
    layout.stride = (layout.width * 3 + 3) & ~qint64(3);
    // pixelOffset is checked against size first, so size - pixelOffset is never negative in the
    // row check. An offset that points inside the headers is refused.
    if (layout.pixelOffset < fileHeaderSize + headerSize || layout.pixelOffset > size
        || layout.stride * layout.height > size - layout.pixelOffset) {
        return Error { QStringLiteral("BMP: pixel data of %1 × %2 does not fit in %3 bytes")
                           .arg(number(layout.width), number(layout.height), number(size)) };
    }
    return layout;
}

} // namespace

Result<QImage> decodeBmp(QByteArrayView bytes)
{
    const auto layout = readLayout(bytes);
    if (!layout)
        return Error { layout.error() };
    const auto [width, height, topDown, pixelOffset, stride] = *layout;
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return Error {
            QStringLiteral("BMP: out of memory for %1 × %2").arg(number(width), number(height))
        };
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    for (qint64 y = 0; y < height; ++y) {
        // Bottom-up files store the last image row first: in a 3-row file, image row 0 reads
        // stored row 2.
        const uchar *row = data + pixelOffset + stride * (topDown ? y : height - 1 - y);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (qint64 x = 0; x < width; ++x, row += 3)
            out[x] = qRgb(row[2], row[1], row[0]);
    }
    return image;
}

Result<QSize> bmpSize(QByteArrayView bytes)
{
    const auto layout = readLayout(bytes);
    if (!layout)
        return Error { layout.error() };
    // Only the headers are read, so the size is known without decoding any pixels.
    return QSize(int(layout->width), int(layout->height));
}

QByteArray encodeBmpCore(const QImage &image)
{
    // The core header written below stores width and height in 16-bit fields.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const qint64 width = rgb.width();
    const qint64 height = rgb.height();
    const qint64 stride = (width * 3 + 3) & ~qint64(3);
    const qint64 offset = fileHeaderSize + coreHeaderSize;
    // Zero-filled, so each row's padding bytes stay 0.
    QByteArray out(offset + stride * height, '\0');
    auto *p = reinterpret_cast<uchar *>(out.data());
    auto put16 = [](uchar *at, quint32 v) {
        at[0] = uchar(v);
        at[1] = uchar(v >> 8);
    };
    auto put32 = [](uchar *at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            at[i] = uchar(v >> (8 * i));
    };
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, quint32(out.size()));
    put32(p + 10, quint32(offset));
    put32(p + 14, quint32(coreHeaderSize));
    put16(p + 18, quint32(width));
    put16(p + 20, quint32(height));
    // One colour plane and 24 bits per pixel, which is what decodeBmp accepts.
    put16(p + 22, 1);
    put16(p + 24, 24);
    for (qint64 y = 0; y < height; ++y) {
        // Rows are written bottom-up, as a positive-height BMP expects.
        uchar *row = p + offset + stride * (height - 1 - y);
        const auto *in = reinterpret_cast<const QRgb *>(rgb.constScanLine(int(y)));
        for (qint64 x = 0; x < width; ++x, row += 3) {
            row[0] = uchar(qBlue(in[x]));
            row[1] = uchar(qGreen(in[x]));
            row[2] = uchar(qRed(in[x]));
        }
    }
    return out;
}

} // namespace Skin
