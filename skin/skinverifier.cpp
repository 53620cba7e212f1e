#include "skinverifier.h"

#include "optionvalues.h"
#include "skindata.h"

#include <QHash>

namespace Skin {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

class Verifier
{
public:
    explicit Verifier(const SkinData &skin)
        : m_skin(skin)
    { }

    void section(const OptionsSection &section)
    {
        for (const OptionsKey &key : section.keys) {
            const QString place = QStringLiteral("[%1] %2 (line %3)")
                                      .arg(QString::fromLatin1(section.name),
                                          QString::fromLatin1(key.key), number(key.line));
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

    void required(const QList<QByteArray> &names)
    {
        for (const QByteArray &name : names) {
            if (m_skin.indexOf(name) < 0)
                m_problems.append(
                    QStringLiteral("section [%1] is missing").arg(QString::fromLatin1(name)));
        }
    }

    QStringList problems() const { return m_problems; }

private:
    void problem(const QString &place, const QString &what)
    {
        m_problems.append(place + QStringLiteral(": ") + what);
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
        if (rect.width() % states != 0)
            problem(place,
                QStringLiteral("width %1 does not split into %2 states")
                    .arg(number(rect.width()), number(states)));
        if (masked && rect.height() % 2 != 0)
            problem(place,
                QStringLiteral("height %1 does not split into pictures and masks")
                    .arg(number(rect.height())));
    }

    void masterPicture(const QString &place, QByteArrayView value)
    {
        auto picture = parseMasterPicture(value);
        if (!picture)
            return problem(place, picture.error());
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
        if (const QString borders = mask->bordersProblem(); !borders.isEmpty())
            problem(place, borders);
    }

    void reference(const QString &place, QByteArrayView value)
    {
        auto target = parseEntryReference(value);
        if (!target)
            return problem(place, target.error());
        entry(place, target->name);
    }

    // Each picture is decoded once, checked and dropped: only the verdict is kept.
    void entry(const QString &place, QByteArrayView name)
    {
        const QByteArray key = name.toByteArray().toUpper();
        auto verdict = m_verdicts.constFind(key);
        if (verdict == m_verdicts.constEnd()) {
            QString failure;
            if (m_skin.container().indexOf(name) < 0) {
                failure = QStringLiteral("entry \"%1\" is not in the container")
                              .arg(QString::fromLatin1(name));
            } else if (auto decoded = m_skin.decodeEntry(name); !decoded) {
                failure = QStringLiteral("entry \"%1\" is not a readable picture (%2)")
                              .arg(QString::fromLatin1(name), decoded.error());
            }
            verdict = m_verdicts.insert(key, failure);
        }
        if (!verdict->isEmpty())
            problem(place, *verdict);
    }

    const SkinData &m_skin;
    QStringList m_problems;
    QHash<QByteArray, QString> m_verdicts;
};

} // namespace

QStringList verifySkin(const SkinData &skin, const QList<QByteArray> &requiredSections)
{
    Verifier verifier(skin);
    verifier.section(skin.globalInfo());
    for (const SkinSection &section : skin.sections())
        verifier.section(section.options);
    verifier.required(requiredSections);
    return verifier.problems();
}

} // namespace Skin
