#include "skindata.h"

#include "jpegcodec.h"
#include "limits.h"
#include "picturedecoder.h"

#include <QPainter>

#include <future>

namespace Skin {

namespace {

QString where(const OptionsSection &section, const OptionsKey &key)
{
    return QStringLiteral("section [%1], key %2, line %3")
        .arg(QString::fromLatin1(section.name), QString::fromLatin1(key.key),
            QString::number(key.line));
}

// Reads the typed keys of one section; a malformed known value fails with its place.
class SectionReader
{
public:
    explicit SectionReader(const OptionsSection &section)
        : m_section(section)
    { }

    template <typename T, typename Parse> void read(const char *key, T &target, Parse parse)
    {
        const OptionsKey *entry = m_section.find(key);
        if (!entry || !m_error.isEmpty())
            return;
        auto value = parse(entry->value);
        if (value)
            target = *value;
        else
            m_error = where(m_section, *entry) + QStringLiteral(": ") + value.error();
    }
    bool has(QByteArrayView key) const { return m_section.find(key) != nullptr; }
    const QString &error() const { return m_error; }

private:
    const OptionsSection &m_section;
    QString m_error;
};

Result<QByteArray> parsePattern(QByteArrayView text)
{
    const QByteArrayView value = text.trimmed();
    if (value.compare("N/A", Qt::CaseInsensitive) == 0)
        return QByteArray();
    return value.toByteArray();
}

// The keys of one look; the hot look's carry the prefix "HOT".
void readLook(SectionReader &reader, const QByteArray &prefix, SectionLook &look)
{
    reader.read(prefix + "COLOR", look.color, parseColor);
    reader.read(prefix + "FONTCOLOR", look.fontColor, parseColor);
    reader.read(prefix + "TRANSPARENCY", look.transparency, parsePercent);
    reader.read(prefix + "GRADIENTDATA", look.gradient, parseGradient);
    reader.read(prefix + "GRADIENTPERCENT", look.gradientPercent, parsePercent);
    reader.read(prefix + "PATTERN", look.pattern, parsePattern);
    reader.read(prefix + "IMAGEPERCENT", look.imagePercent, parsePercent);
}

Result<SkinSection> readSection(const OptionsSection &options, QRgb globalColor)
{
    SkinSection section;
    section.name = options.name;
    section.options = options;
    section.normal.color = globalColor;
    SectionReader reader(options);
    reader.read("STATES", section.states, parseNumber);
    readLook(reader, "", section.normal);
    // Hot values that the section leaves out are its normal ones.
    section.hot = section.normal;
    readLook(reader, "HOT", section.hot);
    reader.read("FADINGENABLED", section.fadingEnabled, parseBool);
    reader.read("FADINGITERATIONS", section.fadingIterations, parseNumber);
    reader.read("GIVEOWNFONT", section.giveOwnFont, parseBool);
    if (reader.has("BORDERSMASK")) {
        BordersMask mask;
        reader.read("BORDERSMASK", mask, parseBordersMask);
        section.bordersMask = mask;
    }
    if (!reader.error().isEmpty())
        return Error { reader.error() };
    // Borders wider than their picture have no meaning, and would make the painter's slices
    // negative.
    if (section.bordersMask) {
        if (const QString problem = section.bordersMask->bordersProblem(); !problem.isEmpty())
            return Error { where(options, *options.find("BORDERSMASK")) + QStringLiteral(": ")
                + problem };
    }
    if (section.states < 1 || section.states > 64) {
        return Error { where(options, *options.find("STATES"))
            + QStringLiteral(": %1 states is not 1…64").arg(QString::number(section.states)) };
    }
    if (section.fadingIterations < 0 || section.fadingIterations > 1000) {
        return Error { where(options, *options.find("FADINGITERATIONS"))
            + QStringLiteral(": %1 iterations is not 0…1000")
                  .arg(QString::number(section.fadingIterations)) };
    }
    return section;
}

// Pictures are decoded when they are needed; their headers are read at load, so that the whole
// skin's pixels stay within the cap whatever is asked for later. Entries whose header cannot be
// read are left to the decoder, which refuses them.
std::optional<QString> pixelsProblem(const PackedContainer &container)
{
    qint64 pixels = 0;
    for (int index = 0; index < container.entries().size(); ++index) {
        if (index == container.optionsIndex())
            continue;
        const ContainerEntry &entry = container.entries().at(index);
        const auto size = pictureSize(entry.data);
        if (!size)
            continue;
        pixels += qint64(size->width()) * size->height();
        if (pixels > Limits::maxSkinPixels) {
            return QStringLiteral("entry '%1' (%2 × %3) brings the skin's pictures to %4 pixels, "
                                  "more than the %5 a skin may hold")
                .arg(QString::fromLatin1(entry.name), QString::number(size->width()),
                    QString::number(size->height()), QString::number(pixels),
                    QString::number(Limits::maxSkinPixels));
        }
    }
    return std::nullopt;
}

} // namespace

Result<SkinData> SkinData::fromContainerBytes(QByteArrayView bytes)
{
    auto container = readPackedContainer(bytes);
    if (!container)
        return Error { container.error() };
    return fromContainer(std::move(container).value());
}

Result<SkinData> SkinData::fromContainer(PackedContainer container)
{
    auto options = parseOptionsFile(container.options());
    if (!options)
        return Error { QLatin1StringView(optionsEntryName) + QStringLiteral(": ")
            + options.error() };
    const OptionsFile &file = *options;
    if (file.sections.isEmpty() || file.sections.first().name != "GLOBALINFO")
        return Error { QStringLiteral("%1: the first section is not [GLOBALINFO]")
                           .arg(QLatin1StringView(optionsEntryName)) };

    SkinData skin;
    skin.m_globalInfo = file.sections.first();
    QRgb globalColor = 0xFF000000;
    SectionReader global(skin.m_globalInfo);
    global.read("COLOR", globalColor, parseColor);
    if (!global.error().isEmpty())
        return Error { global.error() };

    for (qsizetype i = 1; i < file.sections.size(); ++i) {
        auto section = readSection(file.sections.at(i), globalColor);
        if (!section)
            return Error { section.error() };
        skin.m_index.insert(section->name, int(skin.m_sections.size()));
        skin.m_textIndex.insert(QString::fromLatin1(section->name), int(skin.m_sections.size()));
        skin.m_sections.append(std::move(section).value());
    }
    skin.m_tabBottomIndex = skin.indexOf("TABBOTTOM");

    const QByteArray masterName = skin.m_globalInfo.value("MASTERBITMAP");
    const int masterIndex = container.indexOf(masterName);
    if (masterName.isEmpty() || masterIndex < 0) {
        return Error { QStringLiteral("master bitmap \"%1\" is not in the container")
                           .arg(QString::fromLatin1(masterName)) };
    }
    if (auto problem = pixelsProblem(container))
        return Error { *problem };
    auto master = decodePicture(container.entries().at(masterIndex).data);
    if (!master) {
        return Error { QStringLiteral("master bitmap \"%1\": %2")
                           .arg(QString::fromLatin1(masterName), master.error()) };
    }
    skin.m_master = std::move(master).value();
    // The painter reads the master's pixels as opaque QRgb.
    skin.m_master.convertTo(QImage::Format_RGB32);
    skin.m_container = std::move(container);
    return skin;
}

int SkinData::indexOf(QByteArrayView name) const
{
    if (name.isEmpty())
        return -1;
    return m_index.value(name.toByteArray(), -1);
}

int SkinData::indexOfName(const QString &name) const
{
    return name.isEmpty() ? -1 : m_textIndex.value(name, -1);
}

QImage SkinData::picture(QByteArrayView name) const
{
    const QByteArray key = name.toByteArray().toUpper();
    if (auto found = m_pictures.constFind(key); found != m_pictures.constEnd())
        return *found;
    auto decoded = decodeEntry(name);
    const QImage image = decoded ? std::move(decoded).value() : QImage();
    m_pictures.insert(key, image);
    return image;
}

Result<QImage> SkinData::decodeEntry(QByteArrayView name) const
{
    const int index = m_container.indexOf(name);
    if (index < 0 || index == m_container.optionsIndex()) {
        return Error {
            QStringLiteral("entry \"%1\" is not in the container").arg(QString::fromLatin1(name))
        };
    }
    return decodePicture(m_container.entries().at(index).data);
}

namespace {

bool isJpeg(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xD8");
}

} // namespace

QSize SkinData::pictureSize(QByteArrayView name) const
{
    const int index = m_container.indexOf(name);
    if (index >= 0 && isJpeg(m_container.entries().at(index).data)) {
        const auto size = jpegSize(m_container.entries().at(index).data);
        return size ? *size : QSize();
    }
    return picture(name).size();
}

struct SkinData::PreparedRegion
{
    QRect rect;
    std::future<Result<QImage>> image;
};

QImage SkinData::pictureRegion(QByteArrayView name, const QRect &region, int scale) const
{
    if (scale <= 1)
        return naturalRegion(name, region);
    // Enlarged from the picture's own pixels, with a pixel more around so the edges blend as
    // inside. For a background this looks as decoding at the larger size does, at a fraction
    // of its cost, and a part prepared ahead serves.
    const QRect whole(QPoint(), pictureSize(name));
    const QRect source = QRect(QPoint(region.left() / scale, region.top() / scale),
        QPoint(region.right() / scale, region.bottom() / scale))
                             .adjusted(-1, -1, 1, 1)
                             .intersected(whole);
    const QImage part = source.isEmpty() ? QImage() : naturalRegion(name, source);
    if (part.isNull())
        return {};
    const bool opaque = part.format() == QImage::Format_RGB32;
    QImage enlarged(
        region.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (enlarged.isNull())
        return {};
    enlarged.fill(Qt::transparent);
    QPainter painter(&enlarged);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-region.topLeft());
    painter.scale(scale, scale);
    painter.drawImage(source.topLeft(), part);
    painter.end();
    return enlarged;
}

QImage SkinData::naturalRegion(QByteArrayView name, const QRect &region) const
{
    const QByteArray key = name.toByteArray().toUpper();
    if (auto found = m_preparedRegions.find(key);
        found != m_preparedRegions.end() && (*found)->rect.contains(region)) {
        auto decoded = (*found)->image.get();
        m_preparedRegions.erase(found);
        if (!decoded)
            return {};
        // The part is handed out in place: the view keeps the prepared picture alive.
        auto *owner = new QImage(std::move(decoded).value());
        uchar *origin = owner->bits() + region.y() * owner->bytesPerLine() + region.x() * 4;
        return QImage(
            origin, region.width(), region.height(), owner->bytesPerLine(), owner->format(),
            [](void *image) { delete static_cast<QImage *>(image); }, owner);
    }
    const int index = m_container.indexOf(name);
    if (index >= 0 && isJpeg(m_container.entries().at(index).data) && !m_pictures.contains(key)) {
        auto decoded = decodeJpeg(m_container.entries().at(index).data, region);
        return decoded ? std::move(decoded).value() : QImage();
    }
    return picture(name).copy(region);
}

void SkinData::preparePictureRegion(QByteArrayView name, const QRect &region)
{
    const int index = m_container.indexOf(name);
    if (index < 0 || !isJpeg(m_container.entries().at(index).data))
        return;
    const QRect area = region.intersected(QRect(QPoint(), pictureSize(name)));
    if (area.isEmpty() || area.topLeft() != QPoint())
        return;
    auto prepared = std::make_shared<PreparedRegion>();
    prepared->rect = area;
    // The entry's bytes are shared, not copied, and stay alive with the task.
    prepared->image = std::async(std::launch::async,
        [bytes = m_container.entries().at(index).data, area] { return decodeJpeg(bytes, area); });
    m_preparedRegions.insert(name.toByteArray().toUpper(), std::move(prepared));
}

} // namespace Skin
