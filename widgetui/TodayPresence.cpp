// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayPresence.h"

namespace zentaro::widgetui {

// Compares each window state with the previous one to keep presented_ and report its loss.
// Appearing or becoming active is tested first and wins over a loss in the same step. A loss
// counts only while presented_ is set: a window that turns inactive returns true, and hiding it
// afterwards returns false.
bool TodayPresence::update(WindowState state) {
    const WindowState before = last_;
    last_ = state;
    const bool shownNow = onScreen(state) && !onScreen(before);
    const bool activatedNow = onScreen(state) && state.active && !before.active;
    if (shownNow || activatedNow) {
        presented_ = true;
        return false;
    }
    const bool gone = !onScreen(state) || (before.active && !state.active);
    if (gone && presented_) {
        presented_ = false;
        return true;
    }
    return false;
}

void TodayPresence::keyPressed() {
    // A key cannot bring back a panel whose last known state is hidden or minimised.
    if (onScreen(last_)) presented_ = true;
}

}  // namespace zentaro::widgetui
