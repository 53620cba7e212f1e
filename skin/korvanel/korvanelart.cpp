// korvanel-art OPTIONS.ini OUTDIR: paints every picture of the internal skin from its options
// file and writes the files that `skintool pack` puts into the container.

#include "extraart.h"
#include "masterart.h"

#include "tools/artkit/artkit.h"

#include "skin/bmpcodec.h"
#include "skin/jpegcodec.h"
#include "skin/optionsfile.h"
#include "skin/optionvalues.h"
#include "skin/packedcontainer.h"

#include <QFile>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Size of the master bitmap. Every picture rectangle must lie inside (0,0)–(600,320), or
// paintMaster fails.
constexpr QSize masterSize(600, 320);
// Colour key for pixels that have no art. The master starts filled with it, and place() turns art
// pixels of exactly this colour into 0xFFFE00FF so that they are not taken for the key.
constexpr QRgb magenta = 0xFFFF00FF;

// Container entries after the options file, in container order.
const char *const pictureEntries[] = { "Master copy.bmp", "Ex.png", "GlowCAlone.png",
    "GlowClose.png", "GlowMax.png", "GlowMin.png", "GlowNorm.png", "bg.jpg" };

// Sections whose picture is a slice of another section's art, drawn by that section.
const struct
{
    // Section whose picture is a sub-rectangle of another section's picture. paintMaster only
    // checks that it lies inside that picture and draws nothing for it.
    const char *slice;
    // Section whose art covers the slice's pixels.
    const char *whole;
} slices[] = { { "HEADER_TOP", "BARTITLE" } };

// One rectangle of the master bitmap. It holds `states` pictures side by side. When masked, the
// lower half of the rectangle is a mask of the same size under the colour row.
struct Picture
{
    // Names the art that paints it: the bare key in GLOBALINFO, the section name for BORDERSMASK,
    // otherwise "SECTION.KEY". For example, key LRGN in PROGRESSH gives "PROGRESSH.LRGN", the name
    // used in the art table.
    QByteArray owner;
    QRect rect;
    int states = 1;
    bool masked = false;
};

// Returns 1 so that callers can write `return fail(...)` and hand back the process exit status.
int fail(const QString &message)
{
    std::fprintf(stderr, "korvanel-art: %s\n", qPrintable(message));
    return 1;
}

// Every picture of the master bitmap: GLOBALINFO "@" keys, each section's BORDERSMASK and its
// other "@"/"^" keys (slider parts, progress region).
std::optional<QString> collectPictures(const Skin::OptionsFile &options, QList<Picture> &out)
{
    // Pictures are appended in options-file order. paintMaster relies on this order when it picks
    // which sharer of a rectangle draws it.
    for (const Skin::OptionsSection &section : options.sections) {
        const bool global = section.name == "GLOBALINFO";
        for (const Skin::OptionsKey &key : section.keys) {
            const QByteArray owner = global ? key.key
                : key.key == "BORDERSMASK"  ? section.name
                                            : section.name + '.' + key.key;
            // '@' values are master-picture references and '^' values are borders masks. Both
            // parse into the same rect, states and mask fields, and any other value is skipped.
            if (key.value.startsWith('@')) {
                auto parsed = Skin::parseMasterPicture(key.value);
                if (!parsed)
                    return QStringLiteral("line %1: %2").arg(key.line).arg(parsed.error());
                out.append({ owner, parsed->rect, parsed->states, parsed->masked });
            } else if (key.value.startsWith('^')) {
                auto parsed = Skin::parseBordersMask(key.value);
                if (!parsed)
                    return QStringLiteral("line %1: %2").arg(key.line).arg(parsed.error());
                out.append({ owner, parsed->rect, parsed->states, parsed->masked });
            }
        }
    }
    // nullopt means every key parsed.
    return std::nullopt;
}

QString describe(const Picture &picture)
{
    const QRect &r = picture.rect;
    // Prints exclusive right and bottom edges, because QRect::right() is left + width − 1. A 30x4
    // rect at 10,20 prints "(10,20 to 40,24)".
    return QStringLiteral("%1 (%2,%3 to %4,%5)")
        .arg(QString::fromLatin1(picture.owner))
        .arg(r.left())
        .arg(r.top())
        .arg(r.right() + 1)
        .arg(r.bottom() + 1);
}

// Returns the whole section's name when owner is a slice, otherwise nullptr.
const char *sliceOwner(const QByteArray &owner)
{
    for (const auto &slice : slices) {
        if (owner == slice.slice)
            return slice.whole;
    }
    return nullptr;
}

// Copies one state picture into the master: colour on the magenta key above, coverage as
// darkness in the mask below (black shows the picture, white the background).
void place(QImage &master, const Picture &picture, int state, const QImage &art)
{
    // Converting to ARGB32 lets the scanlines be read as QRgb whatever format the art returns. The
    // master must also be 32-bit, which main ensures with Format_RGB32.
    const QImage source = art.convertToFormat(QImage::Format_ARGB32);
    const QSize size = source.size();
    // State n starts n state-widths right of the rectangle's left edge. With left 100 and 20-pixel
    // states, state 2 starts at x 140.
    const int left = picture.rect.left() + state * size.width();
    const int top = picture.rect.top();
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *colour = reinterpret_cast<QRgb *>(master.scanLine(top + y)) + left;
        // The mask row lies directly under the colour row, one state height further down.
        auto *mask = picture.masked
            ? reinterpret_cast<QRgb *>(master.scanLine(top + size.height() + y)) + left
            : nullptr;
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Forcing alpha to 255 stores the colour opaque; any translucency survives only in the
            // mask.
            QRgb rgb = in[x] | 0xFF000000;
            if (rgb == magenta)
                rgb = 0xFFFE00FF;
            if (mask) {
                // Masked pictures keep colour for any coverage and write coverage as grey: alpha
                // 255 gives black, alpha 64 gives grey 191, alpha 0 gives white plus the key.
                colour[x] = alpha == 0 ? magenta : rgb;
                mask[x] = qRgb(255 - alpha, 255 - alpha, 255 - alpha);
            } else {
                // Without a mask, edges are hard: alpha of 128 or more keeps the colour, anything
                // less becomes the key.
                colour[x] = alpha >= 128 ? rgb : magenta;
            }
        }
    }
}

// Walks the pictures in order and stops at the first error. For each picture it checks bounds,
// slices, sharing, overlap and divisibility, then draws every state into the master.
std::optional<QString> paintMaster(const QList<Picture> &pictures, QImage &master)
{
    const auto &art = Korvanel::masterArt();
    QList<QRect> painted;
    for (const Picture &picture : pictures) {
        if (!QRect(QPoint(0, 0), masterSize).contains(picture.rect))
            return QStringLiteral("%1 lies outside the master bitmap").arg(describe(picture));
        // A slice must lie inside the first picture owned by its whole. It is then skipped,
        // because its pixels come from the whole's art.
        if (const char *whole = sliceOwner(picture.owner)) {
            const auto it = std::find_if(pictures.begin(), pictures.end(),
                [whole](const Picture &p) { return p.owner == whole; });
            if (it == pictures.end() || !it->rect.contains(picture.rect))
                return QStringLiteral("%1 must lie inside %2")
                    .arg(describe(picture), QLatin1StringView(whole));
            continue;
        }
        // Sections may share one rectangle on purpose; the first owner with art draws it.
        if (painted.contains(picture.rect))
            continue;
        // Gathers every picture with the identical rectangle, this one included.
        QList<const Picture *> sharing;
        for (const Picture &other : pictures) {
            if (other.rect == picture.rect)
                sharing.append(&other);
        }
        // Art of the first sharer, in options order, that has an entry in masterArt.
        const Korvanel::StateArt *draw = nullptr;
        for (const Picture *other : sharing) {
            // One drawing serves all sharers, so they must agree on state count and mask.
            if (other->states != picture.states || other->masked != picture.masked)
                return QStringLiteral("%1 and %2 share a rectangle but not its layout")
                    .arg(describe(picture), describe(*other));
            if (!draw && art.contains(other->owner))
                draw = &art.constFind(other->owner).value();
        }
        if (!draw)
            return QStringLiteral("no art for %1").arg(describe(picture));
        // Only rectangles painted so far are checked. Identical rectangles were skipped above and
        // slices never reach this point, so any intersection here is a partial overlap.
        for (const QRect &other : std::as_const(painted)) {
            if (other.intersects(picture.rect))
                return QStringLiteral("%1 overlaps other art at %2,%3")
                    .arg(describe(picture))
                    .arg(other.left())
                    .arg(other.top());
        }
        // A masked rectangle is twice the state height: colour row over mask row. A masked 60x40
        // rectangle with 3 states gives 20x20 states.
        const int rows = picture.masked ? 2 : 1;
        if (picture.rect.width() % picture.states != 0 || picture.rect.height() % rows != 0)
            return QStringLiteral("%1 does not divide into its states").arg(describe(picture));
        const QSize stateSize(picture.rect.width() / picture.states, picture.rect.height() / rows);
        for (int state = 0; state < picture.states; ++state) {
            // The art is called once per state with its index and must return exactly stateSize.
            const QImage image = (*draw)(stateSize, state);
            if (image.size() != stateSize)
                return QStringLiteral("art of %1 has the wrong size").arg(describe(picture));
            place(master, picture, state, image);
        }
        // Recorded after drawing, so later sharers of this rectangle skip it and later pictures
        // are checked against it.
        painted.append(picture.rect);
    }
    return std::nullopt;
}

// Glow pictures follow the options: each big caption button names its glow entry and margin.
std::optional<QString> paintGlows(
    const Skin::OptionsSection &global, const QList<Picture> &pictures, QHash<QString, QImage> &out)
{
    // Each button needs <BUTTON>GLOW0 and <BUTTON>GLOWMARGIN in GLOBALINFO, plus a picture owned
    // by the bare button name, that is, an "@" key of GLOBALINFO.
    for (const char *button :
        { "BICONCLOSE", "BICLOSEALONE", "BICONMAX", "BICONMIN", "BICONNORM" }) {
        const QByteArray name(button);
        const auto reference = Skin::parseEntryReference(global.value(name + "GLOW0"));
        if (!reference)
            return QStringLiteral("%1GLOW0: %2").arg(QLatin1StringView(button), reference.error());
        auto margin = Skin::parseNumber(global.value(name + "GLOWMARGIN"));
        if (!margin)
            return QStringLiteral("%1GLOWMARGIN: %2")
                .arg(QLatin1StringView(button), margin.error());
        const auto it = std::find_if(pictures.begin(), pictures.end(),
            [&name](const Picture &p) { return p.owner == name; });
        if (it == pictures.end())
            return QStringLiteral("%1 has no picture").arg(QLatin1StringView(button));
        // Same state size as paintMaster: width divided by states, height halved when masked.
        const QSize stateSize(
            it->rect.width() / it->states, it->rect.height() / (it->masked ? 2 : 1));
        QString entry;
        // Case-insensitive match against the fixed entry list. The stored name uses the list's
        // spelling, so the file written matches ORDER.
        for (const char *candidate : pictureEntries) {
            if (QString::fromLatin1(reference->name)
                    .compare(QLatin1StringView(candidate), Qt::CaseInsensitive)
                == 0)
                entry = QLatin1StringView(candidate);
        }
        if (entry.isEmpty())
            return QStringLiteral("%1GLOW0 names no entry").arg(QLatin1StringView(button));
        // BICONCLOSE and BICLOSEALONE contain "CLOSE" and get the red glow; the other three get
        // blue.
        const bool close = name.contains("CLOSE");
        const QColor color = close ? QColor(0xFF, 0x48, 0x2E) : QColor(0x3A, 0xB4, 0xFF);
        // The glow is the state size grown by the margin on every side, so a 30x20 state with
        // margin 8 gives 46x36. When two buttons name the same entry, the later one replaces the
        // earlier.
        out.insert(entry,
            Korvanel::glowPicture(
                stateSize.grownBy(QMargins(*margin, *margin, *margin, *margin)), *margin, color));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    // Takes exactly two arguments: the options file and the output directory.
    if (argc != 3)
        return fail(QStringLiteral("usage: korvanel-art OPTIONS.ini OUTDIR"));
    const QString optionsPath = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QFile file(optionsPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(optionsPath));
    const auto options = Skin::parseOptionsFile(file.readAll());
    if (!options)
        return fail(QStringLiteral("%1: %2").arg(optionsPath, options.error()));
    // paintGlows reads its keys from GLOBALINFO, so the section must exist.
    const Skin::OptionsSection *global = options->find("GLOBALINFO");
    if (!global)
        return fail(QStringLiteral("%1 has no GLOBALINFO").arg(optionsPath));

    QList<Picture> pictures;
    if (auto error = collectPictures(*options, pictures))
        return fail(QStringLiteral("%1: %2").arg(optionsPath, *error));
    // Filling with the key first makes every pixel no art covers read as empty.
    QImage master(masterSize, QImage::Format_RGB32);
    master.fill(magenta);
    if (auto error = paintMaster(pictures, master))
        return fail(*error);

    QHash<QString, QImage> pngs;
    if (auto error = paintGlows(*global, pictures, pngs))
        return fail(*error);
    // The sample picture has a fixed size that does not depend on the options.
    pngs.insert(QStringLiteral("Ex.png"), Korvanel::samplePicture(QSize(126, 58)));

    const auto jpeg = Skin::encodeJpeg(Korvanel::backgroundPicture(QSize(1920, 1080)), 88, 72);
    if (!jpeg)
        return fail(jpeg.error());

    // Lists the picture entries one per line in container order. The options entry precedes them,
    // so it is not listed.
    QByteArray order;
    for (const char *entry : pictureEntries)
        order += QByteArray(entry) + '\n';
    // The options are written back out with writeOptionsFile rather than copying the input bytes.
    QList<Art::NamedFile> files = {
        { QString::fromLatin1(Skin::optionsEntryName), Skin::writeOptionsFile(*options) },
        { QStringLiteral("Master copy.bmp"), Skin::encodeBmpCore(master) },
        { QStringLiteral("bg.jpg"), *jpeg },
        { QStringLiteral("ORDER"), order },
    };
    // Adds the glow entries and Ex.png. QHash iteration order is arbitrary, which is why ORDER
    // carries the container order.
    for (auto it = pngs.cbegin(); it != pngs.cend(); ++it)
        files.append({ it.key(), Art::pngBytes(it.value()) });
    if (auto error = Art::writeFiles(out, files))
        return fail(*error);
    return 0;
}
