#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <functional>

class QFontMetrics;
class QPainter;

namespace Style {

/// Captions kept as pictures: laying a text out costs far more than copying its pixels, and a
/// window draws the same captions on every paint. A caption drawn a second time is drawn over
/// transparency into a picture kept by everything that decides its pixels (text, flags, size,
/// font, colours, layout direction), then blended where it goes, which gives what drawing it
/// there gives; one drawn once only (a screen shown for the first time, a value that keeps
/// changing) is not worth a picture. Where blending would not give the same (a painter that
/// scales or fills behind text, a platform whose text blends differently over transparency)
/// the text is drawn as it is.
class TextPictures
{
public:
    /// What decides a caption's pixels besides the painter's font, pen and layout direction.
    struct Look
    {
        QString text;
        int flags = 0;
        QRgb color = 0; ///< a colour the drawing takes from elsewhere than the pen; 0 if none
        bool operator==(const Look &) const = default;
    };

    explicit TextPictures(qint64 maxBytes = 4 * 1024 * 1024);
    ~TextPictures();
    Q_DISABLE_COPY(TextPictures)

    /// Draws `text` into `rect` of `painter` as QPainter::drawText() does.
    void drawText(QPainter &painter, const QRect &rect, int flags, const QString &text);
    /// How far `text` advances in `metrics`, as QFontMetrics::horizontalAdvance() tells; kept
    /// for `font` when `metrics` are its own, as a caption's place is found on every paint.
    int advance(const QFontMetrics &metrics, const QFont &font, const QString &text);
    /// Draws what `draw` draws into `rect` of `painter` (given a painter with the same font, pen
    /// and layout direction, and the rectangle to draw into); `look` holds what else decides it.
    void draw(QPainter &painter, const QRect &rect, const Look &look,
        const std::function<void(QPainter &, const QRect &)> &draw);

private:
    struct Key
    {
        Look look;
        QSize size;
        QFont font;
        QRgb pen;
        qreal penWidth;
        int direction;
        int hints;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.look.text, key.look.flags, key.look.color, key.size.width(),
            key.size.height(), key.font, key.pen);
    }
    struct Picture
    {
        QImage image;
        QPoint offset;
    };

    bool keeps(const QPainter &painter) const;

    QCache<Key, Picture> m_pictures;
    QSet<Key> m_seen;
    QHash<std::pair<QString, QFont>, int> m_advances;
};

} // namespace Style
