/*
 * Builds the frame from its generated layout and does nothing more.
 */
#include "app/Unit2.h"

TFrame2::TFrame2(QWidget *parent)
    : Controls::Frame(parent)
{
    ui.setupUi(this);
}

TFrame2::~TFrame2() = default;
