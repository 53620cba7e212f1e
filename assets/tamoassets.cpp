// tamo-assets OUTDIR: paints the window's pictures. tamo-assets --sheet OUT.png: a contact sheet.

#include "assetsart.h"
#include "iconart.h"

#include "tools/artkit/artkit.h"

#include "skin/jpegcodec.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {

// Prints the message after the program name on stderr. It returns exit status 1, so callers can
// return its result straight from main.
int fail(const QString &message)
{
    std::fprintf(stderr, "tamo-assets: %s\n", qPrintable(message));
    return 1;
}

// Pictures as the window shows them: pictograms in 98 × 74 cells on a dark and a light ground,
// then at stored size; the glyphs at natural and enlarged size; the photograph whole and 1:1.
QImage contactSheet(const QImage &photo)
{
    // Opaque sheet. The smooth transform filters the pictograms where they are drawn at half size.
    QImage sheet(QSize(1000, 640), QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(sheet.rect(), QColor(0x3C, 0x3E, 0x44));

    QLinearGradient toolbar(0, 0, 0, 72);
    toolbar.setColorAt(0, QColor(0x80, 0xD0, 0xE0));
    toolbar.setColorAt(0.43, QColor(0x4D, 0x86, 0x9B));
    toolbar.setColorAt(0.44, QColor(0x45, 0x70, 0x93));
    toolbar.setColorAt(1, QColor(0x08, 0x88, 0xB8));
    // Five 120-wide cells on a 72-high toolbar gradient. Each pictogram is scaled to 98 × 74,
    // centred by (120 − 98) / 2 = 11 across and 16 + (72 − 74) / 2 = 15 down.
    painter.fillRect(QRect(16, 16, 5 * 120, 72), toolbar);
    for (int i = 0; i < 5; ++i)
        painter.drawImage(QRect(16 + i * 120 + 11, 15, 98, 74), Assets::toolbarPicture(i));
    painter.fillRect(QRect(16, 104, 5 * 120, 72), QColor(0xC7, 0xF8, 0xFF));
    for (int i = 0; i < 5; ++i)
        painter.drawImage(QRect(16 + i * 120 + 11, 103, 98, 74), Assets::toolbarPicture(i));
    // Stored size, 196 × 148 each. Five fit across from x 16 to 996.
    for (int i = 0; i < 5; ++i) {
        painter.fillRect(QRect(16 + i * 196, 212, 196, 148), QColor(0x0B, 0x4E, 0x70));
        painter.drawImage(16 + i * 196, 212, Assets::toolbarPicture(i));
    }

    const QImage badge = Assets::userBadgeGlyph();
    const QImage weather = Assets::weatherPicture();
    // Weather at 48 and enlarged to 144, badge at 32 and enlarged to 96. The badge's patch lies
    // below the gradient's 0–72 span, so with Qt's default pad spread it shows only the gradient's
    // end colour.
    painter.fillRect(QRect(640, 16, 344, 180), QColor(0xAD, 0xDE, 0xFF));
    painter.drawImage(656, 32, weather);
    painter.drawImage(QRect(720, 32, 144, 144), weather);
    painter.fillRect(QRect(640, 112, 80, 72), toolbar);
    painter.drawImage(652, 132, badge);
    painter.drawImage(QRect(872, 32, 96, 96), badge);

    // The whole photo scaled to 224 × 256, then a 460 × 256 crop from (40, 20) at 1:1.
    painter.drawImage(QRect(16, 376, 224, 256), photo);
    painter.drawImage(QPoint(256, 376), photo, QRect(40, 20, 460, 256));
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    // Arguments after the program name, decoded from the local 8-bit encoding.
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    // The photo is encoded before the mode is chosen, so an encoding error ends every mode,
    // --icons included.
    const auto photo = Skin::encodeJpeg(Assets::productPhoto(), 90, 72);
    if (!photo)
        return fail(photo.error());

    if (args.size() == 2 && args[0] == QLatin1StringView("--sheet")) {
        QImage decoded;
        // The sheet shows the decoded JPEG, so compression artefacts show as they will in the
        // window.
        decoded.loadFromData(*photo, "JPEG");
        const QFileInfo sheet(args[1]);
        if (auto error = Art::writeFiles(
                sheet.path(), { { sheet.fileName(), Art::pngBytes(contactSheet(decoded)) } }))
            return fail(*error);
        return 0;
    }
    // One tamo-SIZE.png for each size in appIconSizes, written into the given folder.
    if (args.size() == 2 && args[0] == QLatin1StringView("--icons")) {
        QList<Art::NamedFile> icons;
        for (const int size : Assets::appIconSizes)
            icons.append(
                { QStringLiteral("tamo-%1.png").arg(size), Art::pngBytes(Assets::appIcon(size)) });
        if (auto error = Art::writeFiles(args[1], icons))
            return fail(*error);
        return 0;
    }
    // Only a single argument gets past here. A lone --sheet or --icons is taken as OUTDIR.
    if (args.size() != 1)
        return fail(QStringLiteral("usage: tamo-assets OUTDIR | tamo-assets --sheet OUT.png | "
                                   "tamo-assets --icons OUTDIR"));

    // Toolbar pictures are written at one density only, since toolbarPicture takes no scale.
    QList<Art::NamedFile> files;
    for (int i = 0; i < 5; ++i)
        files.append(
            { QStringLiteral("toolbar%1.png").arg(i), Art::pngBytes(Assets::toolbarPicture(i)) });
    files.append({ QStringLiteral("userbadge.png"), Art::pngBytes(Assets::userBadgeGlyph()) });
    files.append({ QStringLiteral("weather.png"), Art::pngBytes(Assets::weatherPicture()) });
    files.append({ QStringLiteral("phone.jpg"), *photo });
    // Beside each, the same picture drawn for screens of twice the density.
    const auto densePhoto = Skin::encodeJpeg(Assets::productPhoto(2), 90, 144);
    if (!densePhoto)
        return fail(densePhoto.error());
    files.append({ QStringLiteral("userbadge@2x.png"), Art::pngBytes(Assets::userBadgeGlyph(2)) });
    files.append({ QStringLiteral("weather@2x.png"), Art::pngBytes(Assets::weatherPicture(2)) });
    files.append({ QStringLiteral("phone@2x.jpg"), *densePhoto });
    if (auto error = Art::writeFiles(args[0], files))
        return fail(*error);
    return 0;
}
