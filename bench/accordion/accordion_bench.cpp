// Opens the sale screen's accordion items in turn, as a click does, and prints the time from the
// click to the first frame that shows a title bar moved, and how many frames the glide shows.
#include "app/Unit1.h"
#include "app/startup.h"

#include "controls/framebar.h"
#include "controls/titleitem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// Counts the paints of the title bar that glides, from the click on.
class PaintCounter : public QObject
{
public:
    QElapsedTimer clock;
    qint64 firstFrameNs = -1;
    int frames = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && clock.isValid()) {
            if (frames++ == 0)
                firstFrameNs = clock.nsecsElapsed();
        }
        return false;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App::prepareApplication();
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;

    TfrmStart form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.ui.sPageControl1->selectPage(0);
    QTest::qWait(200);
    Controls::FrameBar *bar = form.ui.sFrameBar1;
    // Item 2's title bar moves whenever item 1 or item 2 opens from the other.
    Controls::TitleItem *moving = bar->items().at(2);

    std::vector<double> firstFrameMs;
    std::vector<double> frameCounts;
    for (int run = 0; run < runs; ++run) {
        PaintCounter counter;
        moving->installEventFilter(&counter);
        counter.clock.start();
        QTest::mouseClick(bar->items().at(run % 2 == 0 ? 1 : 2), Qt::LeftButton);
        while (bar->isAnimating())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        moving->removeEventFilter(&counter);
        firstFrameMs.push_back(counter.firstFrameNs / 1e6);
        frameCounts.push_back(counter.frames);
    }
    std::printf("accordion open, median of %d: first frame %.1f ms after the click, %.0f frames "
                "shown (fewest %.0f)\n",
        runs, median(firstFrameMs), median(frameCounts),
        *std::min_element(frameCounts.begin(), frameCounts.end()));
    return 0;
}
