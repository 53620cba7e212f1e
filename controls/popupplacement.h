#pragma once

#include <QRect>

namespace Controls {

/// Where a pop-up of `size` opens for a control at `anchor` (screen coordinates) on a screen
/// whose free area is `screen`: under the control with their left edges together; above it when
/// it would leave the screen below and fits above; else on the side with more room. It is always
/// kept inside the screen.
QRect popupGeometry(const QRect &anchor, const QSize &size, const QRect &screen);

} // namespace Controls
