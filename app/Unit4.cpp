/*
 * Builds the frame from its generated layout and does nothing more.
 */
#include "app/Unit4.h"

TFrame4::TFrame4(QWidget *parent)
    : Controls::Frame(parent)
{
    ui.setupUi(this);
}

TFrame4::~TFrame4() = default;
