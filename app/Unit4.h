#pragma once

#include "controls/frame.h"
#include "ui_Unit4.h"

/// The frame under an item of the sale screen's accordion: an area painted wholly with the
/// horizontal progress bar's section.
class TFrame4 : public Controls::Frame
{
    Q_OBJECT
public:
    explicit TFrame4(QWidget *parent = nullptr);
    ~TFrame4() override;
    Q_DISABLE_COPY(TFrame4)

    Ui::TFrame4 ui;
};
