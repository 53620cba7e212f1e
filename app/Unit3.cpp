/*
 * Builds the frame from its generated layout and does nothing more.
 */
#include "app/Unit3.h"

TFrame3::TFrame3(QWidget *parent)
    : Controls::Frame(parent)
{
    ui.setupUi(this);
}

TFrame3::~TFrame3() = default;
