/*
 * Checks FrameBar, a scrolling bar of TitleItems where opening an item creates a frame below its
 * title and closing it frees that frame. A ManualClock replaces the animation clock, so tests step
 * the glide 16 ms at a time. Signal handlers record the changing and createFrame order in
 * m_events, and every created frame is kept in m_frames through a QPointer that turns null once
 * the bar deletes it. Indexes in m_frames follow creation order, not item index.
 */
#include "testskin.h"

#include "controls/framebar.h"
#include "controls/titleitem.h"
#include "style/manualclock.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Controls::FrameBar;
using Controls::TitleItem;

// A bar of four 32 px titles in a 200 x 300 window; items 0-2 make a 100 px frame when they
// open, item 3 none.
class tst_FrameBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void changingComesFirstAndMayRefuse_data();
    void changingComesFirstAndMayRefuse();
    void openGlidesAndFreesTheClosedFrame();
    void clickOnAnOpenItem_data();
    void clickOnAnOpenItem();
    void frameFreedWhileItHandlesItsOwnEvent();
    void scrollsWhenItDoesNotFit();
    void openOutOfRangeAndCloseAll();
    void endsQuietlyWithAFrameOpen();

private:
    // Where `widget` lies in the bar, as the eye sees it.
    QRect inBar(const QWidget *widget) const
    {
        // mapTo(m_bar) is used so scrolling and the bar's inner widget are included in the
        // position.
        return { widget->mapTo(m_bar, QPoint()), widget->size() };
    }
    // A real mouse click on the title, so the bar sees the same path a user would take.
    void click(int index) { QTest::mouseClick(m_bar->items().at(index), Qt::LeftButton); }
    void finish();

    Style::SkinManager m_manager;
    std::unique_ptr<Style::ManualClock> m_clock;
    std::unique_ptr<QWidget> m_window;
    FrameBar *m_bar = nullptr;
    // QPointer lets a test see that a frame was deleted rather than read a dangling pointer.
    QList<QPointer<QWidget>> m_frames;
    QStringList m_events;
};

void tst_FrameBar::init()
{
    TestSkin::activate(m_manager);
    m_clock = std::make_unique<Style::ManualClock>();
    // Installed before any bar exists, so the bar's animations run on this clock.
    Style::AnimationClock::setInstance(m_clock.get());
    m_window = std::make_unique<QWidget>();
    m_window->resize(220, 320);
    m_bar = new FrameBar(m_window.get());
    m_bar->setGeometry(10, 10, 200, 300);
    m_bar->setBorderWidth(1);
    m_frames.clear();
    m_events.clear();
    for (int i = 0; i < 4; ++i) {
        // Items live in the bar's inner widget, which also becomes the parent of open frames.
        auto *item = new TitleItem(m_bar->widget());
        item->setText(u"Item %1"_s.arg(i));
        // Item 3 has no frame handler, so opening it creates no frame.
        if (i == 3)
            continue;
        // The handler writes the new frame through the pointer it is given; m_events shows it runs
        // after changing.
        connect(item, &TitleItem::createFrame, this, [this, i](QWidget **frame) {
            m_events.append(u"create %1"_s.arg(i));
            *frame = new QWidget(m_window.get());
            (*frame)->resize(150, 100);
            m_frames.append(*frame);
        });
    }
    connect(m_bar, &FrameBar::changing, this,
        [this](TitleItem *item, bool *) { m_events.append(u"changing %1"_s.arg(item->index())); });
    // Item 0 is opened before the window shows, so every test starts with frame 0 open.
    m_bar->open(0, false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Cleared after setup so tests see only the events their own actions cause.
    m_events.clear();
}

void tst_FrameBar::cleanup()
{
    // The window, and with it the bar, is destroyed while the manual clock is still installed; the
    // instance is reset before the clock is freed.
    m_window.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

void tst_FrameBar::finish()
{
    // At most 30 steps of 16 ms, 480 ms in all, before giving up on an animation.
    for (int i = 0; i < 30 && m_bar->isAnimating(); ++i)
        m_clock->advance(16);
    // Closed frames are deleted later, so deferred deletes are flushed to make their QPointers
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FrameBar::changingComesFirstAndMayRefuse_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("allowed") << false;
    QTest::newRow("refused") << true;
}

void tst_FrameBar::changingComesFirstAndMayRefuse()
{
    QFETCH(bool, refuse);
    // Connected after init's logger, so the logger still records the changing event before this
    // may refuse.
    connect(m_bar, &FrameBar::changing, this, [refuse](TitleItem *, bool *canChange) {
        if (refuse)
            *canChange = false;
    });
    click(1);
    finish();
    if (refuse) {
        // A refused change creates no frame and leaves item 0 and frame 0 as they were.
        QCOMPARE(m_events, QStringList { u"changing 1"_s });
        QCOMPARE(m_bar->activeFrameIndex(), 0);
        QVERIFY(m_bar->items().at(0)->isOpen());
        QVERIFY(m_frames.at(0));
    } else {
        // An allowed change asks first, then creates frame 1; frame 0 is gone after finish().
        QCOMPARE(m_events, (QStringList { u"changing 1"_s, u"create 1"_s }));
        QCOMPARE(m_bar->activeFrameIndex(), 1);
        QVERIFY(!m_bar->items().at(0)->isOpen());
        QVERIFY(!m_frames.at(0));
    }
}

void tst_FrameBar::openGlidesAndFreesTheClosedFrame()
{
    TitleItem *moving = m_bar->items().at(1);
    const int start = inBar(moving).y();
    // The 298 px inside the 1 px border, less four 32 px titles, leaves 170 px for frame 0; item 1
    // sits at 1 + 32 + 170 = 203.
    QCOMPARE(start, 1 + 32 + (298 - 128));
    click(2);
    QVERIFY(m_bar->isAnimating());
    QVERIFY(m_frames.at(0));
    QList<int> shown;
    for (int i = 0; i < 30 && m_bar->isAnimating(); ++i) {
        m_clock->advance(16);
        // One position sampled per 16 ms step, to check the glide moves upward in steps.
        shown.append(inBar(moving).y());
        // The closing frame stays until the bars have glided over it.
        QCOMPARE(m_frames.at(0) != nullptr, true);
    }
    QVERIFY2(shown.size() >= 6, qPrintable(QString::number(shown.size())));
    for (qsizetype i = 1; i < shown.size(); ++i)
        QVERIFY(shown.at(i) <= shown.at(i - 1));
    // The first step must not already cover the whole distance, so the move is animated and not a
    // jump.
    QVERIFY(start - shown.first() < start - 33);
    // Item 1 ends just under item 0's title: 1 + 32 = 33.
    QCOMPARE(shown.last(), 33);
    // The last step moves at most 2 px, so the glide slows down before it stops.
    QVERIFY(shown.at(shown.size() - 2) - shown.last() <= 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_frames.at(0));
    // Frame 1 in creation order is the frame of item 2.
    QWidget *frame = m_frames.at(1);
    QCOMPARE(frame->parentWidget(), m_bar->widget());
    // Below three titles, 1 + 96 = 97, 170 px tall and as wide as the inside of the border.
    QCOMPARE(inBar(frame), QRect(1, 1 + 3 * 32, 198, 298 - 128));
    // Item 3 follows frame 2: 97 + 170 = 267.
    QCOMPARE(inBar(m_bar->items().at(3)).y(), 1 + 3 * 32 + 170);
}

void tst_FrameBar::clickOnAnOpenItem_data()
{
    QTest::addColumn<bool>("allowAllOpen");
    QTest::addColumn<bool>("allowAllClose");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<bool>>("open");

    QTest::newRow("the open item stays open")
        << false << false << QList<int> { 0 } << QList<bool> { true, false, false, false };
    // With all close allowed, a click on the only open item closes it.
    QTest::newRow("all close: the open item closes")
        << false << true << QList<int> { 0 } << QList<bool> { false, false, false, false };
    QTest::newRow("all open: another opens beside it")
        << true << false << QList<int> { 2 } << QList<bool> { true, false, true, false };
    QTest::newRow("all open: one of two open closes")
        << true << false << QList<int> { 2, 0 } << QList<bool> { false, false, true, false };
    // The second click on 2 would close the last open item, which is not allowed, so 2 stays open.
    QTest::newRow("all open, not all close: the last open stays")
        << true << false << QList<int> { 2, 0, 2 } << QList<bool> { false, false, true, false };
}

void tst_FrameBar::clickOnAnOpenItem()
{
    QFETCH(bool, allowAllOpen);
    QFETCH(bool, allowAllClose);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<bool>, open);
    m_bar->setAllowAllOpen(allowAllOpen);
    m_bar->setAllowAllClose(allowAllClose);
    for (int index : clicks) {
        click(index);
        finish();
    }
    QList<bool> shown;
    for (const TitleItem *item : m_bar->items()) {
        shown.append(item->isOpen());
        // An open item always has a frame, a closed one never.
        QCOMPARE(item->frame() != nullptr, item->isOpen());
    }
    QCOMPARE(shown, open);
    // Each click emits changing for its item, even when nothing ends up changing.
    QCOMPARE(m_events.count(u"changing %1"_s.arg(clicks.last())), clicks.count(clicks.last()));
    int alive = 0;
    for (const QPointer<QWidget> &frame : std::as_const(m_frames))
        alive += frame ? 1 : 0;
    // Every closed frame has been deleted, so live frames match open items.
    QCOMPARE(alive, int(open.count(true)));
}

// A button in the open frame opens another item: the frame is closed while its own click is
// being handled, and must outlive that handler.
void tst_FrameBar::frameFreedWhileItHandlesItsOwnEvent()
{
    auto *button = new QPushButton(m_frames.at(0));
    button->setGeometry(0, 0, 50, 20);
    button->show();
    bool after = false;
    connect(button, &QPushButton::clicked, this, [&] {
        // Opening another item closes frame 0, the button's own parent, while the click is still
        // handled.
        m_bar->open(1, false);
        // Reading the button after open() returns shows the frame and its children still exist
        // here.
        after = button->isEnabled();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(after);
    QVERIFY(m_frames.at(0));
    // Frame 0 is hidden at once but deleted only when deferred deletes run.
    QVERIFY(!m_frames.at(0)->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_frames.at(0));
    QCOMPARE(m_bar->activeFrameIndex(), 1);
}

void tst_FrameBar::scrollsWhenItDoesNotFit()
{
    QScrollBar *bar = m_bar->verticalScrollBar();
    QVERIFY(!bar->isVisible());
    // Frames keep the 100 px they were created with instead of being sized to fill the bar.
    m_bar->setAutoFrameSize(false);
    m_bar->setAllowAllOpen(true);
    m_bar->open(1, false);
    m_bar->open(2, false);
    // Four titles and three frames of 100 px in 298 px; the bar shows once the range is known.
    QTRY_VERIFY(bar->isVisible());
    // 128 px of titles plus 300 px of frames in 298 px leaves 130 px to scroll.
    QCOMPARE(m_bar->maximumScroll().y(), 4 * 32 + 3 * 100 - 298);
    // Once the scroll bar shows, the items narrow by its width.
    QTRY_COMPARE(m_bar->items().at(0)->width(), 198 - bar->width());
    bar->setValue(50);
    // Scrolling 50 px moves item 0 from 1 to -49, and frame 0 below its 32 px title to -17.
    QCOMPARE(inBar(m_bar->items().at(0)).y(), 1 - 50);
    QCOMPARE(inBar(m_frames.at(0)).y(), 1 - 50 + 32);
    m_bar->close(1, false);
    m_bar->close(2, false);
    // With both frames closed everything fits again, so the scroll bar hides and the scroll resets
    // to the top.
    QTRY_VERIFY(!bar->isVisible());
    QCOMPARE(inBar(m_bar->items().at(0)).y(), 1);
}

void tst_FrameBar::openOutOfRangeAndCloseAll()
{
    // Indexes outside 0 to 3 are ignored: nothing starts animating and item 0 stays active.
    m_bar->open(7, true);
    m_bar->open(-1, true);
    QCOMPARE(m_bar->activeFrameIndex(), 0);
    QVERIFY(!m_bar->isAnimating());
    // Setting the active index to -1 closes the open frame with nothing opened in its place.
    m_bar->setActiveFrameIndex(-1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_bar->activeFrameIndex(), -1);
    QVERIFY(!m_frames.at(0));
    // With no frame open, item 3 sits right below three titles: 1 + 96 = 97.
    QCOMPARE(inBar(m_bar->items().at(3)).y(), 1 + 3 * 32);
}

void tst_FrameBar::endsQuietlyWithAFrameOpen()
{
    // A frame's end once laid out the bar it was dying with, half destroyed.
    QTest::failOnWarning(QRegularExpression(u".+"_s));
    // Destroying the window with frame 0 still open must delete it and log nothing.
    m_window.reset();
    QVERIFY(!m_frames.at(0));
}

QTEST_MAIN(tst_FrameBar)
#include "tst_framebar.moc"
