// Times a switch to the dashboard from the toolbar click to the fade's first frame and to its
// end: the first switch of a window, which draws the dashboard's controls for the first time,
// and a later one. Each run builds a fresh window; prints the medians and the worst.
#include "app/Unit1.h"
#include "app/firstframe.h"
#include "app/startup.h"

#include "controls/animation.h"
#include "controls/animationcover.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Switch
{
    double firstFrame = 0;
    double fadeEnd = 0;
};

// Watches the cover of the screen host for its first painted fade frame.
class FadeWatch : public QObject
{
public:
    explicit FadeWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    { }
    double firstFrame = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *cover = static_cast<Controls::AnimationCover *>(watched);
        if (event->type() == QEvent::Paint && cover->isFading() && firstFrame < 0)
            firstFrame = double(m_clock.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

Switch switchTo(TfrmStart &form, Controls::SpeedButton *button)
{
    QElapsedTimer clock;
    FadeWatch watch(clock);
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    Controls::AnimationCover *cover = Controls::coverOf(form.ui.sPageControl1);
    if (!cover)
        return {};
    cover->installEventFilter(&watch);
    bool ended = false;
    QObject::connect(cover, &Controls::AnimationCover::finished, [&ended] { ended = true; });
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return { watch.firstFrame, double(clock.nsecsElapsed()) / 1e6 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void print(const char *what, const std::vector<Switch> &runs)
{
    std::vector<double> first, end;
    for (const Switch &run : runs) {
        first.push_back(run.firstFrame);
        end.push_back(run.fadeEnd);
    }
    std::printf("%s: click to first fade frame median %.1f ms, worst %.1f ms; to fade end median "
                "%.1f ms (fade 100 ms)\n",
        what, median(first), *std::max_element(first.begin(), first.end()), median(end));
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App::prepareApplication();
    QApplication application(argc, argv);

    std::vector<Switch> firstSwitches, laterSwitches;
    for (int i = 0; i < runs; ++i) {
        TfrmStart form;
        App::FirstFrame frame(&form);
        form.show();
        while (!frame.isPainted())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const Switch first = switchTo(form, form.ui.sSpeedButton3);
        if (i == 0)
            std::printf(
                "first switch of the process: %.1f ms to the first fade frame\n", first.firstFrame);
        firstSwitches.push_back(first);
        switchTo(form, form.ui.sSpeedButton4);
        laterSwitches.push_back(switchTo(form, form.ui.sSpeedButton3));
    }
    print("first switch to the dashboard", firstSwitches);
    print("later switch to the dashboard", laterSwitches);
    return 0;
}
