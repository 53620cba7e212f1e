#include "style/animationclock.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

class tst_AnimationClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLaterApplicationGetsAClockThatTicks();
};

// The default clock belongs to the application. A program that makes a second application once
// the first is gone (a style plugin does not choose its host) gets a clock of its own, not the
// remains of the first one's.
void tst_AnimationClock::aLaterApplicationGetsAClockThatTicks()
{
    for (int round = 0; round < 2; ++round) {
        int argc = 1;
        char name[] = "tst_animationclock";
        char *argv[] = { name, nullptr };
        QGuiApplication app(argc, argv);
        Style::AnimationClock *clock = Style::AnimationClock::instance();
        QCOMPARE(clock->parent(), &app);
        QSignalSpy ticks(clock, &Style::AnimationClock::ticked);
        clock->acquire();
        QVERIFY(ticks.wait(1000));
        clock->release();
    }
}

QTEST_APPLESS_MAIN(tst_AnimationClock)
#include "tst_animationclock.moc"
