#pragma once

#include <QDate>
#include <QRect>

namespace Controls {

/// Where a month calendar's title, weekday heads and day cells lie and which date each cell
/// holds, without pixels. The grid shows six weeks: the month of the given date with days of
/// the months around it, at least one day of the month before.
class MonthCalendarLayout
{
public:
    static constexpr int columns = 7;
    static constexpr int weeks = 6;

    /// Lays out a calendar showing `date`'s month in `area`, weeks starting on `firstDay`, with a
    /// title row `titleHeight` deep above the heads (0 for none). The heads and weeks share the
    /// rest in equal cells, centred so the spare pixels fall evenly on both sides.
    MonthCalendarLayout(const QRect &area, QDate date, Qt::DayOfWeek firstDay, int titleHeight = 0);

    /// The title row; empty when there is none.
    QRect titleRect() const { return m_title; }
    /// The rectangle of the weekday head of `column`.
    QRect headRect(int column) const;
    /// The weekday shown in `column`.
    Qt::DayOfWeek dayOfWeek(int column) const;
    /// The rectangle of the day cell in `week` (0–5) and `column` (0–6).
    QRect cellRect(int week, int column) const;
    /// The date in that cell.
    QDate dateAt(int week, int column) const;
    /// The date of the day cell under `pos`; invalid off the day cells.
    QDate dateAt(const QPoint &pos) const;
    /// The cell of `date`; empty when the grid does not show it.
    QRect dateRect(QDate date) const;
    /// True when `date` lies in the month shown (not a neighbour's dimmed day).
    bool isInMonth(QDate date) const;

private:
    QRect m_title;
    QPoint m_origin;
    QSize m_cell;
    QDate m_monthStart;
    QDate m_firstShown;
    Qt::DayOfWeek m_firstDay;
};

} // namespace Controls
