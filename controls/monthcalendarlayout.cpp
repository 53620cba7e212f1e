/*
 * Turns an area, a date and a first weekday into a title row, a grid of equal cells (one head row
 * over six weeks) and the first date shown; every rectangle and date query is arithmetic on those.
 */
#include "monthcalendarlayout.h"

#include <algorithm>

namespace Controls {

MonthCalendarLayout::MonthCalendarLayout(
    const QRect &area, QDate date, Qt::DayOfWeek firstDay, int titleHeight)
    : m_firstDay(firstDay)
{
    // Clamped to the area's height, so the rest never gets a negative height.
    const int title = std::clamp(titleHeight, 0, std::max(area.height(), 0));
    if (title > 0)
        m_title = QRect(area.left(), area.top(), area.width(), title);
    const QRect rest(area.left(), area.top() + title, area.width(), area.height() - title);
    // Integer cells with the spare pixels split, e.g. width 300 gives cells of 42 and the grid
    // starts 3 pixels in.
    m_cell = QSize(std::max(rest.width() / columns, 0), std::max(rest.height() / (weeks + 1), 0));
    m_origin = QPoint(rest.left() + (rest.width() - m_cell.width() * columns) / 2,
        rest.top() + (rest.height() - m_cell.height() * (weeks + 1)) / 2);

    if (!date.isValid())
        return;
    m_monthStart = QDate(date.year(), date.month(), 1);
    // A month starting on the first weekday still shows the week before, so every grid has
    // days of both neighbours to step to.
    int before = (m_monthStart.dayOfWeek() - firstDay + columns) % columns;
    // E.g. weeks from Monday and a month starting on Wednesday give (3 − 1 + 7) % 7 = 2 days
    // before; a Monday start gives 0, made 7.
    if (before == 0)
        before = columns;
    m_firstShown = m_monthStart.addDays(-before);
}

QRect MonthCalendarLayout::headRect(int column) const
{
    return QRect(m_origin + QPoint(column * m_cell.width(), 0), m_cell);
}

Qt::DayOfWeek MonthCalendarLayout::dayOfWeek(int column) const
{
    // E.g. Sunday first (7), column 1: (6 + 1) % 7 + 1 = 1, Monday.
    return Qt::DayOfWeek((m_firstDay - 1 + column) % columns + 1);
}

QRect MonthCalendarLayout::cellRect(int week, int column) const
{
    return QRect(m_origin + QPoint(column * m_cell.width(), (week + 1) * m_cell.height()), m_cell);
}

QDate MonthCalendarLayout::dateAt(int week, int column) const
{
    return m_firstShown.addDays(week * columns + column);
}

QDate MonthCalendarLayout::dateAt(const QPoint &pos) const
{
    if (m_cell.isEmpty())
        return {};
    // Shifted past the head row, so points on the heads give a negative y.
    const QPoint inGrid = pos - m_origin - QPoint(0, m_cell.height());
    if (inGrid.x() < 0 || inGrid.y() < 0)
        return {};
    const int column = inGrid.x() / m_cell.width();
    const int week = inGrid.y() / m_cell.height();
    if (column >= columns || week >= weeks)
        return {};
    return dateAt(week, column);
}

QRect MonthCalendarLayout::dateRect(QDate date) const
{
    // A grid built from an invalid date gives index −1, so the result is empty.
    const qint64 index = m_firstShown.isValid() ? m_firstShown.daysTo(date) : -1;
    if (!date.isValid() || index < 0 || index >= columns * weeks)
        return {};
    return cellRect(int(index / columns), int(index % columns));
}

bool MonthCalendarLayout::isInMonth(QDate date) const
{
    return date.isValid() && date.year() == m_monthStart.year()
        && date.month() == m_monthStart.month();
}

} // namespace Controls
