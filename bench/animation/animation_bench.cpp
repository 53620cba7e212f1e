// Counts the frames presented during each animation a user sees, from the input that starts it
// to its final frame: the page fade of a screen change, the accordion's opening glide and a
// button's hover fade, which steps through its section's FADINGITERATIONS display frames.
#include "bench/kit/benchapplication.h"
#include "bench/kit/benchwindow.h"
#include "bench/kit/framewatch.h"
#include "bench/kit/pagefade.h"
#include "bench/kit/report.h"

#include "controls/framebar.h"
#include "skin/skindata.h"
#include "style/skinlook.h"
#include "style/skinmanager.h"
#include "style/skinstyle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Bench;

namespace {

struct Animation
{
    int frames = 0;
    double firstFrameMs = -1;
    double finalFrameMs = -1;
};

// Follows `watch` from the input that started an animation until `running` turns false and the
// frame that shows its end is out.
Animation follow(const FrameWatch &watch, const std::function<bool()> &running)
{
    Animation animation;
    BenchApplication::runUntil([&running] { return !running(); }, 2000);
    const double endMs = watch.elapsedMs();
    // The final frame may have gone out with the end itself, or show nothing new.
    BenchApplication::runUntil(
        [&] { return !watch.frames().empty() && watch.frames().back() >= endMs; }, 100);
    if (!watch.frames().empty()) {
        animation.frames = watch.count();
        animation.firstFrameMs = watch.frames().front();
        animation.finalFrameMs = watch.frames().back();
    }
    return animation;
}

bool pageFades(BenchWindow &window, int runs)
{
    std::vector<double> frames, finalFrames;
    const std::vector<Screen> screens = window.screens();
    for (int run = 0; run < runs; ++run) {
        const PageFade fade = timePageFade(window, screens.at(size_t(run) % screens.size()));
        if (!fade.complete)
            return false;
        frames.push_back(fade.frames);
        finalFrames.push_back(fade.finalFrameMs);
    }
    print({ "page fade, frames presented" + BenchApplication::onPlatform(), "median",
        median(frames), 0, "frames", ">=", 6,
        "fewest " + std::to_string(int(lowest(frames))) + " of " + std::to_string(runs) });
    print({ "page fade, click to final frame" + BenchApplication::onPlatform(), "median",
        median(finalFrames), 1, "ms", "<=", 115, "worst " + wholeMs(highest(finalFrames)) });
    return true;
}

bool accordionGlides(BenchWindow &window, int runs)
{
    window.changeScreen(window.screens().front());
    Controls::FrameBar *bar = window.form().ui.sFrameBar1;
    std::vector<double> rates, frames, firstFrames, finalFrames;
    for (int run = 0; run < runs; ++run) {
        // Items 1 and 2 open in turn: the title bars between them glide both ways.
        const int index = run % 2 == 0 ? 1 : 2;
        Controls::TitleItem *clicked = bar->items().at(index);
        window.hover(clicked);
        window.settle();
        FrameWatch watch([bar, clicked](const QWidget *widget) {
            return widget != clicked && (widget == bar || bar->isAncestorOf(widget));
        });
        watch.start();
        window.click(clicked);
        const Animation glide = follow(watch, [bar] { return bar->isAnimating(); });
        if (bar->activeFrameIndex() != index)
            return false;
        frames.push_back(glide.frames);
        firstFrames.push_back(glide.firstFrameMs);
        finalFrames.push_back(glide.finalFrameMs);
        rates.push_back(glide.frames * 100.0 / std::max(glide.finalFrameMs, 1.0));
    }
    print({ "accordion glide, frames per 100 ms" + BenchApplication::onPlatform(), "median",
        median(rates), 1, "", ">=", 6,
        std::to_string(int(median(frames))) + " frames, first " + wholeMs(median(firstFrames))
            + " and final " + wholeMs(median(finalFrames)) + " after the click" });
    return true;
}

bool isFading(const QWidget *control)
{
    const auto *style = qobject_cast<const Style::SkinStyle *>(control->style());
    return style && style->isFading(control);
}

void hoverFades(BenchWindow &window, QWidget *button, const std::string &kind, int runs)
{
    const int iterations
        = Style::SkinLook(window.form().ui.sSkinManager1).fadeSteps(Style::sectionOf(button));
    std::vector<double> frames, finalFrames;
    for (int run = 0; run < runs; ++run) {
        window.hoverNothing();
        window.settle();
        FrameWatch watch([button](const QWidget *widget) { return widget == button; });
        watch.start();
        window.hover(button);
        const Animation fade = follow(watch, [button] { return isFading(button); });
        frames.push_back(fade.frames);
        finalFrames.push_back(fade.finalFrameMs);
    }
    print({ "hover fade of a " + kind + ", frames presented" + BenchApplication::onPlatform(),
        "median", median(frames), 0, "frames", ">=", double(iterations),
        "the section's FADINGITERATIONS; final frame " + wholeMs(median(finalFrames))
            + " after the pointer came" });
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    BenchWindow window;
    if (!window.isShown()) {
        std::fprintf(stderr, "the window showed no first frame\n");
        return 1;
    }
    // Every screen once, so first shows do not weigh on the fades.
    for (const Screen &screen : window.screens())
        window.changeScreen(screen);

    if (!pageFades(window, runs)) {
        std::fprintf(stderr, "a screen change did not end, or showed another screen\n");
        return 1;
    }
    if (!accordionGlides(window, runs)) {
        std::fprintf(stderr, "a click on a title bar did not open its item\n");
        return 1;
    }
    TfrmStart &form = window.form();
    hoverFades(window, form.ui.sSpeedButton2, "SpeedButton", runs);
    window.changeScreen(window.screens().at(1));
    hoverFades(window, form.ui.sButton1, "Button", runs);
    return 0;
}
