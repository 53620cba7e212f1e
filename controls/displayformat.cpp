/*
 * Formats numbers by a sectioned pattern. The constructor splits the format into positive,
 * negative and zero sections. text() picks one by sign, switches to the zero section when rounding
 * leaves only zeros, and hands it to applySection. applySection finds the span from the first to
 * the last placeholder or point, rounds the digits of |value| with roundedDigits, and lays them
 * out with integerText and fractionText; text around the span is kept as it stands. plainNumber is
 * the separate path for an empty format and for the edit while typing.
 */
#include "displayformat.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Controls {

namespace {

bool isDigitPlaceholder(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0');
}

// The decimal digits of |value| rounded half away from zero to `decimals` places, as the
// integer part and exactly `decimals` fraction digits. Rounding works on the shortest decimal
// text of the double, so 2.675 rounds to 2.68 as the user typed it, not as binary stores it.
std::pair<QString, QString> roundedDigits(double value, int decimals)
{
    // std::to_chars in fixed notation with no precision writes the shortest digits that read back
    // as the same double; the largest and the tiniest doubles need a few hundred characters, which
    // fits in 400.
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // Only the first dropped digit decides: 2.675 at 2 decimals has fraction "675", whose third
    // digit '5' rounds up, while 2.674 stays 2.67.
    const bool roundUp = fraction.size() > decimals && fraction.at(decimals) >= QLatin1Char('5');
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    // The digits are joined so the carry can cross the point: 9.995 at 2 decimals gives "999",
    // which carries to "1000", so whole becomes "10" and fraction "00".
    if (roundUp) {
        QString digits = whole + fraction;
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits.at(i) == QLatin1Char('9'); --i)
            digits[i] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits.at(i).unicode() + 1);
        // The whole part takes every digit but the last `decimals`, so a carry into a new leading
        // digit makes it one digit longer.
        whole = digits.left(digits.size() - decimals);
        fraction = digits.right(decimals);
    }
    // Leading zeros are stripped, so a zero integer part is empty: 0.25 at 1 decimal returns ""
    // and "3". Whether a 0 shows is then left to the pattern's '0' placeholders.
    qsizetype zeros = 0;
    while (zeros < whole.size() && whole.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return { whole.mid(zeros), fraction };
}

// Counts '#' and '0' after the first '.' anywhere in the section; "#,##0.0#" gives 2.
int decimalsOf(const QString &section)
{
    const qsizetype point = section.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < section.size(); ++i)
        decimals += isDigitPlaceholder(section.at(i)) ? 1 : 0;
    return decimals;
}

// The integer part: digits fill the placeholders from the right; a literal between
// placeholders shows only when digits stand on both sides of it. Digits left over after the
// leftmost placeholder go before it, separated as the leftmost group is.
QString integerText(const QString &pattern, const QString &digits)
{
    // '0' placeholders count as required, and so does every '#' to the right of the first '0': "#
    // ##0" requires 1 digit, "0#" requires 2.
    int required = 0;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('0') || (required > 0 && c == QLatin1Char('#')))
            ++required;
    }
    // Too few digits are zero-padded on the left up to the required count, so 0.5 under "# ##0"
    // shows "0" (after rounding to 0 decimals: "1").
    const QString padded = digits.rightJustified(required, QLatin1Char('0'));
    qsizetype next = padded.size() - 1;
    QString out;
    QChar separator;
    int groupSize = 0;
    int sinceSeparator = 0;
    // Right to left, placeholders take digits, and a literal is kept only while digits remain to
    // its left. Example: "# ##0" with "1234567" takes 7, 6, 5, keeps the space, and takes 4,
    // giving "4 567" with a group size of 3.
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern.at(i);
        if (isDigitPlaceholder(c)) {
            if (next >= 0)
                out.prepend(padded.at(next--));
            ++sinceSeparator;
        } else if (next >= 0) {
            out.prepend(c);
            separator = c;
            groupSize = sinceSeparator;
            sinceSeparator = 0;
        }
    }
    // Leftover digits go in front, with the last literal inserted every groupSize digits:
    // continuing, 3, 2, 1 make "1 234 567". A pattern with no literal before its digits adds no
    // separators.
    while (next >= 0) {
        if (groupSize > 0 && sinceSeparator == groupSize) {
            out.prepend(separator);
            sinceSeparator = 0;
        }
        out.prepend(padded.at(next--));
        ++sinceSeparator;
    }
    return out;
}

QString fractionText(const QString &pattern, const QString &digits)
{
    // Optional digits at the end drop while they are zeros.
    qsizetype keep = digits.size();
    // Working from the right, '#' placeholders whose digit is '0' are dropped, until a '0'
    // placeholder or a non-zero digit. Pattern "0#" with "50" keeps 1 digit, giving ".5".
    int placeholder = int(digits.size());
    for (qsizetype i = pattern.size() - 1; i >= 0 && keep > 0; --i) {
        if (!isDigitPlaceholder(pattern.at(i)))
            continue;
        --placeholder;
        if (pattern.at(i) != QLatin1Char('#') || digits.at(placeholder) != QLatin1Char('0'))
            break;
        keep = placeholder;
    }
    QString out;
    qsizetype next = 0;
    for (const QChar c : pattern) {
        if (!isDigitPlaceholder(c))
            out.append(c);
        else if (next < keep)
            out.append(digits.at(next++));
    }
    // When every digit drops, as with "##" and "00", the point and any literals of the fraction go
    // too.
    return keep > 0 ? QLatin1Char('.') + out : QString();
}

QString applySection(const QString &section, double value)
{
    // The span runs from the first to the last placeholder or point, so a leading or trailing sign
    // or unit is copied unchanged. A section with no placeholder shows as it is, whatever the
    // value.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        if (isDigitPlaceholder(section.at(i)) || section.at(i) == QLatin1Char('.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return section;
    const QString number = section.mid(first, last - first + 1);
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QString integerPattern = point < 0 ? number : number.left(point);
    const QString fractionPattern = point < 0 ? QString() : number.mid(point + 1);
    const auto [whole, fraction] = roundedDigits(value, decimalsOf(section));
    return section.left(first) + integerText(integerPattern, whole)
        + fractionText(fractionPattern, fraction) + section.mid(last + 1);
}

// True when rounding leaves only zeros: -0.004 at 2 decimals rounds to "" and "00", so it takes
// the zero section instead of showing "-0.00".
bool roundsToZero(double value, int decimals)
{
    const auto [whole, fraction] = roundedDigits(value, decimals);
    return whole.isEmpty() && std::all_of(fraction.cbegin(), fraction.cend(), [](QChar c) {
        return c == QLatin1Char('0');
    });
}

} // namespace

DisplayFormat::DisplayFormat(const QString &format)
{
    const QStringList parts = format.split(QLatin1Char(';'));
    for (int i = 0; i < 3; ++i)
        m_sections[i] = i < parts.size() ? parts.at(i) : QString();
    // Only the negative section records that it was borrowed, because only there must a '-' be
    // added; a borrowed zero section needs no sign.
    m_borrowedNegative = m_sections[1].isEmpty();
    // Example: "0.00" alone makes all three sections "0.00", and -1.5 then shows as "-1.50".
    for (int i = 1; i < 3; ++i) {
        if (m_sections[i].isEmpty())
            m_sections[i] = m_sections[0];
    }
}

QString DisplayFormat::text(double value) const
{
    if (!std::isfinite(value))
        return {};
    // An empty first section means no pattern, as with "" or ";x", and the plain number is shown
    // whatever the other sections say.
    if (m_sections[0].isEmpty())
        return plainNumber(value);
    const bool negative = value < 0;
    // The sign picks the section before rounding, and the zero check uses that section's own
    // decimals.
    const QString &section = m_sections[negative ? 1 : 0];
    if (roundsToZero(value, decimalsOf(section)))
        return applySection(m_sections[2], 0.0);
    const QString shown = applySection(section, value);
    // applySection formats |value|, so the sign of a borrowed section is added here.
    return negative && m_borrowedNegative ? QLatin1Char('-') + shown : shown;
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return {};
    char buffer[400];
    // Comparing with 0 turns -0.0 into 0.0, so negative zero prints as "0" and not as "-0".
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace Controls
