/*
 * Tests ScrollBox with a fresh window per test function: init puts a 300 by 200 content widget
 * into a 100 by 100 box and shows it, and cleanup destroys the window. The skin and the
 * application style are set once in initTestCase and serve every test. The tests drive the box
 * through wheel events, clicks on scroll bar parts, slider and touch drags, and content resizes.
 * They then compare scrollPosition, maximumScroll and the content's position, which is expected to
 * be the negative of the scroll position. partCentre finds where to click by asking the bar's
 * style for its sub-control geometry.
 */
#include "testskin.h"

#include "controls/scrollbox.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QPointingDevice>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

using Controls::ScrollBox;

// A 300 x 200 picture in a 100 x 100 box: both bars.
class tst_ScrollBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }
    void barsAndRanges();
    void wheel_data();
    void wheel();
    void arrowsAndTrack();
    void sliderDrag_data();
    void sliderDrag();
    void fingerDrag();
    void cornerHidesTheContents();

private:
    // Where the style puts `part` of `bar`, in the bar.
    static QPoint partCentre(QScrollBar *bar, QStyle::SubControl part);

    // Lives for the whole run because it is handed to the application style created in
    // initTestCase.
    Style::SkinManager m_manager;
    std::unique_ptr<QWidget> m_window;
    ScrollBox *m_box = nullptr;
    QWidget *m_content = nullptr;
};

void tst_ScrollBox::initTestCase()
{
    TestSkin::activate(m_manager);
    QApplication::setStyle(new Style::SkinStyle(&m_manager));
}

void tst_ScrollBox::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(120, 120);
    m_box = new ScrollBox(m_window.get());
    m_box->setGeometry(10, 10, 100, 100);
    m_content = new QWidget;
    m_content->resize(300, 200);
    m_box->setWidget(m_content);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QPoint tst_ScrollBox::partCentre(QScrollBar *bar, QStyle::SubControl part)
{
    // Fills the option from the bar's own range, steps and position, so the style lays out the
    // arrows, track and slider where the bar itself would hit-test them.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

void tst_ScrollBox::barsAndRanges()
{
    // t is the bar thickness; the vertical bar takes t from the viewport's width and the
    // horizontal bar takes t from its height.
    const int t = m_box->verticalScrollBar()->width();
    QVERIFY(m_box->verticalScrollBar()->isVisible());
    QVERIFY(m_box->horizontalScrollBar()->isVisible());
    QCOMPARE(m_box->viewportRect(), QRect(0, 0, 100 - t, 100 - t));
    // With t = 16, for example, the viewport is 84 by 84 and the maximum is (300 - 84, 200 - 84) =
    // (216, 116).
    QCOMPARE(m_box->maximumScroll(), QPoint(300 - (100 - t), 200 - (100 - t)));
    m_content->resize(80, 300);
    // QTRY_VERIFY polls until the condition holds, so the bars may update after the resize instead
    // of during it.
    QTRY_VERIFY(!m_box->horizontalScrollBar()->isVisible());
    QVERIFY(m_box->verticalScrollBar()->isVisible());
    // With only the vertical bar left, the viewport regains its full 100-pixel height, so the
    // maximum is 300 - 100 = 200 vertically and nothing horizontally.
    QCOMPARE(m_box->maximumScroll(), QPoint(0, 200));
    m_content->resize(50, 50);
    QTRY_VERIFY(!m_box->verticalScrollBar()->isVisible());
    QCOMPARE(m_box->maximumScroll(), QPoint());
}

void tst_ScrollBox::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("scroll");

    // A negative y angle of 120 is one notch that scrolls down; the expected 48 is three steps of
    // 16 pixels, the same step one arrow click gives in arrowsAndTrack.
    QTest::newRow("down a notch: three lines") << QPoint(0, -120) << QPoint(0, 48);
    QTest::newRow("sideways wheel") << QPoint(-120, 0) << QPoint(48, 0);
}

void tst_ScrollBox::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(QPoint, scroll);
    QWheelEvent event(QPointF(40, 40), m_box->mapToGlobal(QPointF(40, 40)), QPoint(), angle,
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the viewport, the widget under the point where the wheel turned.
    QCoreApplication::sendEvent(m_box->viewport(), &event);
    QCOMPARE(m_box->scrollPosition(), scroll);
    QCOMPARE(m_content->pos(), -scroll);
}

void tst_ScrollBox::arrowsAndTrack()
{
    QScrollBar *bar = m_box->verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, partCentre(bar, QStyle::SC_ScrollBarAddLine));
    // One add-line click moves by a single step of 16.
    QCOMPARE(m_box->scrollPosition().y(), 16);
    QTest::mouseClick(bar, Qt::LeftButton, {}, partCentre(bar, QStyle::SC_ScrollBarAddPage));
    // A click on the track below the slider moves by a page, which equals the viewport's height.
    QCOMPARE(m_box->scrollPosition().y(), 16 + m_box->viewportRect().height());
    QTest::mouseClick(bar, Qt::LeftButton, {}, partCentre(bar, QStyle::SC_ScrollBarSubLine));
    // The sub-line arrow takes back the single step, leaving exactly one page.
    QCOMPARE(m_box->scrollPosition().y(), m_box->viewportRect().height());
}

void tst_ScrollBox::sliderDrag_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::newRow("tracking: the contents follow the slider") << true;
    QTest::newRow("no tracking: they move when it is let go") << false;
}

void tst_ScrollBox::sliderDrag()
{
    QFETCH(bool, tracking);
    m_box->setHorizontalTracking(tracking);
    QScrollBar *bar = m_box->horizontalScrollBar();
    const QPoint grab = partCentre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    // A 1000-pixel move overshoots any range here, so the slider is pinned at the maximum.
    QTest::mouseMove(bar, grab + QPoint(1000, 0));
    // With tracking the position follows the slider at once; without it the position stays at 0
    // until the release.
    QCOMPARE(m_box->scrollPosition().x(), tracking ? m_box->maximumScroll().x() : 0);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(1000, 0));
    QCOMPARE(m_box->scrollPosition().x(), m_box->maximumScroll().x());
    QCOMPARE(m_content->x(), -m_box->maximumScroll().x());
}

void tst_ScrollBox::fingerDrag()
{
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice *screen = device.get();
    QWidget *window = m_window.get();
    // The touch starts at (70, 70) in the box, expressed in window coordinates because the touch
    // events are sent to the window.
    const QPoint from = m_box->mapTo(window, QPoint(70, 70));
    QTest::touchEvent(window, screen).press(0, from, window);
    // Ten moves, 10 ms apart and each 6 pixels further up and left, drag the finger 60 pixels
    // diagonally. This pulls the contents up and left, so both scroll coordinates must grow.
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(10);
        QTest::touchEvent(window, screen).move(0, from - QPoint(6 * step, 6 * step), window);
    }
    QTest::touchEvent(window, screen).release(0, from - QPoint(60, 60), window);
    // Polled, because the scroll may still be settling after the release.
    QTRY_VERIFY(m_box->scrollPosition().x() > 0 && m_box->scrollPosition().y() > 0);
    QTRY_COMPARE(m_content->pos(), -m_box->scrollPosition());
}

void tst_ScrollBox::cornerHidesTheContents()
{
    m_content->setAutoFillBackground(true);
    QPalette red = m_content->palette();
    red.setColor(QPalette::Window, Qt::red);
    m_content->setPalette(red);
    const QRect view = m_box->viewportRect();
    const QImage shown = m_window->grab().toImage();
    const QPoint inside = m_box->mapTo(m_window.get(), view.center());
    // A point 4 pixels past the viewport's bottom-right, in the square where the two bars meet.
    const QPoint corner = m_box->mapTo(m_window.get(), view.bottomRight() + QPoint(4, 4));
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::red));
    // The contents fill with red, so a pixel that is not red there shows the corner covers them.
    QVERIFY(shown.pixelColor(corner) != QColor(Qt::red));
}

QTEST_MAIN(tst_ScrollBox)
#include "tst_scrollbox.moc"
