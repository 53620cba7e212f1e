#pragma once

#include <QString>

namespace Style {
class SkinManager;
}

namespace App {

/// What stays on screen when a skin file is refused.
enum class RefusedSkin { InternalSkinIsUsed, LastGoodSkinStays };

/// Activates the skin file at `path` in `manager`, checked against the sections the window
/// names. Writes one line to standard error, naming the file, when it is refused (with its first
/// fault) or when it leaves parts undrawn (with the first of those faults). True when active.
bool loadSkinFile(Style::SkinManager *manager, const QString &path, RefusedSkin refused);

/// Activates the skin a window starts with: the skin file at `path` as loadSkinFile() does, or
/// the internal skin when `path` is empty or the file is refused. Only then is the internal skin
/// attached to `manager`, so a window that does not use it never unpacks it.
void activateStartSkin(Style::SkinManager *manager, const QString &path);

} // namespace App
