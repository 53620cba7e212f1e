#pragma once

namespace App {

/// What must be settled before the application object exists: how the screen's device pixel
/// ratio is taken.
void prepareApplication();

/// Gives the application object the program's name and version.
void nameApplication();

} // namespace App
