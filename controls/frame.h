#pragma once

#include "skinnedwidget.h"

namespace Controls {

/// A frame: a reusable panel with a layout of its own, shown inside another control (an
/// accordion's item). Its background is the section its FrameAdapter names.
class Frame : public SkinnedWidget
{
    Q_OBJECT

public:
    explicit Frame(QWidget *parent = nullptr);
    ~Frame() override;
    Q_DISABLE_COPY(Frame)
};

} // namespace Controls
