// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/TodayController.h"

#include <gtest/gtest.h>

namespace zentaro::intents {
namespace {

using Mode = TodayViewController::DisplayMode;
using Size = TodayViewController::Size;

// Checks the sizes, the error line and the reload callback of TodayViewController. Sizes and error
// line are reached through the class itself; only the last test builds a controller, around a
// callback that counts. Compact mode takes the size it is offered, while expanded mode keeps the
// width and is 345 high even when 600 is available.
TEST(TodayControllerTest, SizesFollowTheMode) {
    EXPECT_EQ(TodayViewController::preferredContentSize(Mode::compact, {398, 110}), (Size{398, 110}));
    EXPECT_EQ(TodayViewController::preferredContentSize(Mode::expanded, {398, 600}), (Size{398, 345}));
    EXPECT_EQ(TodayViewController::largestAvailableDisplayMode, Mode::expanded);
    EXPECT_EQ(TodayViewController::hostedHeight, 330);
    EXPECT_EQ(TodayViewController::horizontalInset, 10);
}

// The match is exact: "error" in lower case gives an empty line, just as a number does.
TEST(TodayControllerTest, TopLineShowsOnlyAnError) {
    EXPECT_EQ(TodayViewController::topLine("Error"), "Error");
    for (const char* other : {"0", "1,234", "NaN", "error", ""}) EXPECT_EQ(TodayViewController::topLine(other), "");
}

TEST(TodayControllerTest, EveryDisappearanceReloadsTheWidgetsOnce) {
    int reloads = 0;
    const TodayViewController controller([&] { ++reloads; });
    controller.viewWillDisappear();
    EXPECT_EQ(reloads, 1);
    // A second disappearance counts again, with no appearance in between.
    controller.viewWillDisappear();
    EXPECT_EQ(reloads, 2);
}

}  // namespace
}  // namespace zentaro::intents
