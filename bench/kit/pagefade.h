#pragma once

namespace Bench {

class BenchWindow;
struct Screen;

/// What a screen change showed, in milliseconds from the click.
struct PageFade
{
    double firstFrameMs = -1; ///< the first frame of the fade
    double finalFrameMs = -1; ///< the first frame with the cover gone: the new screen itself
    int frames = 0; ///< frames presented from the click to the final one, both included
    /// False when the fade did not end within two seconds or the screen did not change.
    bool complete = false;
};

/// Rests the pointer on `screen`'s button, clicks it and follows the fade to its final frame.
PageFade timePageFade(BenchWindow &window, const Screen &screen);

} // namespace Bench
