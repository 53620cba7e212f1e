/*
 * Parses INI-style option text into an ordered list of sections, each holding its keys in file
 * order with the line each came from, and writes such a list back as text. Parsing stops at the
 * first bad line and returns an error that names that line. Lookups in both types scan in order
 * and return the first match, which is the only match in a parsed file because the parser rejects
 * duplicates.
 */
#include "optionsfile.h"

#include "limits.h"

#include <QSet>

namespace Skin {

const OptionsKey *OptionsSection::find(QByteArrayView key) const
{
    for (const OptionsKey &entry : keys) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

QByteArray OptionsSection::value(QByteArrayView key, const QByteArray &fallback) const
{
    const OptionsKey *entry = find(key);
    return entry ? entry->value : fallback;
}

const OptionsSection *OptionsFile::find(QByteArrayView name) const
{
    for (const OptionsSection &section : sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

Result<OptionsFile> parseOptionsFile(QByteArrayView text)
{
    // The size cap is checked before any line is scanned, so an oversized file costs nothing to
    // reject.
    if (text.size() > Limits::maxOptionsBytes) {
        return Error { QStringLiteral("options file of %1 bytes is larger than the %2 it may have")
                           .arg(QString::number(text.size()),
                               QString::number(Limits::maxOptionsBytes)) };
    }
    OptionsFile file;
    // Section names must be unique across the whole file, but key names only within one section,
    // which is why keyNames is cleared at each new section.
    QSet<QByteArray> sectionNames;
    QSet<QByteArray> keyNames;
    // Blank lines are counted too, so the numbers in errors and in the stored keys match the
    // physical lines of the text.
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        // When the last line has no newline, end is the text's size and start goes past it, ending
        // the loop.
        start = end + 1;
        ++lineNumber;
        // Drops the carriage return of a CRLF line ending before trimming.
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        auto failure = [lineNumber](const QString &what) {
            return Error { QStringLiteral("line %1: %2").arg(QString::number(lineNumber), what) };
        };
        if (trimmed.contains('\0'))
            return failure(QStringLiteral("holds a NUL byte"));
        if (trimmed.startsWith('[')) {
            // "[]" fails here as malformed, while "[ ]" passes and then fails as an empty name.
            if (!trimmed.endsWith(']') || trimmed.size() < 3)
                return failure(QStringLiteral("malformed section head"));
            // Spaces inside the brackets are dropped: "[ Main ]" names section "Main". Names are
            // compared byte for byte, so case matters.
            const QByteArray name = trimmed.sliced(1, trimmed.size() - 2).trimmed().toByteArray();
            if (name.isEmpty())
                return failure(QStringLiteral("empty section name"));
            if (sectionNames.contains(name))
                return failure(
                    QStringLiteral("section [%1] appears twice").arg(QString::fromLatin1(name)));
            // Checked before appending, so a file holds at most maxSections sections.
            if (file.sections.size() == Limits::maxSections) {
                return failure(QStringLiteral("more than the %1 sections a skin may have")
                                   .arg(QString::number(Limits::maxSections)));
            }
            sectionNames.insert(name);
            keyNames.clear();
            file.sections.append({ name, lineNumber, {} });
            continue;
        }
        // The split is at the first '=', so "A=b=c" gives key "A" and value "b=c".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return failure(QStringLiteral("expected KEY=value or [SECTION]"));
        if (file.sections.isEmpty())
            return failure(QStringLiteral("key before the first section"));
        const QByteArray key = line.first(equals).trimmed().toByteArray();
        if (key.isEmpty())
            return failure(QStringLiteral("empty key"));
        OptionsSection &section = file.sections.last();
        if (keyNames.contains(key)) {
            return failure(QStringLiteral("key %1 appears twice in [%2]")
                               .arg(QString::fromLatin1(key), QString::fromLatin1(section.name)));
        }
        keyNames.insert(key);
        // The value is trimmed and may be empty.
        section.keys.append({ key, line.sliced(equals + 1).trimmed().toByteArray(), lineNumber });
    }
    return file;
}

// Writes each section as its head and its KEY=value lines, with CRLF endings and a blank line
// between sections. Nothing is escaped or checked.
QByteArray writeOptionsFile(const OptionsFile &file)
{
    QByteArray out;
    for (qsizetype i = 0; i < file.sections.size(); ++i) {
        const OptionsSection &section = file.sections.at(i);
        if (i > 0)
            out += "\r\n";
        out += '[' + section.name + "]\r\n";
        for (const OptionsKey &entry : section.keys)
            out += entry.key + '=' + entry.value + "\r\n";
    }
    return out;
}

} // namespace Skin
