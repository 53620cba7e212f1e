/*
 * A clock whose time moves only through advance(), one tick per call.
 */
#include "manualclock.h"

namespace Style {

ManualClock::ManualClock(QObject *parent)
    : AnimationClock(parent)
{ }

ManualClock::~ManualClock() = default;

void ManualClock::advance(qint64 ms)
{
    m_now += ms;
    Q_EMIT ticked();
}

} // namespace Style
