/*
 * Starts the program. The command line is read under a short-lived core application object, so
 * help, version and usage errors print and end the process before a display is looked for. Then
 * the environment and pixel-ratio policy are settled, font and skin warm-up start, and the GUI
 * application and start window are built. When asked, a skin watcher is attached to the window's
 * skin manager.
 */
#include "app/Unit1.h"
#include "app/commandline.h"
#include "app/environment.h"
#include "app/skinwatcher.h"
#include "app/startup.h"
#include "app/startupwarmup.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    App::RunOptions options;
    {
        // The command line is read before any display is needed, so --help works without one.
        QCoreApplication parsing(argc, argv);
        // The name and version must be set before parsing, because --version prints them.
        App::nameApplication();
        const App::CommandLine commandLine = App::parseCommandLine(QCoreApplication::arguments());
        std::fputs(qPrintable(commandLine.output), stdout);
        std::fputs(qPrintable(commandLine.error), stderr);
        if (!commandLine.run)
            return commandLine.exitCode;
        options = *commandLine.run;
    }
    if (const QString missing = App::missingDisplay(); !missing.isEmpty()) {
        std::fprintf(stderr, "tamo: %s\n", qPrintable(missing));
        return 1;
    }
    // The environment is settled here, before the warm-up below starts its font thread, so no
    // thread reads it while it changes.
    App::prepareEnvironment();
    // This policy only takes effect if it is set before the QApplication exists.
    App::prepareApplication();
    App::StartupWarmUp warmUp;
    // With a skin file given, the internal skin may never be used, so it is not preloaded.
    if (options.skinFile.isEmpty())
        warmUp.preloadInternalSkin();
    QApplication application(argc, argv);
    App::nameApplication();
    // The desktop finds the program's icon and entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tamo.Tamo"));
    // The window's widgets use fonts, so the fontconfig start-up thread must finish first.
    warmUp.waitForFonts();
    TfrmStart frmStart(nullptr, TfrmStart::Look::Skinned, options.skinFile);
    // Declared after the window, the watcher is destroyed before it, while the skin manager it
    // holds is still alive.
    std::unique_ptr<App::SkinWatcher> watcher;
    if (options.watch)
        watcher = std::make_unique<App::SkinWatcher>(frmStart.ui.sSkinManager1, options.skinFile);
    frmStart.show();
    return application.exec();
}
