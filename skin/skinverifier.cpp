/*
 * Checks a loaded skin for faults and collects them as refusals or warnings. verifySkin drives one
 * Verifier through four passes: the master bitmap's transparency, then the keys of GLOBALINFO and
 * of each section in file order, then the demanded sections, then the GLOBALINFO pictures.
 * Problems therefore come out in that order. The first character of each key value picks its
 * check: '@' for a master picture, '^' for a borders mask, '!' for a container reference; PATTERN
 * and HOTPATTERN values name container entries. Each container picture is decoded at most once,
 * and its verdict is cached under the upper-cased name.
 */
#include "skinverifier.h"

#include "optionvalues.h"
#include "skindata.h"

#include <QHash>

#include <algorithm>

namespace Skin {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

class Verifier
{
public:
    // Only a reference to the skin is kept, so the skin must outlive the verifier.
    explicit Verifier(const SkinData &skin)
        : m_skin(skin)
    { }

    void section(const OptionsSection &section)
    {
        for (const OptionsKey &key : section.keys) {
            // Every message starts with this place, so each problem leads back to its section, key
            // and line.
            const QString place = QStringLiteral("section [%1], key %2, line %3")
                                      .arg(QString::fromLatin1(section.name),
                                          QString::fromLatin1(key.key), number(key.line));
            // Only the first character decides the check. A value that matches none of them, and
            // does not belong to a pattern key, is not checked. An empty or "N/A" (any case)
            // pattern means no pattern.
            if (key.value.startsWith('@'))
                masterPicture(place, key.value);
            else if (key.value.startsWith('^'))
                bordersMask(place, key.value);
            else if (key.value.startsWith('!'))
                reference(place, key.value);
            else if ((key.key == "PATTERN" || key.key == "HOTPATTERN") && !key.value.isEmpty()
                && key.value.compare("N/A", Qt::CaseInsensitive) != 0)
                entry(place, key.value);
        }
    }

    // Transparency in a master is magenta; a grey-scale or re-coloured master has none left.
    void masterTransparency()
    {
        const QImage &master = m_skin.masterBitmap();
        // The scan returns at the first magenta pixel, so the warning is given only when the whole
        // master has none. Alpha bits are masked off, so only the RGB part is compared.
        for (int y = 0; y < master.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(master.constScanLine(y));
            for (int x = 0; x < master.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == 0xFF00FF)
                    return;
            }
        }
        m_problems.append({ SkinProblem::Warning,
            QStringLiteral("master bitmap \"%1\" has no magenta pixel, so no picture cut from it "
                           "has a transparent part")
                .arg(QString::fromLatin1(m_skin.globalInfo().value("MASTERBITMAP"))) });
    }

    // Names are looked up exactly, with case. verifySkin passes Refusal for required sections and
    // Warning for optional ones.
    void demanded(const QList<QByteArray> &names, SkinProblem::Severity severity)
    {
        for (const QByteArray &name : names) {
            if (m_skin.indexOf(name) < 0)
                m_problems.append({ severity,
                    QStringLiteral("section [%1] is missing").arg(QString::fromLatin1(name)) });
        }
    }

    void globalPictures(const QList<QByteArray> &keys)
    {
        for (const QByteArray &key : keys) {
            // Only the key's presence is tested; its value is checked by the section pass.
            if (!m_skin.globalInfo().find(key))
                m_problems.append({ SkinProblem::Warning,
                    QStringLiteral("section [GLOBALINFO], key %1 is missing")
                        .arg(QString::fromLatin1(key)) });
        }
    }

    QList<SkinProblem> problems() const { return m_problems; }

private:
    // A wrong rectangle cuts the wrong pixels out of the master wherever the section is drawn.
    void problem(const QString &place, const QString &what)
    {
        m_problems.append({ SkinProblem::Refusal, place + QStringLiteral(": ") + what });
    }

    // A missing picture leaves only the section that names it without that picture.
    void warning(const QString &place, const QString &what)
    {
        m_problems.append({ SkinProblem::Warning, place + QStringLiteral(": ") + what });
    }

    bool inside(const QString &place, const QRect &rect)
    {
        if (m_skin.masterBitmap().rect().contains(rect))
            return true;
        const QSize size = m_skin.masterBitmap().size();
        problem(place,
            QStringLiteral("rectangle %1,%2 to %3,%4 lies outside the %5 × %6 master bitmap")
                .arg(number(rect.left()), number(rect.top()), number(qint64(rect.right()) + 1),
                    number(qint64(rect.bottom()) + 1), number(size.width()),
                    number(size.height())));
        return false;
    }

    void divisible(const QString &place, const QRect &rect, int states, bool masked)
    {
        // For example, width 90 with 3 states gives three 30-pixel pictures, while width 100 with
        // 3 states is refused.
        if (rect.width() % states != 0)
            problem(place,
                QStringLiteral("width %1 does not split into %2 states")
                    .arg(number(rect.width()), number(states)));
        // A masked strip holds its pictures over their masks, so its height must be even: a height
        // of 40 gives 20-pixel pictures.
        if (masked && rect.height() % 2 != 0)
            problem(place,
                QStringLiteral("height %1 does not split into pictures and masks")
                    .arg(number(rect.height())));
    }

    void masterPicture(const QString &place, QByteArrayView value)
    {
        auto picture = parseMasterPicture(value);
        // A value that does not parse is refused with the parser's own message, and no further
        // check is made on it.
        if (!picture)
            return problem(place, picture.error());
        // Splitting is checked only for a rectangle inside the master, so an outside rectangle
        // yields one problem, not several.
        if (inside(place, picture->rect))
            divisible(place, picture->rect, picture->states, picture->masked);
    }

    void bordersMask(const QString &place, QByteArrayView value)
    {
        auto mask = parseBordersMask(value);
        if (!mask)
            return problem(place, mask.error());
        if (!inside(place, mask->rect))
            return;
        divisible(place, mask->rect, mask->states, mask->masked);
        // An empty string from bordersProblem means the borders fit one state picture.
        if (const QString borders = mask->bordersProblem(); !borders.isEmpty())
            problem(place, borders);
    }

    void reference(const QString &place, QByteArrayView value)
    {
        auto target = parseEntryReference(value);
        if (!target)
            return problem(place, target.error());
        // A reference goes through the same entry check as a pattern, and shares its cache.
        entry(place, target->name);
    }

    // Each picture is decoded once, checked and dropped: only the verdict is kept.
    void entry(const QString &place, QByteArrayView name)
    {
        // Upper-casing the name makes names that differ only in case share one verdict, so such a
        // picture is decoded once.
        const QByteArray key = name.toByteArray().toUpper();
        auto verdict = m_verdicts.constFind(key);
        if (verdict == m_verdicts.constEnd()) {
            QString failure;
            // An absent entry and an undecodable one both give warnings; an empty failure string
            // records a good picture.
            if (m_skin.container().indexOf(name) < 0) {
                failure = QStringLiteral("entry \"%1\" is not in the container")
                              .arg(QString::fromLatin1(name));
            } else if (auto decoded = m_skin.decodeEntry(name); !decoded) {
                failure = QStringLiteral("entry \"%1\" is not a readable picture (%2)")
                              .arg(QString::fromLatin1(name), decoded.error());
            }
            // A good verdict is cached as well, so later keys naming the same picture skip
            // decoding.
            verdict = m_verdicts.insert(key, failure);
        }
        if (!verdict->isEmpty())
            warning(place, *verdict);
    }

    const SkinData &m_skin;
    QList<SkinProblem> m_problems;
    QHash<QByteArray, QString> m_verdicts;
};

} // namespace

QList<SkinProblem> verifySkin(const SkinData &skin, const SectionDemands &demands)
{
    Verifier verifier(skin);
    // Transparency runs first, so its warning comes before every section problem.
    verifier.masterTransparency();
    verifier.section(skin.globalInfo());
    for (const SkinSection &section : skin.sections())
        verifier.section(section.options);
    verifier.demanded(demands.required, SkinProblem::Refusal);
    verifier.demanded(demands.optional, SkinProblem::Warning);
    verifier.globalPictures(demands.globalPictures);
    return verifier.problems();
}

// The result points into `problems` and stays valid only while that list is alive and unchanged.
const SkinProblem *firstRefusal(const QList<SkinProblem> &problems)
{
    const auto found = std::find_if(problems.cbegin(), problems.cend(),
        [](const SkinProblem &problem) { return problem.severity == SkinProblem::Refusal; });
    return found == problems.cend() ? nullptr : &*found;
}

} // namespace Skin
