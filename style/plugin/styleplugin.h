#pragma once

#include <QStylePlugin>

namespace Style {

/// The style "tamo" for any Qt 6 Widgets program (`-style tamo`): a SkinStyle over a skin
/// manager of its own, wearing the packed skin file that TAMO_SKIN names, else the internal skin.
class StylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "tamo.json")

public:
    explicit StylePlugin(QObject *parent = nullptr);
    ~StylePlugin() override;
    Q_DISABLE_COPY(StylePlugin)

    /// A new style for the key "tamo" (any case); nullptr for any other key.
    QStyle *create(const QString &key) override;
};

} // namespace Style
