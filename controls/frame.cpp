#include "frame.h"

namespace Controls {

Frame::Frame(QWidget *parent)
    : SkinnedWidget(parent)
{ }

Frame::~Frame() = default;

} // namespace Controls
