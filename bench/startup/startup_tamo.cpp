/*
 * Starts the start form after preparing the environment and the application, preloading the
 * internal skin before QApplication exists and waiting for fonts after it, then reports its first
 * painted frame.
 */
#include "firstframereport.h"

#include "app/Unit1.h"
#include "app/environment.h"
#include "app/startup.h"
#include "app/startupwarmup.h"

#include <QApplication>

// tamo's own start-up, as Project1.cpp does it.
int main(int argc, char *argv[])
{
    App::prepareEnvironment();
    App::prepareApplication();
    App::StartupWarmUp warmUp;
    warmUp.preloadInternalSkin();
    QApplication application(argc, argv);
    warmUp.waitForFonts();
    TfrmStart frmStart;
    reportFirstFrame(&frmStart);
    frmStart.show();
    return application.exec();
}
