#include "app/skinfileloader.h"

#include "app/internalskins.h"

#include "style/skinmanager.h"

#include "skin/programsections.h"

#include <cstdio>

namespace App {

bool loadSkinFile(Style::SkinManager *manager, const QString &path, RefusedSkin refused)
{
    if (!manager->activateFile(path, Skin::programSections())) {
        std::fprintf(stderr, "tamo: %s (%s)\n", qPrintable(manager->lastError()),
            refused == RefusedSkin::InternalSkinIsUsed ? "the internal skin is used"
                                                       : "the last good skin stays");
        return false;
    }
    const QStringList warnings = manager->lastWarnings();
    if (!warnings.isEmpty()) {
        const QString more = warnings.size() == 1
            ? QString()
            : QStringLiteral("; %1 more such fault(s), listed by skintool verify")
                  .arg(QString::number(warnings.size() - 1));
        std::fprintf(stderr, "tamo: %s: %s (left undrawn%s)\n", qPrintable(path),
            qPrintable(warnings.constFirst()), qPrintable(more));
    }
    return true;
}

void activateStartSkin(Style::SkinManager *manager, const QString &path)
{
    if (path.isEmpty() || !loadSkinFile(manager, path, RefusedSkin::InternalSkinIsUsed))
        manager->setInternalSkins(internalSkins());
}

} // namespace App
