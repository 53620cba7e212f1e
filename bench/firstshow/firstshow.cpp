// Times each change of screen from the toolbar click to the fade's first frame: the first time
// the screen is chosen in a fresh window (which draws its controls for the first time) and a
// later time. A first frame later than one display frame after the click misses the fade's
// start: the user sees the old screen held, then the fade already under way.
#include "bench/kit/benchapplication.h"
#include "bench/kit/benchwindow.h"
#include "bench/kit/pagefade.h"
#include "bench/kit/report.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Bench;

namespace {

void printFirstFrames(const std::string &what, const std::vector<double> &firstFrames)
{
    const double period = BenchApplication::framePeriodMs();
    print({ what + BenchApplication::onPlatform(), "median", median(firstFrames), 1, "ms",
        "<=", period,
        "worst " + wholeMs(highest(firstFrames)) + " of " + std::to_string(firstFrames.size()) });
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    for (size_t target = 0; target < 4; ++target) {
        std::vector<double> first, later;
        std::string name;
        for (int run = 0; run < runs; ++run) {
            BenchWindow window;
            if (!window.isShown()) {
                std::fprintf(stderr, "the window showed no first frame\n");
                return 1;
            }
            const std::vector<Screen> screens = window.screens();
            name = screens.at(target).name;
            const PageFade firstFade = timePageFade(window, screens.at(target));
            window.changeScreen(screens.at((target + 1) % screens.size()));
            const PageFade laterFade = timePageFade(window, screens.at(target));
            if (!firstFade.complete || !laterFade.complete) {
                std::fprintf(stderr, "the change to %s did not end, or showed another screen\n",
                    name.c_str());
                return 1;
            }
            first.push_back(firstFade.firstFrameMs);
            later.push_back(laterFade.firstFrameMs);
        }
        const bool atStart = name == "inventory";
        printFirstFrames(name + ", first show, click to first fade frame"
                + (atStart ? " (the screen shown at start)" : ""),
            first);
        printFirstFrames(name + ", later show, click to first fade frame", later);
    }
    return 0;
}
