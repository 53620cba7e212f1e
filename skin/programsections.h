#pragma once

#include "skinverifier.h"

namespace Skin {

/// The sections tamo's layouts and code name. Without a required one the window cannot be
/// dressed; without an optional one (the bottom tabs' pictures, the menus' icon line) that part
/// is left undrawn; without a caption button's or an indicator's picture a plain one is drawn.
const SectionDemands &programSections();

} // namespace Skin
