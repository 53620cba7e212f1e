/*
 * Provides drawing and file helpers for generating artwork: transparent canvases, rectangles with
 * a separate radius per corner, colour blending, two-band glass fills, a box-approximated blur, a
 * small pseudo-random generator, and PNG encoding with writing of named files into a folder. Each
 * function works only on its arguments, apart from the generator's state, so the functions can be
 * called in any order.
 */
#include "artkit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace Art {

QImage canvas(QSize size)
{
    // A premultiplied format filled with transparent pixels, so anything painted later sits on a
    // transparent background.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Radii go clockwise from the top-left corner. A radius of 0 skips the arc and leaves a square
// corner. Each arc sits in a square of twice the radius, so tr = 4 uses the box that starts 8
// units left of the right edge.
QPainterPath roundedRect(const QRectF &rect, qreal tl, qreal tr, qreal br, qreal bl)
{
    QPainterPath path;
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0)
        path.arcTo(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br, 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl, 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(rect.left(), rect.top(), 2 * tl, 2 * tl, 180, -90);
    path.closeSubpath();
    return path;
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(std::clamp(alpha, 0, 255));
    return color;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    // Adding 0.5 before truncating rounds to the nearest value: 0 and 255 at t = 0.5 give 128.
    const auto lerp = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
        lerp(a.alpha(), b.alpha()));
}

void paintGlass(QPainter &painter, const QPainterPath &path, const QRectF &rect, const Glass &glass,
    qreal split)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The body has two vertical bands that meet at split, a fraction of the height.
    QLinearGradient body(rect.topLeft(), rect.bottomLeft());
    body.setColorAt(0, glass.upperTop);
    body.setColorAt(split, glass.upperBottom);
    // The lower band's first stop is placed 0.001 past split, which makes an almost hard edge
    // between the bands. The clamp keeps this stop within 0 to 1 when split is 1.
    body.setColorAt(std::min(1.0, split + 0.001), glass.lowerTop);
    body.setColorAt(1, glass.lowerBottom);
    painter.fillPath(path, body);

    // The highlight runs just inside the outline and fades towards the bottom, as light from above.
    if (glass.highlight > 0) {
        QLinearGradient shine(rect.topLeft(), rect.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, glass.highlight));
        // The highlight fades to one third of its alpha at split and one sixth at the bottom: 90
        // gives 30, then 15.
        shine.setColorAt(split, QColor(255, 255, 255, glass.highlight / 3));
        shine.setColorAt(1, QColor(255, 255, 255, glass.highlight / 6));
        // The clip removes the outer half of the 3-pixel pen, so the highlight shows only inside
        // the shape.
        painter.setClipPath(path);
        painter.strokePath(path, QPen(QBrush(shine), 3.0));
        painter.setClipping(false);
    }
    if (glass.outline.alpha() > 0)
        painter.strokePath(path, QPen(glass.outline, 1.0));
    // save and restore around the whole function leave the caller's antialiasing, clip and pen
    // unchanged.
    painter.restore();
}

QImage blurred(const QImage &image, int radius)
{
    // The blur averages premultiplied values, so colour and alpha blur together without dark
    // fringes.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return out;
    const int w = out.width();
    const int h = out.height();
    QList<int> line;
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        // Each channel of a row or column is copied into this buffer first, so the pixels written
        // back never feed the sums still to be taken.
        line.resize(qsizetype(inner) * 4);
        for (int o = 0; o < outer; ++o) {
            const auto pixel = [&](int i) -> QRgb & {
                const int x = horizontal ? i : o;
                const int y = horizontal ? o : i;
                return reinterpret_cast<QRgb *>(out.scanLine(y))[x];
            };
            for (int i = 0; i < inner; ++i) {
                const QRgb p = pixel(i);
                line[i * 4] = qAlpha(p);
                line[i * 4 + 1] = qRed(p);
                line[i * 4 + 2] = qGreen(p);
                line[i * 4 + 3] = qBlue(p);
            }
            const int span = 2 * radius + 1;
            for (int i = 0; i < inner; ++i) {
                int sum[4] = { 0, 0, 0, 0 };
                for (int k = i - radius; k <= i + radius; ++k) {
                    if (k < 0 || k >= inner)
                        continue;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += line[k * 4 + c];
                }
                // The sum is always divided by the full span, even where samples fall outside the
                // image and are skipped. Edges therefore fade toward transparent. Note that qRgba
                // takes alpha last, while the buffer stores it first.
                pixel(i) = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            }
        }
    };
    // Three rounds of horizontal and then vertical box blur together approximate a Gaussian blur
    // of the given radius.
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
    return out;
}

double Lcg::next()
{
    m_state = m_state * 1664525u + 1013904223u;
    // The state shifted right by 8 is divided by 2^24. With a 32-bit state this keeps the top 24
    // bits and gives a value in [0, 1).
    return double(m_state >> 8) / double(1u << 24);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is converted to straight (non-premultiplied) ARGB32 before saving, because PNG
    // stores straight alpha.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

std::optional<QString> writeFiles(const QString &directory, const QList<NamedFile> &files)
{
    const QDir out(directory);
    // The folder is created, with any missing parents, only when it does not already exist.
    if (!out.exists() && !QDir().mkpath(out.path()))
        return QStringLiteral("cannot create %1").arg(out.path());
    for (const auto &[name, bytes] : files) {
        QFile file(out.filePath(name));
        // A short write counts as a failure. The function stops at the first file that fails, and
        // the files written before it stay on disk.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    }
    // No value means every file was written. Otherwise the returned string says what failed.
    return std::nullopt;
}

} // namespace Art
