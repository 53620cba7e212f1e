#pragma once

#include "controls/frame.h"
#include "ui_Unit2.h"

/// The frame under an item of the sale screen's accordion: an empty area through which the
/// accordion's background shows.
class TFrame2 : public Controls::Frame
{
    Q_OBJECT
public:
    explicit TFrame2(QWidget *parent = nullptr);
    ~TFrame2() override;
    Q_DISABLE_COPY(TFrame2)

    Ui::TFrame2 ui;
};
