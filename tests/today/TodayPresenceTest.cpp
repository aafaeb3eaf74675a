// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayPresence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zentaro::widgetui::TodayPresence;

// One step: the window's new state, or a key press ("key"); and whether the panel just disappeared.
struct Step {
    std::string event;  // "shown", "active", "inactive", "minimised", "restored", "hidden", "key"
    // Not compared for a "key" step, which never calls `update`.
    bool disappears;
};

struct PresenceRow {
    const char* what;
    std::vector<Step> steps;
};

class Presence : public ::testing::TestWithParam<PresenceRow> {};

// Replays a row's steps against one `TodayPresence`, carrying the window state from step to step,
// so each expectation depends on all the steps before it.
TEST_P(Presence, DisappearsOncePerAppearance) {
    TodayPresence presence;
    TodayPresence::WindowState state;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // A key press goes to the presence without a new window state; the index still advances so
        // that failure messages name the right step.
        if (step.event == "key") {
            presence.keyPressed();
            ++index;
            continue;
        }
        // "shown", "minimised" and "hidden" replace the whole state and so clear `active`, while
        // the others change one field. After "minimised", "restored" therefore gives a visible but
        // inactive window.
        if (step.event == "shown") state = {true, false, false};
        if (step.event == "active") state.active = true;
        if (step.event == "inactive") state.active = false;
        if (step.event == "minimised") state = {true, true, false};
        if (step.event == "restored") state.minimised = false;
        if (step.event == "hidden") state = {false, false, false};
        EXPECT_EQ(presence.update(state), step.disappears)
            << GetParam().what << ", step " << index << " (" << step.event << ")";
        ++index;
    }
}

// A disappearance is reported once, then not again until the panel has come back. In the second
// row "inactive" reports it, so "hidden" gives false; in the row with a key after "inactive", the
// key brings the panel back and "hidden" gives true. Being shown without ever becoming active is
// enough for hiding to count, but a key pressed while hidden does not count as a return.
INSTANTIATE_TEST_SUITE_P(
    Rows, Presence,
    ::testing::Values(
        PresenceRow{"hidden without ever being active", {{"shown", false}, {"hidden", true}}},
        PresenceRow{"deactivated, then hidden: one reload",
                    {{"shown", false}, {"active", false}, {"inactive", true}, {"hidden", false}}},
        PresenceRow{"minimised while active, then restored and closed",
                    {{"shown", false}, {"active", false}, {"minimised", true}, {"restored", false}, {"hidden", true}}},
        PresenceRow{"every return counts again",
                    {{"shown", false},
                     {"active", false},
                     {"inactive", true},
                     {"active", false},
                     {"inactive", true},
                     {"hidden", false},
                     {"shown", false},
                     {"hidden", true}}},
        PresenceRow{"a key pressed in an inactive panel brings it back",
                    {{"shown", false}, {"active", false}, {"inactive", true}, {"key", false}, {"hidden", true}}},
        PresenceRow{"a key pressed while hidden changes nothing",
                    {{"shown", false}, {"hidden", true}, {"key", false}, {"hidden", false}}},
        PresenceRow{"never shown: nothing to reload", {{"hidden", false}, {"inactive", false}}}));

}  // namespace
