#pragma once

#include "style/internalskin.h"

#include <QList>

namespace App {

/// The skins the program carries: "Korvanel (internal)" alone.
QList<Style::InternalSkin> internalSkins();

} // namespace App
