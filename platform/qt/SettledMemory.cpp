// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettledMemory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zentaro::platform {

void releaseStartupMemoryOnceStarted() {
#if defined(__GLIBC__)
    // A second after the loop starts, the first windows are drawn and their loading is over.
    QTimer::singleShot(1000, [] { malloc_trim(0); });
#endif
}

}  // namespace zentaro::platform
