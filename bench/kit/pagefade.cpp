/*
 * Times one toolbar click: the pointer rests and the window settles first, so hover fades are not
 * counted. Then a FrameWatch records frames of the host's fading cover and, once the cover is
 * gone, of the host itself.
 */
#include "pagefade.h"

#include "benchapplication.h"
#include "benchwindow.h"
#include "framewatch.h"

#include "controls/animation.h"
#include "controls/animationcover.h"
#include "controls/pagecontrol.h"

namespace Bench {

PageFade timePageFade(BenchWindow &window, const Screen &screen)
{
    Controls::PageControl *host = window.form().ui.sPageControl1;
    window.hover(screen.button);
    window.settle();

    // While the fade runs only its cover paints; once the cover is gone, the screen under it.
    FrameWatch watch([host](const QWidget *widget) {
        if (const auto *cover = qobject_cast<const Controls::AnimationCover *>(widget))
            return cover->control() == host && cover->isFading();
        return (widget == host || host->isAncestorOf(widget)) && !Controls::coverOf(host);
    });
    double finishedMs = -1;
    watch.start();
    window.click(screen.button);
    // Only a click that put up a cover connects finished; with none, finishedMs stays -1 and the
    // wait fails.
    if (Controls::AnimationCover *cover = Controls::coverOf(host)) {
        QObject::connect(cover, &Controls::AnimationCover::finished, &watch,
            [&finishedMs, &watch] { finishedMs = watch.elapsedMs(); });
    }
    PageFade fade;
    const auto finalFrame = [&] {
        // The final frame is the first one at or after finished: frames at 16, 33 and 50 ms with
        // finished at 40 give index 2, so frames is 3.
        for (size_t i = 0; finishedMs >= 0 && i < watch.frames().size(); ++i) {
            if (watch.frames().at(i) >= finishedMs)
                return int(i);
        }
        return -1;
    };
    fade.complete = BenchApplication::runUntil([&] { return finalFrame() >= 0; }, 2000)
        && host->activePageIndex() == screen.page;
    if (fade.complete) {
        const int final = finalFrame();
        fade.firstFrameMs = watch.frames().front();
        fade.finalFrameMs = watch.frames().at(size_t(final));
        fade.frames = final + 1;
    }
    window.settle();
    return fade;
}

} // namespace Bench
