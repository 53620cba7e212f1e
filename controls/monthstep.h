#pragma once

#include <QDate>

namespace Controls {

/// The date one month before (`direction` < 0) or after (`direction` > 0) `date`, its day kept
/// unless the new month is shorter, then the new month's last day; `date` itself for a
/// `direction` of 0 or an invalid date.
QDate stepMonth(QDate date, int direction);

} // namespace Controls
