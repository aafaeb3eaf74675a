// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetLayoutTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>

namespace zentaro::widgetui {
namespace {

// Checks the layout tables against fixed expectations: the small widget's measures for each
// background flag and rendering mode, the gradient rule of the large one, and the mode names in
// both directions. The small rows run as a parameterised suite, so each is a test of its own and a
// failure points at one row. The other tests stand alone and share no state.
struct SmallRow {
    bool showWidgetBackground;
    RenderingMode mode;
    SmallLayout expected;
};

class SmallLayoutTable : public ::testing::TestWithParam<SmallRow> {};

TEST_P(SmallLayoutTable, GivesTheMeasuresOfItsRow) {
    const SmallRow& row = GetParam();
    EXPECT_EQ(smallLayout(row.showWidgetBackground, row.mode), row.expected);
}

// Both background flags times the three modes. With the background shown the modes differ only in
// the boolean, true for fullColor alone; without it fullColor also has numbers of its own, 4.5 and
// 10 against 6 and 13.
INSTANTIATE_TEST_SUITE_P(EveryHostState, SmallLayoutTable,
                         ::testing::Values(SmallRow{true, RenderingMode::fullColor, {3.5, 12, 5, true, -5, -7}},
                                           SmallRow{true, RenderingMode::accented, {3.5, 12, 5, false, -5, -7}},
                                           SmallRow{true, RenderingMode::vibrant, {3.5, 12, 5, false, -5, -7}},
                                           SmallRow{false, RenderingMode::fullColor, {4.5, 10, 5, true, 10, 10}},
                                           SmallRow{false, RenderingMode::accented, {6, 13, 5, false, 0, -2}},
                                           SmallRow{false, RenderingMode::vibrant, {6, 13, 5, false, 0, -2}}));

TEST(LargeLayout, LosesTheGradientInEveryTintedMode) {
    EXPECT_TRUE(largeEqualsShowsGradient(RenderingMode::fullColor));
    EXPECT_FALSE(largeEqualsShowsGradient(RenderingMode::accented));
    EXPECT_FALSE(largeEqualsShowsGradient(RenderingMode::vibrant));
}

// The names are what the command line takes and the host stores: each reads back as its mode, and nothing
// else reads as a mode, not even another spelling.
TEST(RenderingModeNames, ReadBackAsTheirModeAndNothingElseDoes) {
    const std::pair<RenderingMode, std::string_view> modes[] = {
        {RenderingMode::fullColor, "fullColor"}, {RenderingMode::accented, "accented"}, {RenderingMode::vibrant, "vibrant"}};
    for (const auto& [mode, name] : modes) {
        EXPECT_EQ(renderingModeName(mode), name);
        EXPECT_EQ(renderingModeNamed(name), mode);
    }
    // A lookup that ignored case or trimmed white space would accept some of these and fail here.
    for (const std::string_view other : {"", "FullColor", "full colour", "sepia", "vibrant\n"}) {
        EXPECT_EQ(renderingModeNamed(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace zentaro::widgetui
