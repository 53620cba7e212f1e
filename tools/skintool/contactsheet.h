#pragma once

#include "skin/result.h"

#include <QImage>

namespace Skin {
class SkinData;
}

/// A grey checkerboard, the ground that shows transparency in renders.
QImage checkerboard(QSize size);

/// Renders one section in `state` at `size` over a checkerboard; an error tells what the painter
/// could not draw.
Skin::Result<QImage> renderSection(const Skin::SkinData &skin, int index, int state, QSize size);

/// A named picture of every section in every state, or an error listing what could not be drawn.
/// Needs a QGuiApplication for text.
Skin::Result<QImage> contactSheet(const Skin::SkinData &skin);
