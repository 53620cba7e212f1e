#pragma once

namespace App {

/// What must be settled before the application object exists: geometry in device pixels,
/// never scaled for the screen's DPI.
void prepareApplication();

/// Gives the application object the program's name and version.
void nameApplication();

} // namespace App
