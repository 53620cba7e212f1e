#include "styleplugin.h"

#include "style/skinfileactivation.h"
#include "style/skinmanager.h"
#include "style/skinstyle.h"

#include "skin/korvanel/korvanelskin.h"
#include "skin/skinverifier.h"

#include <memory>

namespace Style {

namespace {

InternalSkin korvanel()
{
    const QByteArrayView data = Skin::korvanelSkin();
    InternalSkin skin;
    skin.name = QString::fromLatin1(Skin::korvanelSkinName);
    // The bytes live in the plugin's image, which Qt keeps loaded while a style it made exists.
    skin.data = QByteArray::fromRawData(data.data(), data.size());
    return skin;
}

} // namespace

StylePlugin::StylePlugin(QObject *parent)
    : QStylePlugin(parent)
{ }

StylePlugin::~StylePlugin() = default;

QStyle *StylePlugin::create(const QString &key)
{
    if (key.compare(QLatin1String("tamo"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto manager = std::make_unique<SkinManager>();
    // Any program may wear any skin: no section is required of it.
    const QString path = qEnvironmentVariable("TAMO_SKIN");
    if (path.isEmpty()
        || !activateSkinFile(
            manager.get(), path, Skin::SectionDemands {}, "the internal skin is used")) {
        manager->setInternalSkins({ korvanel() });
        manager->setSkinName(QString::fromLatin1(Skin::korvanelSkinName));
    }
    auto *style = new SkinStyle(manager.get());
    // The manager lives as long as the style it serves.
    manager.release()->setParent(style);
    return style;
}

} // namespace Style
