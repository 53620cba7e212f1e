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

} // namespace App
