#pragma once

#include <QStringView>

#include <optional>

namespace Controls {

/// The values a spin edit may take, without pixels. Equal bounds (or a minimum above the
/// maximum) mean no bound at all, as such controls usually read them: a spin edit that could
/// never change would be of no use.
struct SpinRange
{
    int minimum = 0;
    int maximum = 0;

    /// True when the bounds limit the value.
    bool isBounded() const { return minimum < maximum; }
    /// `value` brought within the bounds.
    int clamp(qint64 value) const;
    /// `value` moved by `steps` (negative: down), within the bounds and the int range.
    int step(int value, int steps) const;
    /// The value typed as `text` (an optional minus and digits, blanks around), brought within
    /// the bounds; nullopt when it is no whole number.
    std::optional<int> parse(QStringView text) const;
};

} // namespace Controls
