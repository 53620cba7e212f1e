#include "app/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace App {

void prepareApplication()
{
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tamo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMO_VERSION));
}

} // namespace App
