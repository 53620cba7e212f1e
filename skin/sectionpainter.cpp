#include "sectionpainter.h"

#include "skindata.h"
#include "statepicture.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

namespace Skin {

namespace {

// The cache key holds 16 bits of each side.
constexpr int maxCachedLayerSide = 0xFFFF;

// The look group (normal or hot) and the picture index together decide the layer's pixels.
quint64 layerKey(int index, int lookGroup, int picture, QSize size, bool filling, int ratio)
{
    return quint64(index & 0xFFFF) | quint64(lookGroup & 1) << 16 | quint64(picture & 0x3F) << 17
        | quint64(filling) << 23 | quint64(size.width() & 0xFFFF) << 24
        | quint64(size.height() & 0xFFFF) << 40 | quint64((ratio - 1) & 3) << 56;
}

QImage gradientImage(const Gradient &gradient, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const bool horizontal = gradient.first().mode == 1;
    const int length = horizontal ? size.width() : size.height();
    QPainter painter(&image);
    int start = 0;
    qint64 shares = 0;
    for (qsizetype i = 0; i < gradient.size() && start < length; ++i) {
        const GradientSegment &segment = gradient.at(i);
        shares += segment.share;
        // The last group takes whatever length the shares before it leave.
        const int end = i + 1 == gradient.size()
            ? length
            : int(std::min<qint64>(length, shares * length / 100));
        if (end <= start)
            continue;
        const QRect band = horizontal ? QRect(start, 0, end - start, size.height())
                                      : QRect(0, start, size.width(), end - start);
        QLinearGradient linear(band.topLeft(), horizontal ? band.topRight() : band.bottomLeft());
        linear.setColorAt(0, QColor::fromRgb(segment.from));
        linear.setColorAt(1, QColor::fromRgb(segment.to));
        painter.fillRect(band, linear);
        start = end;
    }
    return image;
}

// Splits `total` into (first, middle, last) where first and last are fixed borders that
// shrink in proportion when the total is too small for both.
std::array<int, 3> spans(int total, int first, int last)
{
    // In 64 bits: a layer side times a border can pass the range of int.
    const qint64 borders = qint64(first) + last;
    if (borders > total && borders > 0) {
        const int scaledFirst = int(qint64(total) * first / borders);
        return { scaledFirst, 0, total - scaledFirst };
    }
    return { first, int(total - borders), last };
}

// True when every pixel of `area` is fully transparent; stretching such a slice (a frame's
// magenta centre over a whole window) would cost much and draw nothing.
bool isClear(const QImage &picture, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(row[x]) != 0)
                return false;
        }
    }
    return true;
}

// `enlarge`: how many times each pixel of the slice is repeated across and down before it is
// fitted to `target`; a whole layer ratio along a border, so a line one pixel wide in the picture
// stays one sharp line instead of a blurred band.
void drawSlice(QPainter &painter, const QImage &picture, const QRect &source, const QRect &target,
    bool tiled, QSize enlarge)
{
    if (source.isEmpty() || target.isEmpty() || isClear(picture, source))
        return;
    const bool enlarged = enlarge != QSize(1, 1);
    if (!enlarged && source.size() == target.size()) {
        painter.drawImage(target.topLeft(), picture, source);
        return;
    }
    // A copy keeps smooth scaling from sampling pixels of the neighbouring slices.
    QImage slice = picture.copy(source);
    if (enlarged) {
        slice = slice.scaled(source.width() * enlarge.width(), source.height() * enlarge.height(),
            Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (slice.size() == target.size()) {
            painter.drawImage(target.topLeft(), slice);
            return;
        }
    }
    // A slice one pixel thin (most edges and centres) stretches to copies of itself across:
    // scale it along its length only and repeat it, instead of smoothing a whole panel's area.
    if (!tiled && (slice.width() == 1 || slice.height() == 1)) {
        const QSize along(
            slice.width() == 1 ? 1 : target.width(), slice.height() == 1 ? 1 : target.height());
        if (along != slice.size())
            slice = slice.scaled(along, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Repeating one row or column needs no smoothing: the plain stretch is exact.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(target, slice);
        painter.restore();
        return;
    }
    if (tiled) {
        painter.setBrushOrigin(target.topLeft());
        painter.fillRect(target, QBrush(slice));
    } else {
        painter.drawImage(target.topLeft(),
            slice.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

// `size` is in the layer's pixels, `ratio` of them to each of the picture's.
void drawNineSlice(QPainter &painter, const QImage &picture, const QMargins &borders, QSize size,
    bool tiled, int ratio)
{
    const auto sourceColumns = spans(picture.width(), borders.left(), borders.right());
    const auto sourceRows = spans(picture.height(), borders.top(), borders.bottom());
    const auto targetColumns = spans(size.width(), borders.left() * ratio, borders.right() * ratio);
    const auto targetRows = spans(size.height(), borders.top() * ratio, borders.bottom() * ratio);
    int sourceY = 0;
    int targetY = 0;
    for (int row = 0; row < 3; ++row) {
        int sourceX = 0;
        int targetX = 0;
        for (int column = 0; column < 3; ++column) {
            // A tiled slice keeps its natural size at the ratio both ways; a stretched one only
            // across its borders.
            const QSize enlarge = tiled ? QSize(ratio, ratio)
                                        : QSize(column == 1 ? 1 : ratio, row == 1 ? 1 : ratio);
            drawSlice(painter, picture,
                QRect(sourceX, sourceY, sourceColumns[column], sourceRows[row]),
                QRect(targetX, targetY, targetColumns[column], targetRows[row]), tiled, enlarge);
            sourceX += sourceColumns[column];
            targetX += targetColumns[column];
        }
        sourceY += sourceRows[row];
        targetY += targetRows[row];
    }
}

// The corners of a masked picture's shape, everything else opaque; null when no corner lets the
// parent through.
QImage openCorners(const QImage &shape, const QMargins &borders)
{
    if (shape.isNull())
        return {};
    const auto columns = spans(shape.width(), borders.left(), borders.right());
    const auto rows = spans(shape.height(), borders.top(), borders.bottom());
    QImage corners = shape;
    bool open = false;
    for (int y = 0; y < corners.height(); ++y) {
        const bool borderRow = y < rows[0] || y >= rows[0] + rows[1];
        auto *row = reinterpret_cast<QRgb *>(corners.scanLine(y));
        for (int x = 0; x < corners.width(); ++x) {
            const bool borderColumn = x < columns[0] || x >= columns[0] + columns[1];
            if (!borderRow || !borderColumn)
                row[x] = 0xFFFFFFFF;
            else if (qAlpha(row[x]) < 255)
                open = true;
        }
    }
    return open ? corners : QImage();
}

// Where a masked picture's corner lets the parent through (a button's rounding), the fill keeps
// out too; else a hot or pressed button shows light corners.
void keepOutOfCorners(QImage &fill, const QImage &corners, const QMargins &borders, int ratio)
{
    if (corners.isNull())
        return;
    QImage keep(fill.size(), QImage::Format_ARGB32_Premultiplied);
    keep.fill(Qt::transparent);
    {
        QPainter painter(&keep);
        drawNineSlice(painter, corners, borders, fill.size(), false, ratio);
    }
    QPainter painter(&fill);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, keep);
}

} // namespace

struct SectionPainter::Private
{
    explicit Private(const SkinData &skinData, qint64 cacheBytes)
        : skin(skinData)
        , layers(int(std::clamp<qint64>(cacheBytes / 1024, 1, INT_MAX)))
        , maxLayerBytes(cacheBytes / 4)
    { }

    int pictureIndex(const SkinSection &section, int state) const
    {
        return section.bordersMask ? std::clamp(state, 0, section.bordersMask->states - 1) : 0;
    }

    // The state picture cut from the master bitmap; null when the section has none.
    QImage statePicture(int index, int picture)
    {
        const quint64 key = quint64(index) << 8 | quint64(picture);
        if (auto found = pictures.constFind(key); found != pictures.constEnd())
            return *found;
        QImage result;
        if (const auto &mask = skin.section(index).bordersMask)
            result = cutStatePicture(
                skin.masterBitmap(), mask->rect, mask->states, mask->masked, picture);
        pictures.insert(key, result);
        return result;
    }

    // The open corners of a masked state picture (openCorners()); null when it has none.
    QImage statePictureCorners(int index, int picture)
    {
        const quint64 key = quint64(index) << 8 | quint64(picture);
        if (auto found = corners.constFind(key); found != corners.constEnd())
            return *found;
        QImage result;
        if (const auto &mask = skin.section(index).bordersMask; mask && mask->masked)
            result = openCorners(
                cutStateShape(skin.masterBitmap(), mask->rect, mask->states, true, picture),
                mask->borders);
        corners.insert(key, result);
        return result;
    }

    // Why the section's state picture cannot be cut; empty when it can or when there is none.
    QString pictureFailure(const SkinSection &section) const
    {
        const QImage &master = skin.masterBitmap();
        if (!section.bordersMask)
            return {};
        if (master.format() != QImage::Format_RGB32) {
            return QStringLiteral("the master bitmap is in pixel format %1, not 32-bit RGB")
                .arg(QString::number(int(master.format())));
        }
        const QRect &rect = section.bordersMask->rect;
        if (!master.rect().contains(rect)) {
            return QStringLiteral(
                "state pictures %1,%2 to %3,%4 lie outside the %5 × %6 master bitmap")
                .arg(QString::number(rect.left()), QString::number(rect.top()),
                    QString::number(qint64(rect.right()) + 1),
                    QString::number(qint64(rect.bottom()) + 1), QString::number(master.width()),
                    QString::number(master.height()));
        }
        return {};
    }

    // Fills `size` at `ratio` with the look's colour, gradient and pattern; `patternFailure`
    // tells of a pattern that could not be drawn.
    QImage fill(const SectionLook &look, QSize size, int ratio, QString &patternFailure) const
    {
        const QSize pixels = size * ratio;
        const bool patterned = !look.pattern.isEmpty() && look.imagePercent > 0;
        const QSize patternSize = patterned ? skin.pictureSize(look.pattern) : QSize();
        const int gradientShare = look.gradient.isEmpty() ? 0 : look.gradientPercent;
        const int imageShare = patternSize.isEmpty() ? 0 : look.imagePercent;
        const int total = std::max(100, gradientShare + imageShare);
        const int colorShare = total - gradientShare - imageShare;
        // A pattern as large as the area is drawn at its natural size: only that part is needed.
        const bool covers
            = patternSize.width() >= size.width() && patternSize.height() >= size.height();
        QImage pattern = imageShare == 0 ? QImage()
            : covers ? skin.pictureRegion(look.pattern, QRect(QPoint(), pixels), ratio)
                     : skin.picture(look.pattern);
        if (!covers && ratio > 1 && !pattern.isNull())
            pattern = pattern.scaled(
                pattern.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (patterned && pattern.isNull()) {
            const QString name = QString::fromLatin1(look.pattern);
            patternFailure = skin.container().indexOf(look.pattern) < 0
                ? QStringLiteral("pattern \"%1\" is not in the container").arg(name)
                : QStringLiteral("pattern \"%1\" cannot be decoded").arg(name);
        }

        if (imageShare == total && covers && pattern.size() == pixels) {
            // Moved, not shared: a shared picture (a window's whole background) would be copied
            // the moment its format is relabelled or it is painted on.
            QImage image = std::move(pattern);
            // Opaque 32-bit pixels are already premultiplied: no pass over them is needed.
            if (image.format() != QImage::Format_RGB32
                || !image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied))
                image.convertTo(QImage::Format_ARGB32_Premultiplied);
            return image;
        }
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor::fromRgb(look.color));
        QPainter painter(&image);
        if (gradientShare > 0) {
            painter.setOpacity(qreal(gradientShare) / (colorShare + gradientShare));
            painter.drawImage(0, 0, gradientImage(look.gradient, pixels));
        }
        if (!pattern.isNull()) {
            painter.setOpacity(qreal(imageShare) / total);
            painter.fillRect(image.rect(), QBrush(pattern));
        }
        return image;
    }

    struct Layer
    {
        CoveredLayer layer;
        QString failure;
    };

    const SkinData &skin;
    QCache<quint64, Layer> layers;
    // Controls paint their sections' layers on every paint, so even a panel's is kept; only a
    // layer as large as a window, which its provider keeps itself, is not.
    qint64 maxLayerBytes;
    QHash<quint64, QImage> pictures;
    QHash<quint64, QImage> corners;
    QHash<std::pair<QByteArray, int>, QImage> globalPictures;
    QString failure;
};

SectionPainter::SectionPainter(const SkinData &skin, qint64 cacheBytes)
    : d(std::make_unique<Private>(skin, cacheBytes))
{ }

SectionPainter::~SectionPainter() = default;

QImage SectionPainter::globalPicture(QByteArrayView key, int state)
{
    const std::pair<QByteArray, int> cacheKey { key.toByteArray(), state };
    if (auto found = d->globalPictures.constFind(cacheKey); found != d->globalPictures.constEnd())
        return *found;
    QImage result;
    if (const auto picture = parseMasterPicture(d->skin.globalInfo().value(key)))
        result = cutStatePicture(
            d->skin.masterBitmap(), picture->rect, picture->states, picture->masked, state);
    d->globalPictures.insert(cacheKey, result);
    return result;
}

QImage SectionPainter::partLayer(
    int index, QByteArrayView key, int state, QSize size, int ratio) const
{
    if (size.isEmpty() || index < 0 || index >= d->skin.sections().size())
        return {};
    ratio = std::clamp(ratio, 1, maxLayerRatio);
    const auto part = parseBordersMask(d->skin.section(index).options.value(key));
    if (!part)
        return {};
    const QImage picture
        = cutStatePicture(d->skin.masterBitmap(), part->rect, part->states, part->masked, state);
    if (picture.isNull())
        return {};
    QImage result(size * ratio, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return {};
    result.fill(Qt::transparent);
    QPainter painter(&result);
    drawNineSlice(painter, picture, part->borders, result.size(), part->tiled(), ratio);
    return result;
}

bool SectionPainter::isInvisible(int index, int state, bool filling) const
{
    if (index < 0 || index >= d->skin.sections().size())
        return true;
    const SkinSection &section = d->skin.section(index);
    const bool fills = filling && section.look(state).transparency < 100;
    return !fills && d->statePicture(index, d->pictureIndex(section, state)).isNull();
}

QImage SectionPainter::layer(int index, int state, QSize size, bool filling, int ratio)
{
    return makeLayer(index, state, size, filling, ratio, false, true).image;
}

SectionPainter::CoveredLayer SectionPainter::coveredLayer(
    int index, int state, QSize size, bool filling, int ratio)
{
    return makeLayer(index, state, size, filling, ratio, true, true);
}

SectionPainter::CoveredLayer SectionPainter::passingLayer(
    int index, int state, QSize size, int ratio)
{
    return makeLayer(index, state, size, true, ratio, true, false);
}

SectionPainter::CoveredLayer SectionPainter::makeLayer(
    int index, int state, QSize size, bool filling, int ratio, bool measured, bool keep)
{
    d->failure.clear();
    if (size.isEmpty())
        return {};
    ratio = std::clamp(ratio, 1, maxLayerRatio);
    if (index < 0 || index >= d->skin.sections().size()) {
        d->failure = QStringLiteral("no section %1 in the skin").arg(QString::number(index));
        return {};
    }
    const SkinSection &section = d->skin.section(index);
    const int picture = d->pictureIndex(section, state);
    const bool cacheable
        = size.width() <= maxCachedLayerSide && size.height() <= maxCachedLayerSide;
    const quint64 key = layerKey(index, state >= 1, picture, size, filling, ratio);
    if (const Private::Layer *cached = cacheable ? d->layers.object(key) : nullptr) {
        d->failure = cached->failure;
        return cached->layer;
    }

    const SectionLook &look = section.look(state);
    QString failure;
    QImage result;
    if (filling && look.transparency == 0) {
        result = d->fill(look, size, ratio, failure);
    } else {
        result = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::transparent);
    }
    if (result.isNull()) {
        d->failure = QStringLiteral("no memory for a %1 × %2 layer")
                         .arg(QString::number(qint64(size.width()) * ratio),
                             QString::number(qint64(size.height()) * ratio));
        return {};
    }
    if (filling && look.transparency > 0 && look.transparency < 100) {
        QPainter faded(&result);
        faded.setOpacity((100 - look.transparency) / 100.0);
        faded.drawImage(0, 0, d->fill(look, size, ratio, failure));
    }
    if (filling && look.transparency < 100 && section.bordersMask)
        keepOutOfCorners(
            result, d->statePictureCorners(index, picture), section.bordersMask->borders, ratio);
    QPainter painter(&result);
    const QImage statePicture = d->statePicture(index, picture);
    if (!statePicture.isNull())
        drawNineSlice(painter, statePicture, section.bordersMask->borders, result.size(),
            section.bordersMask->tiled(), ratio);
    else if (const QString problem = d->pictureFailure(section); !problem.isEmpty())
        failure = failure.isEmpty() ? problem : failure + QStringLiteral("; ") + problem;
    painter.end();
    const bool kept = keep && cacheable && result.sizeInBytes() <= d->maxLayerBytes;
    // A layer as large as a window is measured only when asked: its provider keeps it as it is.
    const LayerCover cover = measured || kept ? coverOf(result) : LayerCover();
    // An opaque layer is copied where it is drawn rather than blended. Its premultiplied pixels
    // are those of RGB32 already: it is relabelled, not converted into a second picture.
    if (cover.opaqueRows == result.height())
        result.reinterpretAsFormat(QImage::Format_RGB32);

    const CoveredLayer covered { result, cover, ratio };
    if (kept) {
        const qint64 kilobytes = std::max<qint64>(1, result.sizeInBytes() / 1024);
        d->layers.insert(key, new Private::Layer { covered, failure }, int(kilobytes));
    }
    d->failure = failure;
    return covered;
}

void SectionPainter::paint(int index, int state, QImage &dest, const QRect &rect,
    const ParentBackground &background, bool filling)
{
    d->failure.clear();
    // Both pictures are measured in 96-dpi pixels, whatever their density.
    const auto logicalRect = [](const QImage &image) {
        return QRect(QPoint(), image.deviceIndependentSize().toSize());
    };
    const QRect target = rect.intersected(logicalRect(dest));
    if (target.isEmpty())
        return;
    // A shallow copy makes the painter detach `dest` when both are the same picture.
    const QImage source = background.source ? *background.source : QImage();
    QPainter painter(&dest);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect wanted(background.offset + (target.topLeft() - rect.topLeft()), target.size());
    const QRect available = source.isNull() ? QRect() : wanted.intersected(logicalRect(source));
    // The fill colour shows only where the source picture does not reach.
    if (available != wanted)
        painter.fillRect(target, QColor::fromRgb(background.fillColor));
    if (!available.isEmpty()) {
        const qreal sourceRatio = source.devicePixelRatio();
        painter.drawImage(
            QRectF(target.topLeft() + (available.topLeft() - wanted.topLeft()), available.size()),
            source,
            QRectF(QPointF(available.topLeft()) * sourceRatio,
                QSizeF(available.size()) * sourceRatio));
    }
    if (isInvisible(index, state, filling)) {
        // Invisible can also mean a state picture that could not be cut.
        if (index >= 0 && index < d->skin.sections().size())
            d->failure = d->pictureFailure(d->skin.section(index));
        else
            d->failure = QStringLiteral("no section %1 in the skin").arg(QString::number(index));
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(target);
    const CoveredLayer drawn
        = coveredLayer(index, state, rect.size(), filling, layerRatio(painter));
    drawLayer(painter, rect.topLeft(), drawn.image, drawn.cover, drawn.ratio);
}

QString SectionPainter::pictureFailure(int index) const
{
    if (index < 0 || index >= d->skin.sections().size())
        return QStringLiteral("no section %1 in the skin").arg(QString::number(index));
    return d->pictureFailure(d->skin.section(index));
}

QString SectionPainter::failure() const
{
    return d->failure;
}

} // namespace Skin
