#pragma once

class QAccessibleInterface;

namespace Controls {

class Form;
class MonthCalendar;

// The interfaces of controls whose parts are not widgets of their own.
QAccessibleInterface *accessibleMonthCalendar(MonthCalendar *calendar);
QAccessibleInterface *accessibleForm(Form *form);

} // namespace Controls
