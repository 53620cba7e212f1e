// Switches screens 2,000 times, opens the accordion's items 500 times and changes the inventory
// screen's tabs 500 times in one process, by clicks, each animation run to its end on a clock
// moved one display frame at a time, and prints how far peak and current memory grew after the
// first round of each (and the heap in use, which RSS includes along with what the allocator
// keeps): what stays behind a screen change, a frame freed or a tab drawn.
#include "bench/kit/benchapplication.h"
#include "bench/kit/benchwindow.h"
#include "bench/kit/report.h"

#include "controls/framebar.h"
#include "controls/pagecontrol.h"
#include "style/animationclock.h"
#include "style/manualclock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Bench;

namespace {

double peakMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// What the program holds: the allocator's bytes in use, whatever it keeps from the system.
double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double currentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Soak
{
public:
    Soak(BenchWindow &window, Style::ManualClock &clock)
        : m_window(window)
        , m_clock(clock)
        , m_frameMs(std::lround(BenchApplication::framePeriodMs()))
    { }

    void switchScreens(int count)
    {
        const std::vector<Screen> screens = m_window.screens();
        for (int i = 0; i < count; ++i) {
            const Screen &screen = screens.at(size_t(m_switches++) % screens.size());
            clickAndRun(screen.button);
            expect(m_window.form().ui.sPageControl1->activePageIndex() == screen.page);
        }
    }

    void openAccordionItems(int count)
    {
        clickAndRun(m_window.screens().front().button);
        Controls::FrameBar *bar = m_window.form().ui.sFrameBar1;
        const QList<Controls::TitleItem *> items = bar->items();
        for (int i = 0; i < count; ++i) {
            const int index = int(++m_openings % items.size());
            clickAndRun(items.at(index));
            expect(bar->activeFrameIndex() == index);
        }
    }

    void changeTabs(int count)
    {
        clickAndRun(m_window.screens().at(2).button);
        Controls::PageControl *tabs = m_window.form().ui.sPageControl3;
        for (int i = 0; i < count; ++i) {
            const QList<Controls::PageTab> shown = tabs->tabs();
            const Controls::PageTab &tab = shown.at(++m_tabChanges % shown.size());
            clickAndRun(tabs, tab.rect.center());
            expect(tabs->activePageIndex() == tab.pageIndex);
        }
    }

    /// Clicks that did not do what they are counted as.
    int missed() const { return m_missed; }

private:
    void expect(bool done) { m_missed += done ? 0 : 1; }

    void clickAndRun(QWidget *target, QPoint at = QPoint())
    {
        m_window.click(target, at);
        QCoreApplication::processEvents();
        for (int frame = 0; m_clock.isTicking() && frame < 1000; ++frame) {
            m_clock.advance(m_frameMs);
            QCoreApplication::processEvents();
        }
        // Covers and closed frames delete themselves later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    BenchWindow &m_window;
    Style::ManualClock &m_clock;
    const qint64 m_frameMs;
    int m_switches = 0;
    int m_openings = 0;
    int m_tabChanges = 0;
    int m_missed = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication application(argc, argv);
    // Whole rounds, so the end finds the same screen, item and tab as the first round left.
    constexpr int round = 4;
    const int switches = argc > 1 ? std::max(2, std::atoi(argv[1]) / round) * round : 2000;
    const int others = std::max(2, switches / round / round) * round;
    Style::ManualClock clock;
    Style::AnimationClock::setInstance(&clock);
    BenchWindow window;
    if (!window.isShown()) {
        std::fprintf(stderr, "the window showed no first frame\n");
        return 1;
    }
    Soak soak(window, clock);
    // A round: each screen, each item, each tab once.
    soak.switchScreens(round);
    soak.openAccordionItems(round);
    soak.changeTabs(round);
    const double peakBefore = peakMegabytes();
    const double currentBefore = currentMegabytes();
    const double heapBefore = heapMegabytes();
    soak.switchScreens(switches - round);
    soak.openAccordionItems(others - round);
    soak.changeTabs(others - round);
    const double peakAfter = peakMegabytes();
    const double currentAfter = currentMegabytes();
    const double heapAfter = heapMegabytes();
    if (soak.missed() > 0) {
        std::fprintf(stderr, "%d clicks did not change what they should have\n", soak.missed());
        return 1;
    }

    const std::string what = std::to_string(switches) + " screen switches, "
        + std::to_string(others) + " accordion openings and " + std::to_string(others)
        + " tab changes";
    const std::string where = BenchApplication::onPlatform();
    char note[200];
    std::snprintf(note, sizeof note, "%s; %.1f MB after the first round, %.1f MB at the end",
        what.c_str(), peakBefore, peakAfter);
    print({ "memory over time, peak growth after the first round" + where, "grew",
        peakAfter - peakBefore, 2, "MB", "<", 1, note });
    std::snprintf(note, sizeof note, "%.1f MB after the first round, %.1f MB at the end",
        currentBefore, currentAfter);
    print({ "memory over time, current growth after the first round" + where, "grew",
        currentAfter - currentBefore, 2, "MB", "<", 1, note });
    // Tells a leak from the allocator's keeping freed pages: RSS moves with both.
    std::snprintf(note, sizeof note, "%.1f MB after the first round, %.1f MB at the end",
        heapBefore, heapAfter);
    print({ "memory over time, heap in use growth after the first round" + where, "grew",
        heapAfter - heapBefore, 2, "MB", "<", 1, note });
    return 0;
}
