#pragma once

#include <QImage>

class QWidget;

namespace Controls {

/// What lies behind `widget` as the skin draws it: the window's picture and, over it, the
/// sections of the widget's ancestors, at the widget's size in pixels of `ratio` device pixels
/// each. For a control that keeps a picture of itself (the bottom tabs copy from it, in
/// 96-dpi pixels) and for pictures of the screen; null when no skin is active.
QImage pictureBehind(const QWidget *widget, qreal ratio = 1.0);

} // namespace Controls
