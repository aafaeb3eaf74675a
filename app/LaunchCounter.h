// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UserDefaults.h"

namespace zentaro::app {

enum class LaunchOutcome {
    notCounted,        // the second launch waits for a placed widget; or the count cannot grow further
    counted,           // nothing more to do
    requestReview,     // the second and the fourth counted launch
    showInstructions,  // the very first launch
};

// Counts one start of the app under "launchCount" (one transaction) and says what the start should show.
// `hasWidgets`: the widget centre listed at least one placed widget.
LaunchOutcome countLaunch(core::UserDefaults& defaults, bool hasWidgets);

}  // namespace zentaro::app
