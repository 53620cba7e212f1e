#pragma once

#include <QString>

namespace Skin {
struct SectionDemands;
}

namespace Style {

class SkinManager;

/// Activates the skin file at `path` in `manager`, checked against `demands`. Writes one line to
/// standard error, naming the file: when it is refused, its first fault and `refused` (what is
/// shown instead); when it leaves parts undrawn, the first of those faults. True when active.
bool activateSkinFile(SkinManager *manager, const QString &path,
    const Skin::SectionDemands &demands, const char *refused);

} // namespace Style
