/*
 * Records presented frames through an application-wide event filter. A paint of a watched widget
 * counts only while the application dispatches an update request or expose, and only once per
 * dispatch serial, so the many widget paints of one flush make one frame time.
 */
#include "framewatch.h"

#include "benchapplication.h"

#include <QWidget>

namespace Bench {

FrameWatch::FrameWatch(std::function<bool(const QWidget *)> watched)
    : m_watched(std::move(watched))
{
    QCoreApplication::instance()->installEventFilter(this);
}

FrameWatch::~FrameWatch() = default;

void FrameWatch::start()
{
    m_frames.clear();
    m_lastSerial = 0;
    m_clock.start();
}

double FrameWatch::elapsedMs() const
{
    return m_clock.isValid() ? double(m_clock.nsecsElapsed()) / 1e6 : 0;
}

bool FrameWatch::eventFilter(QObject *watched, QEvent *event)
{
    // Nothing is counted before start().
    if (event->type() != QEvent::Paint || !m_clock.isValid() || !watched->isWidgetType())
        return false;
    const BenchApplication *application = BenchApplication::instance();
    const quint64 serial = application->dispatchSerial();
    if (application->isPresenting() && serial != m_lastSerial
        && m_watched(static_cast<const QWidget *>(watched))) {
        m_lastSerial = serial;
        m_frames.push_back(elapsedMs());
    }
    return false;
}

} // namespace Bench
