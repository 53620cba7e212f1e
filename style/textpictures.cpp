#include "textpictures.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Style {

namespace {

// Room around the rectangle for glyphs that reach past it, as drawText() lets them.
constexpr int margin = 4;
// More captions than a window shows; past this many the advances kept, or the captions drawn
// once, are forgotten.
constexpr qsizetype maxAdvances = 1024;
constexpr qsizetype maxSeen = 4096;
// A caption larger than this is drawn as it is.
constexpr qint64 maxPicturePixels = 256 * 1024;

bool isWholePixel(qreal offset)
{
    return offset == std::round(offset);
}

// The smallest rectangle holding every pixel of `image` that is not transparent.
QRect inkRect(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && qAlpha(row[left]) == 0)
            ++left;
        if (left == image.width())
            continue;
        int right = image.width() - 1;
        while (qAlpha(row[right]) == 0)
            --right;
        ink |= QRect(left, y, right - left + 1, 1);
    }
    return ink;
}

// Draws with `draw` into a transparent picture of `size` and a margin around it.
QImage drawnOverTransparency(
    const QPainter &like, QSize size, const std::function<void(QPainter &, const QRect &)> &draw)
{
    QImage picture(size.grownBy(QMargins(margin, margin, margin, margin)),
        QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(like.font());
    painter.setPen(like.pen());
    painter.setLayoutDirection(like.layoutDirection());
    painter.setRenderHints(like.renderHints());
    draw(painter, QRect(QPoint(margin, margin), size));
    return picture;
}

// True when text blended from a picture drawn over transparency gives what drawing it over an
// opaque ground gives, a level of rounding aside: not so where text is drawn with the screen's
// subpixel colours or a gamma of its own. Tried in `font`, one the caller has loaded already:
// any other would be loaded for this alone.
bool blendsAsDrawn(const QFont &font)
{
    const QString sample = QStringLiteral("Ag 0,9 Wy");
    const QRect rect(0, 0, 80, 24);
    for (const auto &[ink, ground] : { std::pair<QRgb, QRgb> { 0xFF000000, 0xFFF0F0F0 },
             std::pair<QRgb, QRgb> { 0xFFFFFFFF, 0xFF204060 } }) {
        QImage direct(rect.size(), QImage::Format_RGB32);
        direct.fill(ground);
        QImage blended = direct;
        QPainter drawing(&direct);
        drawing.setFont(font);
        drawing.setPen(QColor::fromRgb(ink));
        drawing.drawText(rect, Qt::AlignCenter, sample);
        const QImage picture = drawnOverTransparency(drawing, rect.size(),
            [&sample](QPainter &p, const QRect &r) { p.drawText(r, Qt::AlignCenter, sample); });
        drawing.end();
        QPainter(&blended).drawImage(-margin, -margin, picture);
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const QRgb a = direct.pixel(x, y);
                const QRgb b = blended.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1
                    || std::abs(qBlue(a) - qBlue(b)) > 1)
                    return false;
            }
        }
    }
    return true;
}

} // namespace

TextPictures::TextPictures(qint64 maxBytes)
    : m_pictures(int(std::clamp<qint64>(maxBytes / 1024, 1, INT_MAX)))
{ }

TextPictures::~TextPictures() = default;

bool TextPictures::keeps(const QPainter &painter) const
{
    static const bool blends = blendsAsDrawn(painter.font());
    const QTransform &device = painter.deviceTransform();
    return blends && painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && painter.backgroundMode() == Qt::TransparentMode
        && painter.pen().brush().style() == Qt::SolidPattern
        && device.type() <= QTransform::TxTranslate && isWholePixel(device.dx())
        && isWholePixel(device.dy());
}

int TextPictures::advance(const QFontMetrics &metrics, const QFont &font, const QString &text)
{
    if (metrics != QFontMetrics(font))
        return metrics.horizontalAdvance(text);
    const std::pair<QString, QFont> key { text, font };
    if (const auto found = m_advances.constFind(key); found != m_advances.constEnd())
        return *found;
    if (m_advances.size() >= maxAdvances)
        m_advances.clear();
    return *m_advances.insert(key, metrics.horizontalAdvance(text));
}

void TextPictures::drawText(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    draw(painter, rect, { text, flags, 0 },
        [&text, flags](QPainter &p, const QRect &r) { p.drawText(r, flags, text); });
}

void TextPictures::draw(QPainter &painter, const QRect &rect, const Look &look,
    const std::function<void(QPainter &, const QRect &)> &draw)
{
    const qint64 pixels = qint64(rect.width() + 2 * margin) * (rect.height() + 2 * margin);
    if (look.text.isEmpty() || rect.isEmpty() || pixels > maxPicturePixels) {
        draw(painter, rect);
        return;
    }
    const Key key { look, rect.size(), painter.font(), painter.pen().color().rgba(),
        painter.pen().widthF(), int(painter.layoutDirection()), int(painter.renderHints()) };
    const Picture *picture = m_pictures.object(key);
    // Whether a picture can stand for the text is asked only when one would be made or used,
    // not for text drawn for the first time.
    if (!picture && !m_seen.contains(key)) {
        if (m_seen.size() >= maxSeen)
            m_seen.clear();
        m_seen.insert(key);
        draw(painter, rect);
        return;
    }
    if (!keeps(painter)) {
        draw(painter, rect);
        return;
    }
    if (!picture) {
        m_seen.remove(key);
        const QImage drawn = drawnOverTransparency(painter, rect.size(), draw);
        const QRect ink = inkRect(drawn);
        auto *made = new Picture { drawn.copy(ink), ink.topLeft() - QPoint(margin, margin) };
        const qint64 kilobytes = std::max<qint64>(1, made->image.sizeInBytes() / 1024);
        picture = made;
        if (!m_pictures.insert(key, made, int(kilobytes))) {
            draw(painter, rect);
            return;
        }
    }
    if (!picture->image.isNull())
        painter.drawImage(rect.topLeft() + picture->offset, picture->image);
}

} // namespace Style
