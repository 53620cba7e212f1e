#include "spinrange.h"

#include <algorithm>
#include <limits>

namespace Controls {

int SpinRange::clamp(qint64 value) const
{
    // Equal or reversed bounds widen the range to the whole int range; for example, with 5..5,
    // clamp(7) returns 7.
    const qint64 low = isBounded() ? minimum : std::numeric_limits<int>::min();
    const qint64 high = isBounded() ? maximum : std::numeric_limits<int>::max();
    return int(std::clamp(value, low, high));
}

int SpinRange::step(int value, int steps) const
{
    // Adding in 64 bits keeps the sum from overflowing: INT_MAX plus 1 clamps back to INT_MAX.
    return clamp(qint64(value) + steps);
}

std::optional<int> SpinRange::parse(QStringView text) const
{
    const QStringView trimmed = text.trimmed();
    const bool negative = trimmed.startsWith(u'-');
    const QStringView digits = negative ? trimmed.sliced(1) : trimmed;
    // A lone minus sign, a plus sign, non-ASCII digits and more than ten digits are all rejected
    // before any value is accumulated.
    if (digits.isEmpty() || digits.size() > 10
        || !std::all_of(
            digits.begin(), digits.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    qint64 value = 0;
    for (const QChar digit : digits)
        value = value * 10 + digit.digitValue();
    value = negative ? -value : value;
    // Example: "3000000000" passes the ten-digit check but exceeds int, so it gives nullopt rather
    // than a clamped value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return clamp(value);
}

} // namespace Controls
