#include "app/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace App {

void prepareApplication()
{
    // Every position and size stays in 96-dpi pixels; the window is drawn at the screen's device
    // pixel ratio (or QT_SCALE_FACTOR's), so it is as large as the desktop makes every window
    // and its text is sharp. A fractional ratio is taken as the desktop gives it, not rounded to
    // a whole one that would draw the window a third larger or smaller than its neighbours.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tamo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMO_VERSION));
}

} // namespace App
