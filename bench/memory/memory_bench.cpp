// Three rounds, in one process, of 2,000 screen switches, 500 accordion openings and 500 changes
// of the inventory screen's tabs, by clicks, each animation run to its end on a clock moved one
// display frame at a time; prints how far peak and current memory grew in the second and the
// third round (and the heap in use, which RSS includes along with what the allocator keeps):
// what stays behind a screen change, a frame freed or a tab drawn.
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
#include <vector>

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
    // Whole cycles, so each round ends on the same screen, item and tab as the first left.
    constexpr int cycle = 4;
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1]) / cycle) * cycle : 2000;
    const int others = std::max(1, switches / cycle / cycle) * cycle;
    Style::ManualClock clock;
    Style::AnimationClock::setInstance(&clock);
    BenchWindow window;
    if (!window.isShown()) {
        std::fprintf(stderr, "the window showed no first frame\n");
        return 1;
    }
    Soak soak(window, clock);
    // A round: the whole work once. The first fills the caches and the allocator's pools; the
    // rounds after it must find memory where the first left it.
    struct Reading
    {
        double peak;
        double current;
        double heap;
    };
    const auto workRound = [&] {
        soak.switchScreens(switches);
        soak.openAccordionItems(others);
        soak.changeTabs(others);
        return Reading { peakMegabytes(), currentMegabytes(), heapMegabytes() };
    };
    std::vector<Reading> rounds;
    for (int i = 0; i < 3; ++i)
        rounds.push_back(workRound());
    if (soak.missed() > 0) {
        std::fprintf(stderr, "%d clicks did not change what they should have\n", soak.missed());
        return 1;
    }

    const std::string what = std::to_string(switches) + " screen switches, "
        + std::to_string(others) + " accordion openings and " + std::to_string(others)
        + " tab changes a round";
    const std::string where = BenchApplication::onPlatform();
    const struct
    {
        const char *name;
        double Reading::*value;
    } measures[] = { { "peak", &Reading::peak }, { "current", &Reading::current },
        // Tells a leak from the allocator's keeping freed pages: RSS moves with both.
        { "heap in use", &Reading::heap } };
    for (const auto &measure : measures) {
        for (size_t round = 1; round < rounds.size(); ++round) {
            const double before = rounds[round - 1].*measure.value;
            const double after = rounds[round].*measure.value;
            char note[220];
            std::snprintf(note, sizeof note, "%s; %.1f MB before it, %.1f MB after it",
                what.c_str(), before, after);
            print({ std::string("memory over time, ") + measure.name + " growth in round "
                    + std::to_string(round + 1) + where,
                "grew", after - before, 2, "MB", "<", 1, note });
        }
    }
    return 0;
}
