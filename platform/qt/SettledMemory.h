// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::platform {

// Once the program has started, hands the heap pages that starting freed back to the system. The widget
// host and the Today panel stay for the whole session, and loading their windows frees memory that the
// allocator would otherwise keep resident for hours. Call before entering the event loop.
void releaseStartupMemoryOnceStarted();

}  // namespace zentaro::platform
