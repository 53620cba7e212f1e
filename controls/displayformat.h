#pragma once

#include <QString>

namespace Controls {

/// Text of a number under a display format such as "### ### ##0.00;-### ### ##0.00;0.00": up to
/// three sections split by ';' for positive numbers, negative numbers and zero. In a section '#'
/// is an optional digit, '0' a required one and '.' the decimal point; any other character
/// (a space between digit groups, a sign) stands as it is. Digits beyond the pattern's are all
/// kept and grouped as its leftmost group is. The number is rounded half away from zero to the
/// section's decimals, and a number that rounds to zero takes the zero section.
/// A missing or empty section borrows the first; the negative section borrowed so shows a '-'
/// before the number. An empty format shows the plain number.
class DisplayFormat
{
public:
    explicit DisplayFormat(const QString &format = QString());

    /// `value` as the format shows it; empty for a value that is not finite.
    QString text(double value) const;

private:
    QString m_sections[3];
    bool m_borrowedNegative = true;
};

/// `value` in the fewest digits that read back as the same number, with '.' and no grouping.
QString plainNumber(double value);

} // namespace Controls
