#pragma once

namespace Controls {

/// Makes the skinned controls known to assistive technology (what each is, its name and state,
/// what it can do, and a page control's tabs as a tab list). Installed once; the first skinned
/// control does it.
void installAccessibility();

} // namespace Controls
