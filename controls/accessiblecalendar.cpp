/*
 * Describes a MonthCalendar as an accessible table of day cells, MonthCalendarLayout::columns wide
 * and MonthCalendarLayout::weeks tall. AccessibleCalendar reads the grid from the calendar's
 * gridLayout on every query. Each AccessibleDay holds only its table and its index and gets its
 * date through dayAt, so cells follow a change of month without being rebuilt. The selected cell
 * is the one whose date equals the calendar's date; when that date lies outside the grid shown, no
 * cell is selected. Days are handed out by index through an AccessibleLeaves, and indexOfChild
 * finds them there.
 */
#include "accessibility_p.h"
#include "accessibleleaf.h"

#include "monthcalendar.h"

#include <QAccessibleWidget>

namespace Controls {

namespace {

// The number of cells is fixed, so the child count does not depend on the month shown.
constexpr int dayCount = MonthCalendarLayout::columns * MonthCalendarLayout::weeks;

class AccessibleCalendar;

// One day of the grid: no widget of its own, so an interface of its own. It reads the day at its
// place in the grid now, so it stays right when the month changes.
class AccessibleDay : public AccessibleLeaf, public QAccessibleTableCellInterface
{
public:
    AccessibleDay(AccessibleCalendar *table, int index)
        : m_table(table)
        , m_index(index)
    { }

    // A day is always valid, because every index below dayCount maps to a date by adding days to
    // the first cell.
    bool isValid() const override { return true; }
    QAccessibleInterface *parent() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
            ? static_cast<QAccessibleTableCellInterface *>(this)
            : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    // The grid is row-major: if columns were 7, index 10 would be row 1, column 3.
    int columnIndex() const override { return m_index % MonthCalendarLayout::columns; }
    int rowIndex() const override { return m_index / MonthCalendarLayout::columns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    QDate date() const;

    AccessibleCalendar *m_table;
    int m_index;
};

// The calendar is a table of six weeks under the weekday heads: its value is the selected day,
// its description the month shown.
class AccessibleCalendar : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleCalendar(MonthCalendar *calendar)
        : QAccessibleWidget(calendar, QAccessible::Table)
    { }

    MonthCalendar *calendar() const { return static_cast<MonthCalendar *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QLocale locale = calendar()->locale();
        // The Value is the selected date in the locale's long format.
        if (t == QAccessible::Value)
            return locale.toString(calendar()->date(), QLocale::LongFormat);
        // A description set on the widget wins; otherwise the full month name and year of the
        // selected date are given.
        if (t == QAccessible::Description && calendar()->accessibleDescription().isEmpty())
            return locale.toString(calendar()->date(), u"MMMM yyyy");
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return dayCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= dayCount)
            return nullptr;
        auto *self = const_cast<AccessibleCalendar *>(this);
        // The const_cast is needed because each day keeps a non-const pointer to its table.
        return m_days.at(index, [self](int day) { return new AccessibleDay(self, day); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_days.indexOf(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The screen point is mapped into the calendar. An invalid date, or one outside the grid,
        // makes dayIndex give -1 and child return null.
        const QDate day = calendar()->gridLayout().dateAt(calendar()->mapFromGlobal(QPoint(x, y)));
        return child(dayIndex(day));
    }

    // Where `day` is in the grid shown, or -1.
    int dayIndex(QDate day) const
    {
        // Counts days from the first cell: a first cell of 28 March and a day of 2 April give 5,
        // and an earlier day gives a negative count, which becomes -1.
        const qint64 index = calendar()->gridLayout().dateAt(0, 0).daysTo(day);
        return day.isValid() && index >= 0 && index < dayCount ? int(index) : -1;
    }
    // The inverse of dayIndex: the first cell's date plus index days.
    QDate dayAt(int index) const { return calendar()->gridLayout().dateAt(0, 0).addDays(index); }

    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Uses the same row-major index that rowIndex and columnIndex split apart.
        return child(row * MonthCalendarLayout::columns + column);
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        const MonthCalendar *c = calendar();
        // The weekday for each column comes from the layout, so the column heads follow the
        // layout's first day of the week.
        return c->locale().dayName(c->gridLayout().dayOfWeek(column), QLocale::LongFormat);
    }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return MonthCalendarLayout::columns; }
    int rowCount() const override { return MonthCalendarLayout::weeks; }
    // Zero when the selected date is outside the grid shown.
    int selectedCellCount() const override { return dayIndex(calendar()->date()) < 0 ? 0 : 1; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        const int index = dayIndex(calendar()->date());
        return index < 0 ? QList<QAccessibleInterface *>() : QList { child(index) };
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    // Rows and columns cannot be selected as a whole; the calls from here to modelChange report
    // false or do nothing.
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    mutable AccessibleLeaves m_days;
};

QAccessibleInterface *AccessibleDay::parent() const
{
    return m_table;
}

QAccessibleInterface *AccessibleDay::table() const
{
    return m_table;
}

QDate AccessibleDay::date() const
{
    // The date is looked up again on each call, so the same cell reports a new date after the
    // month changes.
    return m_table->dayAt(m_index);
}

QString AccessibleDay::text(QAccessible::Text t) const
{
    // The Name is the day of the month alone; the Description gives the full date in the long
    // format.
    if (t == QAccessible::Name)
        return QString::number(date().day());
    if (t == QAccessible::Description)
        return m_table->calendar()->locale().toString(date(), QLocale::LongFormat);
    return {};
}

QRect AccessibleDay::rect() const
{
    const MonthCalendar *calendar = m_table->calendar();
    // A hidden day is nowhere on the screen, as a hidden widget is.
    if (!calendar->isVisible())
        return {};
    // The cell rect is in the calendar's coordinates and is mapped to global ones.
    const QRect cell = calendar->gridLayout().cellRect(rowIndex(), columnIndex());
    return QRect(calendar->mapToGlobal(cell.topLeft()), cell.size());
}

bool AccessibleDay::isSelected() const
{
    // Compared by date, not index, so it agrees with dayIndex of the calendar's date.
    return date() == m_table->calendar()->date();
}

QAccessible::State AccessibleDay::state() const
{
    const MonthCalendar *calendar = m_table->calendar();
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Only the selected cell can be focused, and only while the calendar has focus.
    state.focused = state.selected && calendar->hasFocus();
    state.invisible = !calendar->isVisible();
    return state;
}

} // namespace

QAccessibleInterface *accessibleMonthCalendar(MonthCalendar *calendar)
{
    return new AccessibleCalendar(calendar);
}

} // namespace Controls
