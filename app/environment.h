#pragma once

namespace App {

/// Settles the process environment before any thread starts (changing it later would race with
/// readers): a private runtime folder when the session gives none, so Qt need not make one and
/// warn, and a session bus that cannot hold start-up up. With no bus, or one that does not
/// answer, the bus address is pointed at nothing, so the accessibility bridge gives up at once
/// instead of launching a bus of its own or waiting for an answer.
void prepareEnvironment();

} // namespace App
