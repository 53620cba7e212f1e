#pragma once

#include <thread>

namespace App {

/// Start-up work that runs on the second core while the main thread creates the application
/// and builds the window: fontconfig's set-up, which the first text drawn would otherwise wait
/// for, and, when asked, the unpacking of the internal skin. Create it first thing in main(),
/// right after prepareEnvironment() and prepareApplication(): its threads read the environment
/// (fontconfig does, all through its set-up), and changing it while they run can crash them.
class StartupWarmUp
{
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp &) = delete;
    StartupWarmUp &operator=(const StartupWarmUp &) = delete;

    /// Starts unpacking the internal skin, for a window that will start with it: not one given a
    /// skin file, which unpacks the internal skin only if the file is refused.
    void preloadInternalSkin();

    /// Waits until fontconfig is set up. Call it before the window is built: a first font
    /// asked for while the set-up still runs would set fontconfig up a second time, in parallel.
    void waitForFonts();

private:
    std::thread m_fonts;
};

} // namespace App
