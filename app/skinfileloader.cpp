/*
 * Binds skin file activation to the program's section list and to the fallback that applies when a
 * file is refused. At start-up the internal skin is attached only when there is no file, or the
 * file fails.
 */
#include "app/skinfileloader.h"

#include "app/internalskins.h"

#include "style/skinfileactivation.h"
#include "style/skinmanager.h"

#include "skin/programsections.h"

namespace App {

bool loadSkinFile(Style::SkinManager *manager, const QString &path, RefusedSkin refused)
{
    return Style::activateSkinFile(manager, path, Skin::programSections(),
        refused == RefusedSkin::InternalSkinIsUsed ? "the internal skin is used"
                                                   : "the last good skin stays");
}

void activateStartSkin(Style::SkinManager *manager, const QString &path)
{
    // An empty path skips the file. Otherwise the internal skin is attached only when loadSkinFile
    // returns false.
    if (path.isEmpty() || !loadSkinFile(manager, path, RefusedSkin::InternalSkinIsUsed))
        manager->setInternalSkins(internalSkins());
}

} // namespace App
