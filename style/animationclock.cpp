/*
 * Provides the shared animation time source: a millisecond clock and a ticked signal that fires
 * once per display frame while at least one user holds the clock. Users pair acquire() with
 * release(), and tickAt() adds one extra tick between frames. instance() returns the installed
 * clock, or otherwise a default parented to the application.
 */
#include "animationclock.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Style {

namespace {
QPointer<AnimationClock> s_installed;

int frameIntervalMs()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A refresh rate of 1 or less counts as unknown, and 60 Hz is used. At 60 Hz the interval is
    // lround(16.67) = 17 ms.
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::lround(1000.0 / rate)));
}
} // namespace

AnimationClock::AnimationClock(QObject *parent)
    : QObject(parent)
{
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationClock::ticked);
    m_extraTick.setTimerType(Qt::PreciseTimer);
    m_extraTick.setSingleShot(true);
    connect(&m_extraTick, &QTimer::timeout, this, &AnimationClock::ticked);
}

AnimationClock::~AnimationClock() = default;

AnimationClock *AnimationClock::instance()
{
    if (!s_installed) {
        // Gone with its application: a later application gets a clock of its own.
        static QPointer<AnimationClock> fallback;
        if (!fallback)
            fallback = new AnimationClock(qApp);
        return fallback;
    }
    return s_installed;
}

void AnimationClock::setInstance(AnimationClock *clock)
{
    s_installed = clock;
}

qint64 AnimationClock::now() const
{
    return m_elapsed.elapsed();
}

void AnimationClock::acquire()
{
    // Only the first user starts the timer; later users only add to the count.
    if (m_users++ == 0)
        setTicking(true);
}

void AnimationClock::release()
{
    // A release with no users is ignored, so the count never goes below zero.
    if (m_users > 0 && --m_users == 0)
        setTicking(false);
}

void AnimationClock::tickAt(qint64 when)
{
    // The delay is clamped to 0 to 60000 ms, so a time already past ticks at once. Starting the
    // single-shot timer again replaces any extra tick still pending.
    m_extraTick.start(int(std::clamp<qint64>(when - now(), 0, 60000)));
}

void AnimationClock::setTicking(bool on)
{
    if (on)
        m_timer.start(frameIntervalMs());
    else
        m_timer.stop();
}

} // namespace Style
