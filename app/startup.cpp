#include "app/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace App {

void prepareApplication()
{
    // Every position and size stays in 96-dpi pixels; the window is drawn at the screen's device
    // pixel ratio (or QT_SCALE_FACTOR's), so it is as large as the desktop makes every window
    // and its text is sharp. A fractional ratio is taken as the desktop gives it, not rounded to
    // a whole one that would draw the window a third larger or smaller than its neighbours.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifdef __GLIBC__
    // A desk runs all day: the pictures a fade takes (megabytes each) go back to the system when
    // freed, instead of glibc raising its threshold after the first and keeping their pages.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tamo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMO_VERSION));
}

} // namespace App
