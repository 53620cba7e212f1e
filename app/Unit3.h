#pragma once

#include "controls/frame.h"
#include "ui_Unit3.h"

/// The frame under an item of the sale screen's accordion: the product photograph in a scroll box.
class TFrame3 : public Controls::Frame
{
    Q_OBJECT
public:
    explicit TFrame3(QWidget *parent = nullptr);
    ~TFrame3() override;
    Q_DISABLE_COPY(TFrame3)

    Ui::TFrame3 ui;
};
