#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace Bench {

/// Counts the frames presented while it runs: each pass of the event loop that painted, and so
/// flushed to the screen, at least one widget it watches, with its time since start(). Needs a
/// BenchApplication.
class FrameWatch : public QObject
{
    Q_OBJECT
public:
    /// Watches the widgets for which `watched` is true at the moment they paint.
    explicit FrameWatch(std::function<bool(const QWidget *)> watched);
    ~FrameWatch() override;
    Q_DISABLE_COPY(FrameWatch)

    /// Forgets the frames seen and starts the clock.
    void start();
    /// Milliseconds since start().
    double elapsedMs() const;
    /// The frames' times since start(), in order.
    const std::vector<double> &frames() const { return m_frames; }
    /// Number of frames seen.
    int count() const { return int(m_frames.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QWidget *)> m_watched;
    QElapsedTimer m_clock;
    std::vector<double> m_frames;
    quint64 m_lastSerial = 0;
};

} // namespace Bench
