// Times a full-window repaint of each screen, its cache pictures warm, in tamo's skinned window
// and in its unskinned peer: the same layouts and handlers with no skin, drawn by the Fusion
// style. The skin manager a process activates first serves every window of it, so each look is
// timed in a process of its own (this program again, with --look); rounds of the two alternate,
// so a load that comes and goes weighs on both alike.
#include "bench/kit/benchapplication.h"
#include "bench/kit/benchwindow.h"
#include "bench/kit/report.h"

#include <QElapsedTimer>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace Bench;

namespace {

constexpr int rounds = 3;
constexpr size_t screenCount = 4;

// Prints "platform NAME", then per screen "screen INDEX NAME" and "times INDEX MS MS …".
int timeOneLook(int argc, char *argv[], TfrmStart::Look look, int repaints)
{
    BenchApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    BenchWindow window(look);
    if (!window.isShown())
        return 1;
    std::printf("platform %s\n", qPrintable(BenchApplication::platformLabel()));
    const std::vector<Screen> screens = window.screens();
    for (size_t screen = 0; screen < screens.size(); ++screen) {
        window.changeScreen(screens.at(screen));
        // Warm: every cache picture drawn once.
        window.form().repaint();
        window.form().repaint();
        std::printf("screen %zu %s\ntimes %zu", screen, screens.at(screen).name, screen);
        for (int i = 0; i < repaints; ++i) {
            QElapsedTimer clock;
            clock.start();
            window.form().repaint();
            std::printf(" %.4f", double(clock.nsecsElapsed()) / 1e6);
        }
        std::printf("\n");
    }
    return 0;
}

struct Times
{
    std::string platform;
    std::array<std::string, screenCount> names;
    std::array<std::vector<double>, screenCount> repaints;
};

bool runLook(const std::string &self, const char *look, int repaints, Times &times)
{
    const std::string command
        = self + " --look " + look + " " + std::to_string(repaints) + " 2>/dev/null";
    FILE *child = popen(command.c_str(), "r");
    if (!child)
        return false;
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, child)) {
        std::istringstream line(buffer);
        std::string key;
        size_t screen = 0;
        line >> key;
        if (key == "platform") {
            line >> times.platform;
        } else if (key == "screen" && line >> screen && screen < screenCount) {
            line >> std::ws;
            std::getline(line, times.names.at(screen));
        } else if (key == "times" && line >> screen && screen < screenCount) {
            for (double ms = 0; line >> ms;)
                times.repaints.at(screen).push_back(ms);
        }
    }
    return pclose(child) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 3 && std::strcmp(argv[1], "--look") == 0) {
        const bool skinned = std::strcmp(argv[2], "skinned") == 0;
        return timeOneLook(argc, argv,
            skinned ? TfrmStart::Look::Skinned : TfrmStart::Look::Unskinned,
            std::max(1, std::atoi(argv[3])));
    }
    const int repaints = argc > 1 ? std::max(rounds, std::atoi(argv[1])) : 60;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    Times skinned, unskinned;
    for (int round = 0; round < rounds; ++round) {
        if (!runLook(self, "skinned", repaints / rounds, skinned)
            || !runLook(self, "unskinned", repaints / rounds, unskinned)) {
            std::fprintf(stderr, "a window to time did not show or ended in error\n");
            return 1;
        }
    }
    for (size_t screen = 0; screen < screenCount; ++screen) {
        const double skinnedMs = median(skinned.repaints.at(screen));
        const double unskinnedMs = median(unskinned.repaints.at(screen));
        char note[160];
        std::snprintf(note, sizeof note,
            "skinned %.2f ms, unskinned %.2f ms a repaint, median of %zu", skinnedMs, unskinnedMs,
            skinned.repaints.at(screen).size());
        print({ "full-window repaint, " + skinned.names.at(screen)
                + " screen, skinned against unskinned Fusion (" + skinned.platform + ")",
            "ratio", unskinnedMs > 0 ? skinnedMs / unskinnedMs : 0, 2, "", "<=", 0.75, note });
    }
    return 0;
}
