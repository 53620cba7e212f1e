#include "firstframereport.h"

#include "app/Unit1.h"
#include "app/environment.h"
#include "app/startup.h"

#include <QApplication>

// tamo's own layouts and handlers with no skin, in Qt's Fusion style: what skinning costs.
int main(int argc, char *argv[])
{
    App::prepareEnvironment();
    App::prepareApplication();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TfrmStart frmStart(nullptr, TfrmStart::Look::Unskinned);
    reportFirstFrame(&frmStart);
    frmStart.show();
    return application.exec();
}
