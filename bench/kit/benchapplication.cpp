#include "benchapplication.h"

#include "app/startup.h"
#include "tools/inspect/screenconfig.h"

#include <QScreen>
#include <QTimer>

namespace Bench {

namespace {

// Settled before the application object exists, which is built from what this returns.
int &prepared(int &argc)
{
    Inspect::chooseScreen();
    App::prepareApplication();
    return argc;
}

} // namespace

BenchApplication::BenchApplication(int &argc, char **argv)
    : QApplication(prepared(argc), argv)
{ }

BenchApplication::~BenchApplication() = default;

BenchApplication *BenchApplication::instance()
{
    return static_cast<BenchApplication *>(QCoreApplication::instance());
}

QString BenchApplication::platformLabel()
{
    return QGuiApplication::platformName();
}

std::string BenchApplication::onPlatform()
{
    return " (" + platformLabel().toStdString() + ")";
}

double BenchApplication::framePeriodMs()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    return 1000.0 / rate;
}

bool BenchApplication::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    // Wakes the loop at the deadline when nothing else would.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Covers and closed frames delete themselves later; a loop of our own must let them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool BenchApplication::isPresenting() const
{
    return m_dispatching == QEvent::UpdateRequest || m_dispatching == QEvent::Expose;
}

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    // Paints nested in one dispatch (an update request, an expose) go out in one flush.
    if (m_depth++ == 0) {
        ++m_serial;
        m_dispatching = event->type();
    }
    const bool result = QApplication::notify(receiver, event);
    --m_depth;
    return result;
}

} // namespace Bench
