#pragma once

#include "monthcalendarlayout.h"
#include <QWidget>

#include <QDate>

namespace Controls {

/// A month calendar: weekday heads over six weeks of the month of its date, the neighbours' days
/// dimmed, the selected day marked as a selected item is (the skin's "SELECTION" section) and
/// today framed in the selection colour. A
/// click selects a day; the arrow keys move by a day or a week, Page Up and Page Down by a month,
/// Home and End to the month's ends. Its date starts as today.
class MonthCalendar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString skinSection READ skinSection WRITE setSkinSection)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(bool showTitle READ showTitle WRITE setShowTitle)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)

public:
    explicit MonthCalendar(QWidget *parent = nullptr);
    ~MonthCalendar() override;
    Q_DISABLE_COPY(MonthCalendar)

    QString skinSection() const { return m_section; }
    void setSkinSection(const QString &section);
    QDate date() const { return m_date; }
    /// Selects `date` and shows its month; an invalid date is refused.
    void setDate(QDate date);
    /// On: a row with the month and year stands above the weekday heads.
    bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool on);
    /// Together with the border width, how far the grid stands in from the edges.
    int bevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int px);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int px);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    /// The weekday of the first column; the locale's unless the layout names one.
    Qt::DayOfWeek firstDayOfWeek() const { return m_firstDayOfWeek; }
    void setFirstDayOfWeek(Qt::DayOfWeek day);

    /// Where its title, weekday heads and days lie now.
    MonthCalendarLayout gridLayout() const;

public Q_SLOTS:
    /// Moves the date one month back (`direction` < 0) or forward, the day clamped to the new
    /// month's length.
    void changeMonth(int direction);

Q_SIGNALS:
    void dateChanged(QDate date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void announceDate(bool monthChanged);
    void paintDay(QPainter &painter, const MonthCalendarLayout &grid, QDate day, QDate today,
        const QRect &cell) const;

    QString m_section;
    QDate m_date;
    bool m_showTitle = true;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
    Qt::DayOfWeek m_firstDayOfWeek;
    bool m_showFocus = false;
};

} // namespace Controls
