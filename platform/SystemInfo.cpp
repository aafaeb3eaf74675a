// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInfo.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace zentaro::platform {

int SystemInfo::majorVersion() {
    const char* text = std::getenv("VOBREL_SYSTEM_VERSION");
    if (!text || !*text) return defaultMajorVersion;
    int version = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, version);
    // A value that is not a whole non-negative number is ignored rather than half-read.
    if (error != std::errc() || stop != end || version < 0) return defaultMajorVersion;
    return version;
}

}  // namespace zentaro::platform
