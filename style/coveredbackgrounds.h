#pragma once

#include <QRegion>

class QWidget;

namespace Style {

/// Where the styled backgrounds of `widget`'s descendants hold only opaque pixels, in `widget`'s
/// coordinates: whatever `widget` paints there is painted over in the same pass, before it is
/// shown, so `widget` may leave it out. Only bands large enough to be worth leaving out count;
/// empty while no SkinStyle with an active skin draws them.
QRegion coveredByBackgrounds(const QWidget *widget);

} // namespace Style
