// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zentaro::platform {

// The operating-system version the surfaces branch on. Linux has no such number for our purposes, so it is
// 18 unless VOBREL_SYSTEM_VERSION names another whole number; both branches stay reachable that way.
struct SystemInfo {
    static constexpr int defaultMajorVersion = 18;
    static int majorVersion();
};

}  // namespace zentaro::platform
