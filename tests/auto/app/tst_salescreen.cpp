/*
 * Checks the sale screen of the start window: where its panels and edits sit, what the totals
 * strip shows, and how the accordion sFrameBar1 swaps its item frames. Each test installs a
 * ManualClock as the animation clock before a new TfrmStart is built, so animations move only when
 * a test advances the clock. cleanup destroys the form first, then unhooks and frees the clock.
 * show puts the window on screen at page 0. clickItem clicks an accordion title, steps the clock
 * until the bar stops animating, then flushes deferred deletes so that replaced frames are really
 * gone. Tests that need no painting, such as laidOut, never show the window.
 */
#include "app/Unit1.h"
#include "app/Unit3.h"
#include "app/startup.h"

#include "controls/currencyedit.h"
#include "controls/frameadapter.h"
#include "controls/framebar.h"
#include "controls/titleitem.h"
#include "style/animationclock.h"
#include "style/manualclock.h"
#include <QScrollBar>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SaleScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstItemOpenBeforeTheWindowIsShown();
    void laidOut_data();
    void laidOut();
    void totalsStrip();
    void lastTitleFollowsTheClickedItem_data();
    void lastTitleFollowsTheClickedItem();
    void reopeningBuildsANewFrame();
    void framesAsLaidOut();
    void scannerBurstLandsWhole();
    void tabWalksTheStrip();

private:
    void show();
    void clickItem(int index);
    TfrmStart &form() { return *m_form; }

    std::unique_ptr<Style::ManualClock> m_clock;
    std::unique_ptr<TfrmStart> m_form;
};

void tst_SaleScreen::init()
{
    // The clock is installed before the form is built, so any animation the form starts while it
    // is being built already uses this clock.
    m_clock = std::make_unique<Style::ManualClock>();
    Style::AnimationClock::setInstance(m_clock.get());
    m_form = std::make_unique<TfrmStart>();
}

void tst_SaleScreen::cleanup()
{
    // The form is destroyed while the clock is still installed and alive. Then the global instance
    // is cleared before the clock object is freed.
    m_form.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

void tst_SaleScreen::show()
{
    m_form->show();
    // Only exposure is awaited, not activation.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The sale page is selected after show, so it is current whatever page the window opened on.
    m_form->ui.sPageControl1->selectPage(0);
}

void tst_SaleScreen::clickItem(int index)
{
    QTest::mouseClick(m_form->ui.sFrameBar1->items().at(index), Qt::LeftButton);
    // Runs at most 30 steps of 16 ms, 480 ms of clock time, and stops as soon as the bar reports
    // no animation.
    for (int i = 0; i < 30 && m_form->ui.sFrameBar1->isAnimating(); ++i)
        m_clock->advance(16);
    // Replaced frames are deleted through deferred deletion. Flushing it here lets tests see that
    // old frames are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_SaleScreen::firstItemOpenBeforeTheWindowIsShown()
{
    const Controls::FrameBar *bar = form().ui.sFrameBar1;
    QVERIFY(!form().isVisible());
    QCOMPARE(bar->activeFrameIndex(), 0);
    // Item 0 already has its frame before show, and no animation is running or waiting for ticks.
    QVERIFY(!bar->isAnimating());
    QVERIFY(!m_clock->isTicking());
    QWidget *frame = bar->items().at(0)->frame();
    QVERIFY(frame);
    QCOMPARE(QLatin1String(frame->metaObject()->className()), "TFrame2"_L1);
    QCOMPARE(frame->objectName(), u"Frame2"_s);
    show();
    // The frame sits under the first 32 px title and a 1 px border, so it starts at y = 33. Its
    // height, 458 - 128 = 330, is the bar's inner height less four 32 px titles.
    QCOMPARE(QRect(frame->mapTo(bar, QPoint()), frame->size()), QRect(1, 33, 331, 458 - 128));
}

void tst_SaleScreen::laidOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // section is the skinSection property the widget carries, and geometry is relative to parent.
    QTest::addColumn<QString>("section");

    QTest::newRow("receipt area") << u"sPanel30"_s << u"sTabSheet1"_s << QRect(24, 24, 865, 472)
                                  << u"CHECKBOX"_s;
    QTest::newRow("receipt header")
        << u"sPanel29"_s << u"sPanel30"_s << QRect(0, 0, 865, 40) << u"PANEL_HEADER"_s;
    QTest::newRow("receipt body") << u"sPanel31"_s << u"sPanel30"_s << QRect(0, 40, 865, 432)
                                  << u"BARPANEL"_s;
    QTest::newRow("accordion panel")
        << u"sPanel32"_s << u"sTabSheet1"_s << QRect(896, 26, 345, 470) << u"PANEL"_s;
    QTest::newRow("accordion") << u"sFrameBar1"_s << u"sPanel32"_s << QRect(5, 4, 333, 460)
                               << u"CHECKBOX"_s;
    QTest::newRow("totals strip") << u"sPanel33"_s << u"sTabSheet1"_s << QRect(24, 509, 1217, 52)
                                  << u"PANEL"_s;
    QTest::newRow("scan field") << u"sEdit1"_s << u"sPanel33"_s << QRect(136, 12, 121, 24)
                                << u"EDIT"_s;
    // Five currency edits 88 px apart: edit 1 sits at x = 760 and edit 5 at 760 + 4 * 88 = 1112.
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("currency edit %d", i + 1) << u"sCurrencyEdit%1"_s.arg(i + 1) << u"sPanel33"_s
                                                 << QRect(760 + 88 * i, 12, 80, 21) << u"EDIT"_s;
    }
}

void tst_SaleScreen::laidOut()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, section);
    auto *widget = m_form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Checks the parent by name, so a widget that sits at the right spot under the wrong panel
    // fails.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->property("skinSection").toString(), section);
}

void tst_SaleScreen::totalsStrip()
{
    show();
    const auto &ui = form().ui;
    QStringList shown;
    for (const auto *edit : { ui.sCurrencyEdit1, ui.sCurrencyEdit2, ui.sCurrencyEdit3,
             ui.sCurrencyEdit4, ui.sCurrencyEdit5 })
        shown.append(edit->text());
    // The first edit shows one decimal and the others two. The fifth equals the sum of the middle
    // three: 40 + 6 + 2 = 48.
    QCOMPARE(shown, (QStringList { u"0.0"_s, u"40.00"_s, u"6.00"_s, u"2.00"_s, u"48.00"_s }));
    QCOMPARE(ui.sEdit1BoundLabel->text(), u"Scan on enter item"_s);
    QCOMPARE(ui.sEdit1BoundLabel->buddy(), ui.sEdit1);
    QVERIFY(ui.sEdit1BoundLabel->isVisible());
    // The label's right edge must lie left of the edit's x, so the two never overlap.
    QVERIFY(ui.sEdit1BoundLabel->geometry().right() < ui.sEdit1->x());
}

void tst_SaleScreen::lastTitleFollowsTheClickedItem_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("open");

    // Clicks run in order after show, when item 0 is already open. Only item 3's section changes
    // between rows, and the other three titles are checked against fixed sections.
    QTest::newRow("opening the last item") << QList<int> { 3 } << u"HEADER_MIDDLE"_s << 3;
    QTest::newRow("then another one") << QList<int> { 3, 1 } << u"HEADER_BOTTOM"_s << 1;
    // Clicking the open item 3 again keeps it open rather than closing it.
    QTest::newRow("the open item clicked again") << QList<int> { 3, 3 } << u"HEADER_MIDDLE"_s << 3;
    // Clicking the already open item 0 keeps it open and leaves item 3 at HEADER_BOTTOM.
    QTest::newRow("item 0 clicked while open") << QList<int> { 0 } << u"HEADER_BOTTOM"_s << 0;
}

void tst_SaleScreen::lastTitleFollowsTheClickedItem()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, section);
    QFETCH(int, open);
    show();
    for (int index : clicks)
        clickItem(index);
    const QList<Controls::TitleItem *> items = form().ui.sFrameBar1->items();
    QCOMPARE(items.at(3)->skinSection(), section);
    QCOMPARE(items.at(0)->skinSection(), u"HEADER_TOP"_s);
    QCOMPARE(items.at(1)->skinSection(), u"HEADER_MIDDLE"_s);
    QCOMPARE(items.at(2)->skinSection(), u"HEADER_MIDDLE"_s);
    QCOMPARE(form().ui.sFrameBar1->activeFrameIndex(), open);
    // Item 3 has no frame in every row, including the rows where it is the open item.
    QCOMPARE(items.at(3)->frame(), nullptr);
}

void tst_SaleScreen::reopeningBuildsANewFrame()
{
    show();
    clickItem(1);
    // The QPointer clears itself when the frame is destroyed, which is how the test sees that
    // opening item 2 deleted item 1's frame.
    const QPointer<QWidget> first = form().ui.sFrameBar1->items().at(1)->frame();
    QVERIFY(qobject_cast<TFrame3 *>(first));
    clickItem(2);
    // clickItem has already flushed the deferred delete, so the old frame must be gone by now.
    QVERIFY(!first);
    clickItem(1);
    QWidget *second = form().ui.sFrameBar1->items().at(1)->frame();
    QVERIFY(qobject_cast<TFrame3 *>(second));
    // Exactly one TFrame3 is under the form: the reopened item built a new one and the old one is
    // gone.
    QCOMPARE(m_form->findChildren<TFrame3 *>().size(), 1);
}

void tst_SaleScreen::framesAsLaidOut()
{
    show();
    clickItem(1);
    auto *frame3 = qobject_cast<TFrame3 *>(form().ui.sFrameBar1->items().at(1)->frame());
    QVERIFY(frame3);
    QCOMPARE(frame3->findChild<Controls::FrameAdapter *>()->skinSection(), u"CHECKBOX"_s);
    Controls::ScrollBox *box = frame3->ui.sScrollBox1;
    // The scroll box fills the whole frame.
    QCOMPARE(box->geometry(), frame3->rect());
    QCOMPARE(frame3->ui.Image1->size(), QSize(500, 571));
    QCOMPARE(frame3->ui.Image1->pictureWidth(), 500);
    QVERIFY(box->horizontalScrollBar()->isVisible());
    QVERIFY(box->verticalScrollBar()->isVisible());
    QVERIFY(box->horizontalTracking() && box->verticalTracking());
    // The scroll range is the 500 x 571 picture less the viewport. For example, a 300 x 280
    // viewport would give a range of (200, 291).
    QCOMPARE(box->maximumScroll(),
        QPoint(500, 571) - QPoint(box->viewportRect().width(), box->viewportRect().height()));
    clickItem(2);
    QWidget *frame4 = form().ui.sFrameBar1->items().at(2)->frame();
    QCOMPARE(QLatin1String(frame4->metaObject()->className()), "TFrame4"_L1);
    QCOMPARE(frame4->property("skinSection").toString(), u"PROGRESSH"_s);
    // TFrame4 holds no child widgets at all.
    QCOMPARE(frame4->findChildren<QWidget *>().size(), 0);
}

// A scanner types a whole code and Enter faster than the event loop turns: every key must land.
void tst_SaleScreen::scannerBurstLandsWhole()
{
    show();
    Controls::Edit *scan = form().ui.sEdit1;
    scan->setFocus();
    QSignalSpy entered(scan, &Controls::Edit::returnPressed);
    QString atEnter;
    // atEnter is captured inside the signal, so it records the text at the moment Return was
    // handled.
    connect(scan, &Controls::Edit::returnPressed, this, [&] { atEnter = scan->text(); });
    const QString code = u"4006381333931"_s;
    for (const QChar c : code) {
        // The key code comes from the digit, so '4' gives Qt::Key_0 + 4, which is Qt::Key_4, and
        // the digit is also sent as the text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), {}, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + (c.unicode() - u'0'), {}, QString(c));
        // sendEvent delivers at once without returning to the event loop, which imitates a burst.
        // Each event goes to whatever has focus at that moment.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    // Only a press is sent for Return, and returnPressed is expected on that press.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {}, u"\r"_s);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
    // Exactly one returnPressed is expected, and by then the edit must hold all 13 digits.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(atEnter, code);
}

void tst_SaleScreen::tabWalksTheStrip()
{
    show();
    const auto &ui = form().ui;
    ui.sEdit1->setFocus();
    QStringList walked;
    // Five Tabs from sEdit1 must visit the five currency edits in order, one per press.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked,
        (QStringList { u"sCurrencyEdit1"_s, u"sCurrencyEdit2"_s, u"sCurrencyEdit3"_s,
            u"sCurrencyEdit4"_s, u"sCurrencyEdit5"_s }));
}

int main(int argc, char *argv[])
{
    App::prepareApplication();
    QApplication application(argc, argv);
    // The test object is created after QApplication, and prepareApplication runs before both.
    tst_SaleScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_salescreen.moc"
