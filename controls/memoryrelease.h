#pragma once

namespace Controls {

/// Once the event loop is free again, gives the pages of memory freed by then back to the
/// system. A desk runs all day: the megabytes a fade's pictures took must not stay resident
/// where the allocator happened to leave them.
void releaseFreedMemorySoon();

} // namespace Controls
