/*
 * Decodes skin pictures and reads their sizes, choosing BMP, JPEG or PNG from the first bytes,
 * never from a name. PNG is handled here: pngSize reads width and height from the IHDR chunk and
 * holds them to the picture caps. decodePng calls pngSize before handing the bytes to Qt's reader,
 * so a picture too large is refused before it is decoded. BMP and JPEG go to their own codecs.
 */
#include "picturedecoder.h"

#include "bmpcodec.h"
#include "jpegcodec.h"
#include "limits.h"

#include <QBuffer>
#include <QImageReader>

namespace Skin {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1A\n";

// Most significant byte first, the way PNG stores its numbers.
quint32 bigEndian32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

} // namespace

Result<QSize> pngSize(QByteArrayView bytes)
{
    // Signature, then the IHDR chunk's length and type, then width and height.
    if (bytes.size() < 24 || !bytes.startsWith(QByteArrayView(pngSignature, 8))
        || bytes.sliced(12, 4) != "IHDR")
        return Error { QStringLiteral("PNG: no IHDR chunk at the start") };
    // Read into qint64 so that a width above INT_MAX reaches the cap check intact.
    const qint64 width = bigEndian32(bytes.data() + 16);
    const qint64 height = bigEndian32(bytes.data() + 20);
    if (const QString problem = Limits::pictureSizeProblem(width, height); !problem.isEmpty())
        return Error { QStringLiteral("PNG: ") + problem };
    return QSize(int(width), int(height));
}

Result<QImage> decodePng(QByteArrayView bytes)
{
    // Refused here, before Qt's reader would allocate for the size the header claims.
    const auto size = pngSize(bytes);
    if (!size)
        return Error { size.error() };
    // Wraps the bytes without copying them, so `bytes` must stay alive until the reader is done.
    QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    if (image.isNull())
        return Error { QStringLiteral("PNG: ") + reader.errorString() };
    // Grey, palette, 1-bit and 16-bit pictures all leave here as 32-bit pixels.
    image.convertTo(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

Result<QImage> decodePicture(QByteArrayView bytes)
{
    if (bytes.startsWith("BM"))
        return decodeBmp(bytes);
    if (bytes.startsWith("\xFF\xD8"))
        return decodeJpeg(bytes);
    // Four bytes are enough to choose a decoder; pngSize then checks the full eight-byte
    // signature.
    if (bytes.startsWith("\x89PNG"))
        return decodePng(bytes);
    return Error { QStringLiteral("not a BMP, JPEG or PNG picture") };
}

Result<QSize> pictureSize(QByteArrayView bytes)
{
    if (bytes.startsWith("BM"))
        return bmpSize(bytes);
    if (bytes.startsWith("\xFF\xD8"))
        return jpegSize(bytes);
    if (bytes.startsWith("\x89PNG"))
        return pngSize(bytes);
    return Error { QStringLiteral("not a BMP, JPEG or PNG picture") };
}

} // namespace Skin
