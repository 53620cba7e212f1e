#pragma once

#include "titlebarlayout.h"

#include <QColor>
#include <QImage>

#include <array>

namespace Controls {

/// Pictures of a title-bar button drawn without the skin, in its normal, hot and active states:
/// a line glyph in `glyph`'s colour, on a faint plate of it when hot or pressed. The window keeps
/// a minimise and a close button this way when its skin has no usable picture for them.
std::array<QImage, 3> plainTitleButton(TitleBarLayout::Button button, const QColor &glyph);

} // namespace Controls
