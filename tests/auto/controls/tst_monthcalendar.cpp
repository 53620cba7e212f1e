/*
 * Drives a MonthCalendar widget with the test skin active: it opens on today with the selection
 * painted, mouse clicks and keys move the date, and a month step emits dateChanged once. init
 * builds a SkinManager, activates the test skin on it, builds a SkinStyle on that manager and puts
 * the calendar in a shown card window. cleanup destroys them in the reverse order, so the calendar
 * never outlives the style it draws with, nor the style the manager it was built on. The card owns
 * the calendar, so m_calendar is only a pointer that init sets afresh for each test function.
 */
#include "testskin.h"

#include "controls/monthcalendar.h"
#include "style/skinstyle.h"

#include <QSignalSpy>
#include <QTest>

using Controls::MonthCalendar;
using Controls::MonthCalendarLayout;

class tst_MonthCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsTodayWithTheSelectionMarked();
    void clickSelectsTheDayUnderIt_data();
    void clickSelectsTheDayUnderIt();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void monthStepSignalsOnce();

private:
    std::unique_ptr<Style::SkinManager> m_manager;
    std::unique_ptr<Style::SkinStyle> m_style;
    std::unique_ptr<QWidget> m_card;
    // Child of m_card and deleted with it in cleanup; never deleted here.
    MonthCalendar *m_calendar = nullptr;
};

void tst_MonthCalendar::init()
{
    m_manager = std::make_unique<Style::SkinManager>();
    TestSkin::activate(*m_manager);
    m_style = std::make_unique<Style::SkinStyle>(m_manager.get());
    m_card = std::make_unique<QWidget>();
    m_card->resize(290, 140);
    m_calendar = new MonthCalendar(m_card.get());
    m_calendar->setGeometry(8, 0, 271, 130);
    m_calendar->setBorderWidth(3);
    // With no title row and weeks starting on Sunday, tests can address cells by week and column;
    // for 12 December 2026 week 0 column 0 is 29 November.
    m_calendar->setShowTitle(false);
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setStyle(m_style.get());
    m_card->show();
    // grab() and the mouse and key events below need the card on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
}

void tst_MonthCalendar::cleanup()
{
    m_card.reset();
    m_style.reset();
    m_manager.reset();
}

void tst_MonthCalendar::startsTodayWithTheSelectionMarked()
{
    QCOMPARE(m_calendar->date(), QDate::currentDate());
    const MonthCalendarLayout grid = m_calendar->gridLayout();
    const QRect selected = grid.dateRect(m_calendar->date());
    QVERIFY(!selected.isEmpty());
    // The test skin's SELECTION is red with green text; the corner of the mark holds no digit.
    const QImage picture = m_calendar->grab().toImage();
    // The offset of (3, 1) from the cell's corner lands inside the selection mark but clear of the
    // day's digit, so the pixel is the skin's pure red.
    QCOMPARE(picture.pixel(selected.topLeft() + QPoint(3, 1)), qRgb(255, 0, 0));
    QCOMPARE(m_calendar->palette().color(QPalette::HighlightedText), QColor(0, 255, 0));
    // Another day of the month is not marked.
    const QDate other = m_calendar->date().day() == 1 ? m_calendar->date().addDays(1)
                                                      : m_calendar->date().addDays(-1);
    QVERIFY(picture.pixel(grid.dateRect(other).topLeft() + QPoint(3, 1)) != qRgb(255, 0, 0));
}

void tst_MonthCalendar::clickSelectsTheDayUnderIt_data()
{
    QTest::addColumn<int>("week");
    QTest::addColumn<int>("column");
    QTest::addColumn<QDate>("date");

    // Week 2 begins on Sunday 13 December, so column 3 is Wednesday the 16th.
    QTest::newRow("a day of the month") << 2 << 3 << QDate(2026, 12, 16);
    QTest::newRow("a dimmed day of the month before") << 0 << 0 << QDate(2026, 11, 29);
    // Week 5 begins on 3 January, 35 days after 29 November, so column 6 is 9 January.
    QTest::newRow("a dimmed day of the month after") << 5 << 6 << QDate(2027, 1, 9);
}

void tst_MonthCalendar::clickSelectsTheDayUnderIt()
{
    QFETCH(int, week);
    QFETCH(int, column);
    QFETCH(QDate, date);
    m_calendar->setDate(QDate(2026, 12, 12));
    const QRect cell = m_calendar->gridLayout().cellRect(week, column);
    QTest::mouseClick(m_calendar, Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_calendar->date(), date);
    // The grid follows the date into its month.
    QVERIFY(m_calendar->gridLayout().isInMonth(date));
}

void tst_MonthCalendar::keysMoveTheSelection_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("to");

    QTest::newRow("left over the month's start")
        << QDate(2026, 12, 1) << int(Qt::Key_Left) << QDate(2026, 11, 30);
    QTest::newRow("right over the year's end")
        << QDate(2026, 12, 31) << int(Qt::Key_Right) << QDate(2027, 1, 1);
    QTest::newRow("up a week") << QDate(2026, 12, 3) << int(Qt::Key_Up) << QDate(2026, 11, 26);
    QTest::newRow("down a week") << QDate(2026, 12, 28) << int(Qt::Key_Down) << QDate(2027, 1, 4);
    // 2024 is a leap year, so 31 March steps back to 29 February, not 28.
    QTest::newRow("page up clamps the day")
        << QDate(2024, 3, 31) << int(Qt::Key_PageUp) << QDate(2024, 2, 29);
    QTest::newRow("page down") << QDate(2026, 12, 15) << int(Qt::Key_PageDown)
                               << QDate(2027, 1, 15);
    QTest::newRow("home") << QDate(2026, 12, 15) << int(Qt::Key_Home) << QDate(2026, 12, 1);
    QTest::newRow("end") << QDate(2026, 2, 15) << int(Qt::Key_End) << QDate(2026, 2, 28);
}

void tst_MonthCalendar::keysMoveTheSelection()
{
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(QDate, to);
    m_calendar->setDate(from);
    QTest::keyClick(m_calendar, Qt::Key(key));
    QCOMPARE(m_calendar->date(), to);
}

void tst_MonthCalendar::monthStepSignalsOnce()
{
    m_calendar->setDate(QDate(2026, 1, 31));
    QSignalSpy changed(m_calendar, &MonthCalendar::dateChanged);
    // 31 January has no match in February 2026, so the day is clamped to the 28th and the signal
    // fires once, not once per adjustment.
    m_calendar->changeMonth(1);
    QCOMPARE(m_calendar->date(), QDate(2026, 2, 28));
    QCOMPARE(changed.count(), 1);
    // An invalid date is refused: the date stays and no further signal is sent.
    m_calendar->setDate(QDate());
    QCOMPARE(m_calendar->date(), QDate(2026, 2, 28));
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(tst_MonthCalendar)
#include "tst_monthcalendar.moc"
