#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace Bench {

/// The application a screen benchmark runs in: tamo's settings, a 1920 x 1080 offscreen screen
/// when there is no display, and a serial number and kind for each event the loop dispatches, by
/// which paints are told from grabs and grouped into the frames they were flushed in.
class BenchApplication : public QApplication
{
    Q_OBJECT
public:
    BenchApplication(int &argc, char **argv);
    ~BenchApplication() override;
    Q_DISABLE_COPY(BenchApplication)

    /// The running benchmark application.
    static BenchApplication *instance();
    /// Serial number of the outermost event being dispatched now.
    quint64 dispatchSerial() const { return m_serial; }
    /// True while the loop repaints a window's backing store and flushes it to the screen (an
    /// update request or an exposure); paints at other times draw into pictures (a grab).
    bool isPresenting() const;
    /// The platform the window is shown on ("offscreen", "xcb").
    static QString platformLabel();
    /// The platform as the names of the printed results end: " (offscreen)".
    static std::string onPlatform();
    /// Milliseconds between two display frames.
    static double framePeriodMs();
    /// Runs the event loop, as the program's own would, until `done` holds; false when
    /// `timeoutMs` passed first.
    static bool runUntil(const std::function<bool()> &done, int timeoutMs);

    /// Delivers `event` as QApplication does, numbering the outermost deliveries.
    bool notify(QObject *receiver, QEvent *event) override;

private:
    quint64 m_serial = 0;
    QEvent::Type m_dispatching = QEvent::None;
    int m_depth = 0;
};

} // namespace Bench
