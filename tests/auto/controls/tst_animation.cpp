/*
 * Checks the freeze and fade used when a control changes. prepareForAnimation puts an
 * AnimationCover over a control showing its current picture, so later repaints of the control stay
 * hidden. animShowControl then fades from that picture to the control's new one and removes the
 * cover when it is done. Time comes from a ManualClock installed as the AnimationClock instance,
 * so tests advance it by hand. A black Swatch at 10,10, sized 50 x 50, sits in a 100 x 100 window
 * and is sampled at its centre by shown; realClockTicksWhenAsked uses a real AnimationClock
 * instead.
 */
#include "controls/animation.h"
#include "controls/animationcover.h"
#include "style/animationclock.h"
#include "style/manualclock.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using Controls::AnimationCover;

class tst_Animation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freezeHidesChangesUntilTheFade();
    void freezeHoldsOnlyTheControl_data();
    void freezeHoldsOnlyTheControl();
    void fadeBlendsAndEndsOnTheNewPicture();
    void freezeDuringAFadeKeepsOneCoverAndTheShownPicture();
    void showWithoutFreezeJustShows();
    void fadeIsTimedFromTheFreeze();
    void realClockTicksWhenAsked();

private:
    // A control painting one colour, so pictures are easy to read.
    class Swatch : public QWidget
    {
    public:
        using QWidget::QWidget;
        // Painted over the whole rect. Tests change it and then call update or repaint.
        QColor color = Qt::black;

    protected:
        void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }
    };

    QRgb shown() const;
    void settle() const;

    std::unique_ptr<Style::ManualClock> m_clock;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it goes when the window is reset.
    Swatch *m_swatch = nullptr;
};

void tst_Animation::init()
{
    m_clock = std::make_unique<Style::ManualClock>();
    Style::AnimationClock::setInstance(m_clock.get());
    m_window = std::make_unique<QWidget>();
    m_window->resize(100, 100);
    m_swatch = new Swatch(m_window.get());
    m_swatch->setGeometry(10, 10, 50, 50);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_Animation::cleanup()
{
    m_window.reset();
    Style::AnimationClock::setInstance(nullptr);
    m_clock.reset();
}

QRgb tst_Animation::shown() const
{
    // Point (35, 35) is the centre of the swatch at 10,10 with size 50, so the pixel shows the
    // swatch or whatever covers it.
    return m_window->grab().toImage().pixel(35, 35);
}

void tst_Animation::settle() const
{
    // Finished covers go through deferred deletion. Flushing it lets coverOf and findChildren see
    // them gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Animation::freezeHidesChangesUntilTheFade()
{
    Controls::prepareForAnimation(m_swatch);
    AnimationCover *cover = Controls::coverOf(m_swatch);
    QVERIFY(cover);
    // The cover lies exactly over the control.
    QCOMPARE(cover->geometry(), m_swatch->geometry());
    m_swatch->color = Qt::white;
    m_swatch->update();
    // The control now paints white, but the grab still shows the frozen black.
    QCOMPARE(shown(), qRgb(0, 0, 0));
}

// The frozen picture is the control's as the window shows it; a widget stacked over the control
// is not part of it, so it leaves no trace when it goes during the fade.
void tst_Animation::freezeHoldsOnlyTheControl_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("above");
    // The first row's rect misses the sample point. The other two rows cover (35, 35), with the
    // red swatch stacked over or under m_swatch.
    QTest::newRow("nothing over it") << QRect(70, 70, 20, 20) << true;
    QTest::newRow("a widget over it") << QRect(25, 25, 20, 20) << true;
    QTest::newRow("a widget under it") << QRect(25, 25, 20, 20) << false;
}

void tst_Animation::freezeHoldsOnlyTheControl()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, above);
    auto *other = new Swatch(m_window.get());
    other->color = Qt::red;
    other->setGeometry(geometry);
    if (!above)
        other->stackUnder(m_swatch);
    other->show();
    m_window->repaint();
    Controls::prepareForAnimation(m_swatch);
    // The red swatch is removed after the freeze. If the cover had captured it, red would remain
    // at the sample point.
    delete other;
    m_window->repaint();
    QCOMPARE(shown(), qRgb(0, 0, 0));
}

void tst_Animation::fadeBlendsAndEndsOnTheNewPicture()
{
    Controls::prepareForAnimation(m_swatch);
    m_swatch->color = Qt::white;
    Controls::animShowControl(m_swatch, 100, 255, 0);
    QVERIFY(Controls::coverOf(m_swatch));
    m_clock->advance(50);
    // Halfway through the 100 ms fade, the red channel is about 128 of 255, give or take 2.
    QVERIFY(qAbs(qRed(shown()) - 128) <= 2);
    m_clock->advance(50);
    settle();
    QCOMPARE(Controls::coverOf(m_swatch), nullptr);
    QVERIFY(m_window->findChildren<AnimationCover *>().isEmpty());
    QCOMPARE(shown(), qRgb(255, 255, 255));
    // Once the fade is over, nothing keeps the manual clock ticking.
    QVERIFY(!m_clock->isTicking());
}

void tst_Animation::freezeDuringAFadeKeepsOneCoverAndTheShownPicture()
{
    Controls::prepareForAnimation(m_swatch);
    m_swatch->color = Qt::white;
    Controls::animShowControl(m_swatch, 100, 255, 0);
    m_clock->advance(50);
    // Mid-fade grey, which the second freeze must hold.
    const QRgb halfway = shown();

    // A second change arrives mid-fade: frozen at what is on screen, then fades on.
    Controls::prepareForAnimation(m_swatch);
    // The second freeze reuses the existing cover rather than stacking another one.
    QCOMPARE(m_window->findChildren<AnimationCover *>().size(), 1);
    m_swatch->color = Qt::black;
    m_swatch->update();
    m_clock->advance(30);
    // 30 ms later the picture is unchanged, so the freeze stopped the first fade at what was on
    // screen.
    QCOMPARE(shown(), halfway);
    Controls::animShowControl(m_swatch, 100, 255, 0);
    m_clock->advance(100);
    settle();
    QVERIFY(m_window->findChildren<AnimationCover *>().isEmpty());
    QCOMPARE(shown(), qRgb(0, 0, 0));
}

void tst_Animation::fadeIsTimedFromTheFreeze()
{
    // Grabbing the new picture takes a while; the fade still ends when it was due after the click.
    Controls::prepareForAnimation(m_swatch);
    m_swatch->color = Qt::white;
    // The 40 ms before animShowControl count toward the fade, so it starts 40% in: 0.4 * 255 is
    // 102.
    m_clock->advance(40);
    Controls::animShowControl(m_swatch, 100, 255, 0);
    QVERIFY(qAbs(qRed(shown()) - 102) <= 2);
    // Now 40 + 60 = 100 ms have passed since the freeze, so the fade has ended.
    m_clock->advance(60);
    settle();
    QCOMPARE(Controls::coverOf(m_swatch), nullptr);
    QCOMPARE(shown(), qRgb(255, 255, 255));
}

void tst_Animation::realClockTicksWhenAsked()
{
    // A fade's last frame falls between display frames: the clock ticks for it alone.
    Style::AnimationClock clock;
    QSignalSpy ticks(&clock, &Style::AnimationClock::ticked);
    // One tick is requested 5 ms ahead. It must arrive within 2 s, and no second tick may follow
    // in the next 50 ms.
    clock.tickAt(clock.now() + 5);
    QVERIFY(ticks.wait(2000));
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 1);
}

void tst_Animation::showWithoutFreezeJustShows()
{
    m_swatch->hide();
    // With no freeze before it, a hidden control is just shown and no cover is made.
    Controls::animShowControl(m_swatch, 100, 255, 0);
    QVERIFY(m_swatch->isVisible());
    QCOMPARE(Controls::coverOf(m_swatch), nullptr);
}

QTEST_MAIN(tst_Animation)
#include "tst_animation.moc"
