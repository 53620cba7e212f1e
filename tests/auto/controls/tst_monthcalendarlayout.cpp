/*
 * Checks MonthCalendarLayout, a value that lays a month out as six weeks of seven columns below a
 * row of weekday heads inside a rectangle. It gives the dates shown, the rectangles of heads and
 * cells and a hit test from a point back to a date. Each test builds the layout straight from an
 * area, a date in the month, the first weekday and optionally a title height, so no widget or
 * application is needed.
 */
#include "controls/monthcalendarlayout.h"

#include <QTest>

using Controls::MonthCalendarLayout;

class tst_MonthCalendarLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstShownDay_data();
    void firstShownDay();
    void cells();
    void hitTest_data();
    void hitTest();
    void titleRowTakesTheTop();
};

namespace {
// The dashboard calendar's area inside its border and bevel.
const QRect area(4, 4, 263, 122);
} // namespace

void tst_MonthCalendarLayout::firstShownDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("firstShown");
    QTest::addColumn<QDate>("lastShown");

    QTest::newRow("December 2026 from Sunday")
        << QDate(2026, 12, 12) << int(Qt::Sunday) << QDate(2026, 11, 29) << QDate(2027, 1, 9);
    QTest::newRow("December 2026 from Monday")
        << QDate(2026, 12, 31) << int(Qt::Monday) << QDate(2026, 11, 30) << QDate(2027, 1, 10);
    // 1 February 2026 is a Sunday, yet row 0 is 25 January: the grid always shows at least one day
    // of the month before.
    QTest::newRow("month starting on the first weekday shows the week before")
        << QDate(2026, 2, 1) << int(Qt::Sunday) << QDate(2026, 1, 25) << QDate(2026, 3, 7);
    // August 2026 starts on a Saturday, so the 31st falls on the Monday of the last row and the
    // grid runs from 26 July to 5 September, 41 days later.
    QTest::newRow("31-day month starting on the last weekday still fits")
        << QDate(2026, 8, 20) << int(Qt::Sunday) << QDate(2026, 7, 26) << QDate(2026, 9, 5);
}

void tst_MonthCalendarLayout::firstShownDay()
{
    QFETCH(QDate, date);
    QFETCH(int, firstDay);
    QFETCH(QDate, firstShown);
    QFETCH(QDate, lastShown);
    const MonthCalendarLayout layout(area, date, Qt::DayOfWeek(firstDay));
    QCOMPARE(layout.dateAt(0, 0), firstShown);
    QCOMPARE(
        layout.dateAt(MonthCalendarLayout::weeks - 1, MonthCalendarLayout::columns - 1), lastShown);
    QCOMPARE(layout.dayOfWeek(0), Qt::DayOfWeek(firstDay));
    QCOMPARE(firstShown.dayOfWeek(), firstDay);
    QVERIFY(!layout.isInMonth(firstShown));
    QVERIFY(layout.isInMonth(QDate(date.year(), date.month(), date.daysInMonth())));
}

// Equal cells, the spare pixels split around the grid.
void tst_MonthCalendarLayout::cells()
{
    // Width 263 fits seven cells of 37 (259) with 2 px to spare on each side, so the grid starts
    // at x 6. Height 122 fits seven rows of 17 (119), one spare pixel above and two below, so
    // heads start at y 5 and week 0 at y 22.
    const MonthCalendarLayout layout(area, QDate(2026, 12, 12), Qt::Sunday);
    QVERIFY(layout.titleRect().isEmpty());
    QCOMPARE(layout.headRect(0), QRect(6, 5, 37, 17));
    QCOMPARE(layout.headRect(6), QRect(228, 5, 37, 17));
    QCOMPARE(layout.cellRect(0, 0), QRect(6, 22, 37, 17));
    QCOMPARE(layout.cellRect(5, 6), QRect(228, 107, 37, 17));
    QCOMPARE(layout.dayOfWeek(6), Qt::Saturday);
    // 12 December 2026 is a Saturday in the second row, hence week 1, column 6.
    QCOMPARE(layout.dateRect(QDate(2026, 12, 12)), layout.cellRect(1, 6));
    // 28 November and 10 January lie just outside the 42 days shown, so they have no cell.
    QVERIFY(layout.dateRect(QDate(2026, 11, 28)).isEmpty());
    QVERIFY(layout.dateRect(QDate(2027, 1, 10)).isEmpty());
}

void tst_MonthCalendarLayout::hitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QDate>("date");

    QTest::newRow("first cell's corner") << QPoint(6, 22) << QDate(2026, 11, 29);
    // x 5 is one pixel left of the first cell, which spans x 6 to 42.
    QTest::newRow("left of the grid") << QPoint(5, 22) << QDate();
    // The head row spans y 5 to 21 and holds no date.
    QTest::newRow("on a weekday head") << QPoint(30, 15) << QDate();
    QTest::newRow("last pixel of a cell") << QPoint(42, 38) << QDate(2026, 11, 29);
    QTest::newRow("next cell across") << QPoint(43, 38) << QDate(2026, 11, 30);
    QTest::newRow("next week down") << QPoint(42, 39) << QDate(2026, 12, 6);
    // The last cell spans x 228 to 264 and y 107 to 123.
    QTest::newRow("last cell's corner") << QPoint(264, 123) << QDate(2027, 1, 9);
    QTest::newRow("right of the grid") << QPoint(265, 123) << QDate();
    QTest::newRow("below the grid") << QPoint(264, 124) << QDate();
}

void tst_MonthCalendarLayout::hitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(QDate, date);
    const MonthCalendarLayout layout(area, QDate(2026, 12, 12), Qt::Sunday);
    QCOMPARE(layout.dateAt(pos), date);
    if (date.isValid())
        QVERIFY(layout.dateRect(date).contains(pos));
}

void tst_MonthCalendarLayout::titleRowTakesTheTop()
{
    // After the 20 px title, the remaining 140 px fit seven rows of 20, and 280 px fit seven
    // columns of 40, with no spare pixels.
    const MonthCalendarLayout layout(QRect(0, 0, 280, 160), QDate(2026, 12, 12), Qt::Sunday, 20);
    QCOMPARE(layout.titleRect(), QRect(0, 0, 280, 20));
    QCOMPARE(layout.headRect(0), QRect(0, 20, 40, 20));
    QCOMPARE(layout.cellRect(5, 6), QRect(240, 140, 40, 20));
    // y 30 falls in the head row at y 20 to 39, so no date is hit.
    QCOMPARE(layout.dateAt(QPoint(5, 30)), QDate());
    QCOMPARE(layout.dateAt(QPoint(5, 45)), QDate(2026, 11, 29));
}

QTEST_APPLESS_MAIN(tst_MonthCalendarLayout)
#include "tst_monthcalendarlayout.moc"
