#include "testskin.h"

#include "controls/scrollbar.h"
#include "controls/scrollbox.h"

#include <QPointingDevice>
#include <QTest>

#include <memory>

using Controls::ScrollBar;
using Controls::ScrollBox;

// A 300 x 200 picture in a 100 x 100 box: both bars, 16 px thick without scroll art.
class tst_ScrollBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
    Style::SkinManager m_manager;
    std::unique_ptr<QWidget> m_window;
    ScrollBox *m_box = nullptr;
    QWidget *m_content = nullptr;
};

void tst_ScrollBox::init()
{
    TestSkin::activate(m_manager);
    m_window = std::make_unique<QWidget>();
    m_window->resize(120, 120);
    m_box = new ScrollBox(m_window.get());
    m_box->setGeometry(10, 10, 100, 100);
    m_content = new QWidget(m_box);
    m_content->resize(300, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_ScrollBox::barsAndRanges()
{
    const int t = m_box->verticalScrollBar()->width();
    QVERIFY(m_box->verticalScrollBar()->isVisible());
    QVERIFY(m_box->horizontalScrollBar()->isVisible());
    QCOMPARE(m_box->viewportRect(), QRect(0, 0, 100 - t, 100 - t));
    QCOMPARE(m_box->maximumScroll(), QPoint(300 - (100 - t), 200 - (100 - t)));
    m_content->resize(80, 300);
    QVERIFY(m_box->verticalScrollBar()->isVisible());
    QVERIFY(!m_box->horizontalScrollBar()->isVisible());
    QCOMPARE(m_box->maximumScroll(), QPoint(0, 200));
    m_content->resize(50, 50);
    QVERIFY(!m_box->verticalScrollBar()->isVisible());
    QCOMPARE(m_box->maximumScroll(), QPoint());
}

void tst_ScrollBox::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("scroll");

    QTest::newRow("down a notch: three lines") << QPoint(0, -120) << 0 << QPoint(0, 48);
    QTest::newRow("half a notch: nothing yet") << QPoint(0, -60) << 0 << QPoint(0, 0);
    QTest::newRow("Shift: across") << QPoint(0, -120) << int(Qt::ShiftModifier) << QPoint(48, 0);
    QTest::newRow("sideways wheel") << QPoint(-120, 0) << 0 << QPoint(48, 0);
}

void tst_ScrollBox::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(int, modifiers);
    QFETCH(QPoint, scroll);
    QWheelEvent event(QPointF(40, 40), m_box->mapToGlobal(QPointF(40, 40)), QPoint(), angle,
        Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_box, &event);
    QCOMPARE(m_box->scrollPosition(), scroll);
    QCOMPARE(m_content->pos(), -scroll);
}

void tst_ScrollBox::arrowsAndTrack()
{
    ScrollBar *bar = m_box->verticalScrollBar();
    const auto arrow = [bar](Controls::ScrollBarLayout::Part part) {
        return bar->childAt(bar->partLayout().partRect(part).center());
    };
    QTest::mouseClick(arrow(Controls::ScrollBarLayout::IncreaseArrow), Qt::LeftButton);
    QCOMPARE(m_box->scrollPosition().y(), 16);
    QTest::mouseClick(bar, Qt::LeftButton, {},
        bar->partLayout().partRect(Controls::ScrollBarLayout::PageIncrease).center());
    QCOMPARE(m_box->scrollPosition().y(), 16 + m_box->viewportRect().height());
    QTest::mouseClick(arrow(Controls::ScrollBarLayout::DecreaseArrow), Qt::LeftButton);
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
    ScrollBar *bar = m_box->horizontalScrollBar();
    const QPoint grab = bar->partLayout().partRect(Controls::ScrollBarLayout::Slider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab + QPoint(1000, 0));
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
    const QPoint from = m_box->mapTo(window, QPoint(70, 70));
    QTest::touchEvent(window, screen).press(0, from, window);
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(10);
        QTest::touchEvent(window, screen).move(0, from - QPoint(6 * step, 6 * step), window);
    }
    QTest::touchEvent(window, screen).release(0, from - QPoint(60, 60), window);
    QTRY_VERIFY(m_box->scrollPosition().x() > 0 && m_box->scrollPosition().y() > 0);
    QCOMPARE(m_content->pos(), -m_box->scrollPosition());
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
    const QPoint corner = m_box->mapTo(m_window.get(), view.bottomRight() + QPoint(4, 4));
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::red));
    QVERIFY(shown.pixelColor(corner) != QColor(Qt::red));
}

QTEST_MAIN(tst_ScrollBox)
#include "tst_scrollbox.moc"
