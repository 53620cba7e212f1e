#include "monthstep.h"

#include <algorithm>

namespace Controls {

QDate stepMonth(QDate date, int direction)
{
    if (!date.isValid() || direction == 0)
        return date;
    // One day past the month's edge lies in the adjacent month, whatever its length.
    const QDate monthStart(date.year(), date.month(), 1);
    const QDate adjacent
        = direction < 0 ? monthStart.addDays(-1) : monthStart.addDays(monthStart.daysInMonth());
    return QDate(adjacent.year(), adjacent.month(), std::min(date.day(), adjacent.daysInMonth()));
}

} // namespace Controls
