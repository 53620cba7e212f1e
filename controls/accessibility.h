#pragma once

namespace Controls {

/// Makes the controls Qt cannot describe known to assistive technology (what each is, its name,
/// state and value, and what it can do). Installed once; the first such control does it.
void installAccessibility();

} // namespace Controls
