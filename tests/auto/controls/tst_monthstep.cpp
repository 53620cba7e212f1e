/*
 * Checks Controls::stepMonth, which moves a date one month in the given direction and clamps the
 * day to the length of the new month, across year ends and leap years. A zero direction returns
 * the date unchanged and an invalid date stays invalid. The function is tested alone, with no
 * application object.
 */
#include "controls/monthstep.h"

#include <QTest>

class tst_MonthStep : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneStep_data();
    void oneStep();
    void twelveStepsFromALeapDay();
};

void tst_MonthStep::oneStep_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QDate>("to");

    QTest::newRow("31 March back, leap year") << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 29);
    QTest::newRow("31 March back, common year") << QDate(2023, 3, 31) << -1 << QDate(2023, 2, 28);
    QTest::newRow("31 January forward, leap year") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 29);
    QTest::newRow("31 January forward, common year")
        << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 28);
    // 2100 is divisible by 100 but not by 400, so its February has 28 days.
    QTest::newRow("century not a leap year") << QDate(2100, 1, 30) << 1 << QDate(2100, 2, 28);
    QTest::newRow("15 December forward into next year")
        << QDate(2026, 12, 15) << 1 << QDate(2027, 1, 15);
    QTest::newRow("15 January back into last year")
        << QDate(2027, 1, 15) << -1 << QDate(2026, 12, 15);
    QTest::newRow("30 November back") << QDate(2026, 11, 30) << -1 << QDate(2026, 10, 30);
    QTest::newRow("31 October forward") << QDate(2026, 10, 31) << 1 << QDate(2026, 11, 30);
    QTest::newRow("day equal to the new month's length")
        << QDate(2026, 5, 30) << 1 << QDate(2026, 6, 30);
    // January has a 29th, so no clamp is needed going back.
    QTest::newRow("29 February back") << QDate(2024, 2, 29) << -1 << QDate(2024, 1, 29);
    QTest::newRow("no direction") << QDate(2026, 5, 31) << 0 << QDate(2026, 5, 31);
    QTest::newRow("invalid date") << QDate() << 1 << QDate();
}

void tst_MonthStep::oneStep()
{
    QFETCH(QDate, from);
    QFETCH(int, direction);
    QFETCH(QDate, to);
    QCOMPARE(Controls::stepMonth(from, direction), to);
}

// The 29th lives through the months of 30 and 31 days and is clamped only by February.
void tst_MonthStep::twelveStepsFromALeapDay()
{
    QDate date(2024, 2, 29);
    // Each step starts from the previous result, so a clamp would carry into every later month;
    // only February 2025 forces one.
    for (int i = 0; i < 12; ++i)
        date = Controls::stepMonth(date, 1);
    QCOMPARE(date, QDate(2025, 2, 28));
}

QTEST_APPLESS_MAIN(tst_MonthStep)
#include "tst_monthstep.moc"
