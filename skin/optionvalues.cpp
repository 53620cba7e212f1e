/*
 * Turns the text of option values into typed values and returns a message quoting the offending
 * text on failure. Plain numbers, percentages, colours and booleans are parsed directly. The '@'
 * picture, '^' borders mask and '!' reference values are split on their prefix character and
 * checked by shared helpers. Gradients are parsed as ';'-separated groups of five. BordersMask's
 * methods find each state's picture, and its mask if any, inside the mask's rectangle.
 */
#include "optionvalues.h"

#include "color.h"
#include "statepicture.h"

namespace Skin {

namespace {

// Larger numbers have no meaning in a skin and would overflow geometry arithmetic.
constexpr int numberLimit = 1'000'000;

// Quotes at most the first 64 bytes, so a huge value cannot bloat an error message.
QString quoted(QByteArrayView text)
{
    return QLatin1Char('"') + QString::fromLatin1(text.first(std::min<qsizetype>(text.size(), 64)))
        + QLatin1Char('"');
}

// Splits "<p>a<p>b…" into its fields; the text must start with the prefix.
Result<QList<QByteArrayView>> prefixedFields(
    QByteArrayView text, char prefix, qsizetype count, const char *what)
{
    if (!text.startsWith(prefix)) {
        return Error { QStringLiteral("%1 %2 must start with '%3'")
                           .arg(QLatin1StringView(what), quoted(text), QChar::fromLatin1(prefix)) };
    }
    QList<QByteArrayView> fields;
    // Field scanning begins after the leading prefix: "@1@2" gives "1" and "2". "@1@@2" gives an
    // empty middle field, which the later number parse rejects.
    qsizetype start = 1;
    while (true) {
        const qsizetype next = text.indexOf(prefix, start);
        fields.append(text.sliced(start, (next < 0 ? text.size() : next) - start));
        if (next < 0)
            break;
        start = next + 1;
    }
    // A count of 0 accepts any number of fields.
    if (count > 0 && fields.size() != count) {
        return Error { QStringLiteral("%1 %2 has %3 fields, expected %4")
                           .arg(QLatin1StringView(what), quoted(text),
                               QString::number(fields.size()), QString::number(count)) };
    }
    return fields;
}

Result<QList<int>> numbers(const QList<QByteArrayView> &fields)
{
    QList<int> values;
    for (const QByteArrayView field : fields) {
        auto number = parseNumber(field);
        if (!number)
            return Error { number.error() };
        values.append(*number);
    }
    return values;
}

// The numbers of an "@" or "^" value: a rectangle (right and bottom exclusive) first and a state
// count at `statesField`; the rest are the caller's.
Result<std::pair<QList<int>, QRect>> rectangleFields(
    QByteArrayView text, char prefix, qsizetype count, qsizetype statesField, const char *what)
{
    auto fields = prefixedFields(text, prefix, count, what);
    if (!fields)
        return Error { fields.error() };
    auto values = numbers(*fields);
    if (!values)
        return Error { values.error() };
    const QList<int> &v = *values;
    // The first four numbers are left, top, right and bottom, with right and bottom exclusive. For
    // example, "@0@0@40@20@4@1" gives a 40 × 20 rectangle at the origin.
    if (v[0] < 0 || v[1] < 0 || v[2] <= v[0] || v[3] <= v[1])
        return Error { QStringLiteral("rectangle in %1 is empty or negative").arg(quoted(text)) };
    // Indexing is in range because prefixedFields has already enforced the exact count, and both
    // callers pass a statesField below it.
    if (v[statesField] < 1 || v[statesField] > 64)
        return Error { QStringLiteral("state count in %1 is not 1…64").arg(quoted(text)) };
    return std::pair { v, QRect(QPoint(v[0], v[1]), QPoint(v[2] - 1, v[3] - 1)) };
}

} // namespace

QSize BordersMask::stateSize() const
{
    return statePictureSize(rect, states, masked);
}

QRect BordersMask::statePicture(int state) const
{
    const QSize size = stateSize();
    // A state count of zero or less is treated as 1. States lie side by side from the rectangle's
    // left: with 10-pixel states at left 5, state 2 starts at x 25.
    const int index = std::clamp(state, 0, std::max(states, 1) - 1);
    return { rect.left() + index * size.width(), rect.top(), size.width(), size.height() };
}

QRect BordersMask::stateMask(int state) const
{
    if (!masked)
        return {};
    // Each state's mask sits directly below its picture, one state height lower.
    return statePicture(state).translated(0, stateSize().height());
}

QString BordersMask::bordersProblem() const
{
    const QSize state = stateSize();
    // Borders that exactly fill the state fit; for example, 5 and 5 in a 10-pixel width leave no
    // centre.
    if (borders.left() + borders.right() <= state.width()
        && borders.top() + borders.bottom() <= state.height())
        return {};
    return QStringLiteral("borders %1,%2,%3,%4 do not fit the %5 × %6 state picture")
        .arg(QString::number(borders.left()), QString::number(borders.top()),
            QString::number(borders.right()), QString::number(borders.bottom()),
            QString::number(state.width()), QString::number(state.height()));
}

Result<int> parseNumber(QByteArrayView text)
{
    bool ok = false;
    // The value is parsed as a 64-bit number and range-checked before narrowing to int, so
    // out-of-range input is rejected rather than truncated.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return Error { QStringLiteral("%1 is not a number").arg(quoted(text)) };
    if (value < -numberLimit || value > numberLimit)
        return Error { QStringLiteral("%1 is out of range").arg(quoted(text)) };
    return int(value);
}

Result<int> parsePercent(QByteArrayView text)
{
    auto value = parseNumber(text);
    // A parse failure passes through unchanged; only a parsed value is range-checked.
    if (value && (*value < 0 || *value > 100))
        return Error { QStringLiteral("%1 is not a percentage 0…100").arg(quoted(text)) };
    return value;
}

Result<QRgb> parseColor(QByteArrayView text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return Error { QStringLiteral("%1 is not a colour number").arg(quoted(text)) };
    // Only 24-bit values are accepted. They are converted by rgbFromColorInt.
    if (value < 0 || value > 0xFFFFFF)
        return Error { QStringLiteral("colour %1 is out of range 0…16777215").arg(quoted(text)) };
    return rgbFromColorInt(quint32(value));
}

Result<bool> parseBool(QByteArrayView text)
{
    const QByteArrayView value = text.trimmed();
    // Any case of "TRUE" or "FALSE" is accepted, as are "1" and "0"; anything else, such as "yes",
    // is an error.
    if (value.compare("TRUE", Qt::CaseInsensitive) == 0 || value == "1")
        return true;
    if (value.compare("FALSE", Qt::CaseInsensitive) == 0 || value == "0")
        return false;
    return Error { QStringLiteral("%1 is not TRUE or FALSE").arg(quoted(text)) };
}

Result<MasterPicture> parseMasterPicture(QByteArrayView text)
{
    // Six fields, with the state count as the fifth; a nonzero sixth field gives the flag.
    auto fields = rectangleFields(text, '@', 6, 4, "picture");
    if (!fields)
        return Error { fields.error() };
    const auto &[n, rect] = *fields;
    return MasterPicture { rect, n[4], n[5] != 0 };
}

Result<BordersMask> parseBordersMask(QByteArrayView text)
{
    // Twelve fields: the rectangle, four border widths, the state count at the ninth field, the
    // masked flag from the tenth, and two more numbers.
    auto fields = rectangleFields(text, '^', 12, 8, "borders mask");
    if (!fields)
        return Error { fields.error() };
    const auto &[n, rect] = *fields;
    if (n[4] < 0 || n[5] < 0 || n[6] < 0 || n[7] < 0)
        return Error { QStringLiteral("negative border in %1").arg(quoted(text)) };
    return BordersMask { rect, QMargins(n[4], n[5], n[6], n[7]), n[8], n[9] != 0, n[10], n[11] };
}

Result<EntryReference> parseEntryReference(QByteArrayView text)
{
    // The first field names the entry, and any fields after it must be numbers; "!name" alone
    // gives an empty number list.
    auto fields = prefixedFields(text, '!', 0, "reference");
    if (!fields)
        return Error { fields.error() };
    if (fields->first().isEmpty())
        return Error { QStringLiteral("reference %1 names no entry").arg(quoted(text)) };
    auto v = numbers(fields->sliced(1));
    if (!v)
        return Error { v.error() };
    return EntryReference { fields->first().toByteArray(), *v };
}

Result<Gradient> parseGradient(QByteArrayView text)
{
    const QByteArrayView value = text.trimmed();
    // An empty value or "N/A" in any case means no gradient rather than an error.
    if (value.isEmpty() || value.compare("N/A", Qt::CaseInsensitive) == 0)
        return Gradient {};
    QList<QByteArrayView> fields;
    for (qsizetype start = 0;;) {
        const qsizetype next = value.indexOf(';', start);
        fields.append(value.sliced(start, (next < 0 ? value.size() : next) - start));
        if (next < 0)
            break;
        start = next + 1;
    }
    // "0;16777215;50;0;0" is one group; ten numbers make two.
    if (fields.size() % 5 != 0) {
        return Error { QStringLiteral("gradient %1 has %2 numbers, not groups of five")
                           .arg(quoted(text), QString::number(fields.size())) };
    }
    Gradient gradient;
    for (qsizetype i = 0; i < fields.size(); i += 5) {
        auto from = parseColor(fields[i]);
        auto to = parseColor(fields[i + 1]);
        auto share = parsePercent(fields[i + 2]);
        auto mode = parseNumber(fields[i + 3]);
        auto reserved = parseNumber(fields[i + 4]);
        // All five fields are parsed before any error is checked, and the first failing one in
        // field order is reported with its 1-based group number. The check treats an empty error
        // as success.
        for (const QString *error :
            { &from.error(), &to.error(), &share.error(), &mode.error(), &reserved.error() }) {
            if (!error->isEmpty())
                return Error {
                    QStringLiteral("gradient group %1: %2").arg(QString::number(i / 5 + 1), *error)
                };
        }
        gradient.append({ *from, *to, *share, *mode, *reserved });
    }
    return gradient;
}

} // namespace Skin
