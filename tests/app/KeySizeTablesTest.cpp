// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeySizeTables.h"

#include <gtest/gtest.h>

namespace zentaro::app {
namespace {

// Pins the sizes that phoneKeySizes, tabletLayout and tabletKeySizes compute from plain numbers,
// with no window involved. On a phone the screen height picks one of a few fixed sets of sizes. On
// a tablet the width and height first pick a layout, and that layout, with the heights and two
// flags, then gives the key height.
struct PhoneRow {
    double height;
    KeySizes sizes;
};

class PhoneSizes : public ::testing::TestWithParam<PhoneRow> {};

TEST_P(PhoneSizes, FollowTheScreenHeight) { EXPECT_EQ(phoneKeySizes(GetParam().height), GetParam().sizes); }

// Heights come in pairs around a step: 926 and 925 differ, as do 812 and 811. 844 has a set of its
// own although 852 and 812, on either side of it, share one.
INSTANTIATE_TEST_SUITE_P(Heights, PhoneSizes,
                         ::testing::Values(PhoneRow{1000, {19, 68.5, 20, 33, 50}},
                                           PhoneRow{926, {19, 68.5, 20, 33, 50}},
                                           PhoneRow{925, {14.85, 65, 19, 31, 50}},
                                           PhoneRow{852, {14.85, 65, 19, 31, 50}}, PhoneRow{844, {17, 65, 20, 31, 50}},
                                           PhoneRow{812, {14.85, 65, 19, 31, 50}}, PhoneRow{811, {10, 55, 17, 30, 40}},
                                           PhoneRow{0, {10, 55, 17, 30, 40}}));

struct LayoutRow {
    double width;
    double height;
    TabletLayout layout;
};

// The history widths noted beside the rows fit width - height - 91: 1024x768 leaves 165, 1080x810
// leaves 179 and 1051x800 leaves exactly 160. One pixel less, 1050x800, falls back to portrait
// although it is wider than tall.
TEST(TabletLayouts, SideBySideWhenLandscapeAndWideEnoughForTheHistory) {
    const LayoutRow rows[] = {
        {1024, 1366, TabletLayout::portrait},
        {1000, 1000, TabletLayout::portrait},
        {1366, 1024, TabletLayout::landscapeSideBySide},
        // The smallest tablet screens in landscape leave a history of 165 and 179.
        {1024, 768, TabletLayout::landscapeSideBySide},
        {1080, 810, TabletLayout::landscapeSideBySide},
        // A desktop window, however it shares the screen, by its own size: 160 is just enough history.
        {1200, 800, TabletLayout::landscapeSideBySide},
        {1051, 800, TabletLayout::landscapeSideBySide},
        {1050, 800, TabletLayout::portrait},
        {1100, 1000, TabletLayout::portrait},
    };
    for (const LayoutRow& row : rows) {
        EXPECT_EQ(tabletLayout(row.width, row.height), row.layout) << row.width << "x" << row.height;
    }
}

struct TabletRow {
    TabletLayout layout;
    double availableHeight;
    double screenHeight;
    bool sharesScreen;
    bool screenIsWiderThanTall;
    double buttonHeight;
};

class TabletSizes : public ::testing::TestWithParam<TabletRow> {};

TEST_P(TabletSizes, GiveTheKeyHeight) {
    const TabletRow& row = GetParam();
    const KeySizes sizes =
        tabletKeySizes(row.layout, row.availableHeight, row.screenHeight, row.sharesScreen, row.screenIsWiderThanTall);
    // The height may come from a division, so it is compared with a tolerance; the other four
    // sizes are the same constants in each situation.
    EXPECT_DOUBLE_EQ(sizes.buttonHeight, row.buttonHeight);
    EXPECT_EQ(sizes.buttonCornerRadius, 22);
    EXPECT_EQ(sizes.buttonFontSize, 35);
    EXPECT_EQ(sizes.resultFontSize, 50);
    EXPECT_EQ(sizes.displaySpacing, 25);
}

// Half the available height less 20 is shared by five rows: 1024 gives (512 - 20) / 5 = 98.4. The
// second row has 1000 available on a screen of 1024, so its 96 shows that the available height
// counts. Portrait otherwise takes a fixed 90 or 80, and a shared screen alone does not change
// that. A height of 10 would give -3 and is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Situations, TabletSizes,
    ::testing::Values(TabletRow{TabletLayout::landscapeSideBySide, 1024, 1024, false, true, (1024 * 0.5 - 20) / 5},
                      TabletRow{TabletLayout::portrait, 1000, 1024, true, true, (1000 * 0.5 - 20) / 5},
                      TabletRow{TabletLayout::portrait, 1366, 1366, false, false, 90},
                      TabletRow{TabletLayout::portrait, 1366, 1366, true, false, 90},
                      TabletRow{TabletLayout::portrait, 1180, 1180, false, false, 80},
                      // Sizes computed from the window never go below zero.
                      TabletRow{TabletLayout::landscapeSideBySide, 10, 10, false, true, 0}));

}  // namespace
}  // namespace zentaro::app
