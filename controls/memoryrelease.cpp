/*
 * Coalesces calls into one zero-delay timer, which on glibc trims the heap; elsewhere it does
 * nothing.
 */
#include "memoryrelease.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Controls {

void releaseFreedMemorySoon()
{
#ifdef __GLIBC__
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

} // namespace Controls
