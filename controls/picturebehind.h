#pragma once

#include <QImage>

class QWidget;

namespace Controls {

/// What lies behind `widget` as the skin draws it: the window's picture and, over it, the
/// sections of the widget's ancestors, at the widget's size. For a control that keeps a picture
/// of itself (the bottom tabs copy from it); null when no skin is active.
QImage pictureBehind(const QWidget *widget);

} // namespace Controls
