// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/Placements.h"
#include "widgetui/ScreenFit.h"
#include "widgetui/WidgetPositions.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace zentaro::widgetui {
namespace {

// Follows a stored widget position from the key of its placement to the point where the window
// lands. Keys number each kind of placement by itself, a file maps a key to a screen name and an
// offset, and the screen fit functions turn such an offset into a desktop point and back. Because
// the keys are numbered, removing a placement has to renumber the stored positions after it. The
// file tests work in a temporary folder; the fit tests are plain arithmetic on made-up screens.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

TEST(PlacementKeys, CountEachKindOnItsOwn) {
    EXPECT_EQ(placementKeys({}), std::vector<std::string>{});
    // The number counts placements of the same kind, not the index in the list: the large one at
    // index 2 is "large 2" because a single large one comes before it.
    EXPECT_EQ(placementKeys({Placeable::large, Placeable::small, Placeable::large, Placeable::controls}),
              (std::vector<std::string>{"large 1", "small 1", "large 2", "controls 1"}));
}

class WidgetPositionsTest : public ::testing::Test {
protected:
    // Declared before positions_, which takes its path from this folder: members are initialised
    // in the order of their declaration and destroyed in reverse.
    zentaro::testing::TemporaryFolder folder_;
    WidgetPositions positions_{WidgetPositions::fileIn(folder_.path())};
};

TEST(WindowPositionsKnown, OnlyWhereTheProgramPlacesItsWindows) {
    const struct {
        const char* platform;
        bool known;
    } cases[] = {
        {"xcb", true},      {"offscreen", true},    {"windows", true},
        {"wayland", false}, {"wayland-egl", false}, {"wayland-xcomposite-egl", false},
    };
    // The longer wayland names must be unknown too, so comparing with "wayland" alone would not be
    // enough.
    for (const auto& example : cases)
        EXPECT_EQ(windowPositionsKnownOn(example.platform), example.known) << example.platform;
}

TEST_F(WidgetPositionsTest, StoresReadsBackAndForgets) {
    EXPECT_TRUE(positions_.read().empty());
    ASSERT_TRUE(positions_.store("large 1", {"HDMI-1", 40, -12}));
    ASSERT_TRUE(positions_.store("controls 1", {"", 0, 0}));
    // A second store under the same key replaces the whole entry, screen name included.
    ASSERT_TRUE(positions_.store("large 1", {"eDP-1", 1200, 30}));
    // Another process reading the same folder.
    const WidgetPositions elsewhere(WidgetPositions::fileIn(folder_.path()));
    EXPECT_EQ(elsewhere.positionOf("large 1"), (ScreenPosition{"eDP-1", 1200, 30}));
    EXPECT_EQ(elsewhere.positionOf("controls 1"), (ScreenPosition{"", 0, 0}));
    EXPECT_EQ(elsewhere.positionOf("small 1"), std::nullopt);
    ASSERT_TRUE(positions_.forget("large 1"));
    // This object has already read the old value, so it passes only if each query reads the file
    // anew.
    EXPECT_EQ(elsewhere.positionOf("large 1"), std::nullopt);
    EXPECT_EQ(elsewhere.read().size(), 1u);
}

TEST_F(WidgetPositionsTest, AScreenNameCannotBreakTheFileAndBadLinesAreSkipped) {
    // Tabs separate the fields and newlines the entries, so a name containing either would split
    // its line. Both are expected back as spaces.
    ASSERT_TRUE(positions_.store("small 1", {"odd\tname\nhere", 5, 6}));
    EXPECT_EQ(positions_.positionOf("small 1"), (ScreenPosition{"odd name here", 5, 6}));

    // Opened for appending, so the entry stored above stays. Two of these lines are well formed,
    // which together with "small 1" makes the three entries expected below.
    std::ofstream(WidgetPositions::fileIn(folder_.path()), std::ios::app)
        << "large 1\tHDMI-1\t10\n"              // a field short
        << "large 2\tHDMI-1\tten\t20\n"         // not a number
        << "large 3\tHDMI-1\t99999999999\t1\n"  // out of range
        << "\tHDMI-1\t1\t2\n"                   // no key
        << "large 4\tHDMI-1\t7\t8\n"
        << "large 5\tHDMI-1\t2147483647\t-2147483648\n";  // the limits themselves
    const auto read = positions_.read();
    EXPECT_EQ(read.size(), 3u);
    EXPECT_EQ(read.at("large 4"), (ScreenPosition{"HDMI-1", 7, 8}));
    EXPECT_EQ(read.at("large 5"), (ScreenPosition{"HDMI-1", intMax, intMin}));
}

TEST_F(WidgetPositionsTest, RemovingAPlacementMovesTheLaterPositionsOfItsKindAlong) {
    platform::WidgetCenter center(folder_.path());
    Placements placements(center, Placements::controlsFileIn(folder_.path()));
    // Places large, small, large, large; controls follow below. Index 2 is therefore the second
    // large one, with the key "large 2".
    for (const Placeable placeable : {Placeable::large, Placeable::small, Placeable::large, Placeable::large}) {
        ASSERT_TRUE(placements.place(placeable));
    }
    ASSERT_TRUE(placements.place(Placeable::controls));
    // A second way to the same stored positions: what placements changes below must be visible
    // through it.
    WidgetPositions stored = placements.positions();
    for (const auto& [key, x] : std::vector<std::pair<std::string, int>>{
             {"large 1", 100}, {"small 1", 200}, {"large 2", 300}, {"large 3", 400}, {"controls 1", 500}}) {
        ASSERT_TRUE(stored.store(key, {"S", x, 0}));
    }

    // The second large one, from its own menu: the third becomes the second, with its place.
    EXPECT_EQ(placements.removeAt(2, Placeable::small), Placements::Removal::notPlaced);
    // The call before this one names the wrong kind for index 2 and must remove nothing. Here the
    // kind matches the entry, so it goes.
    EXPECT_EQ(placements.removeAt(2, Placeable::large), Placements::Removal::removed);
    EXPECT_EQ(placements.list(),
              (std::vector<Placeable>{Placeable::large, Placeable::small, Placeable::large, Placeable::controls}));
    // Gives -1 where nothing is stored, which cannot be mistaken for a position because the x
    // values stored above are all positive.
    auto xOf = [&](const std::string& key) { return stored.positionOf(key) ? stored.positionOf(key)->x : -1; };
    EXPECT_EQ(xOf("large 1"), 100);
    // The 400 was stored as "large 3". It moves down one key and replaces the 300 of the removed
    // widget, leaving "large 3" without an entry; the other kinds keep theirs.
    EXPECT_EQ(xOf("large 2"), 400);
    EXPECT_EQ(xOf("large 3"), -1);
    EXPECT_EQ(xOf("small 1"), 200);

    // Removing by kind takes the latest, and its place.
    EXPECT_EQ(placements.remove(Placeable::large), Placements::Removal::removed);
    // The list was large, small, large, controls. The later large one went, so the first keeps its
    // key and nothing has to shift.
    EXPECT_EQ(xOf("large 1"), 100);
    EXPECT_EQ(xOf("large 2"), -1);
    // With large and small left in front, the controls are now at index 2.
    EXPECT_EQ(placements.removeAt(2, Placeable::controls), Placements::Removal::removed);
    EXPECT_EQ(xOf("controls 1"), -1);
    EXPECT_EQ(placements.removeAt(7, Placeable::large), Placements::Removal::notPlaced);
}

// Two screens side by side, the primary first; panels take the top 30 pixels of the primary one.
const std::vector<ScreenArea> twoScreens{
    {"eDP-1", {0, 0, 1920, 1080}, {0, 30, 1920, 1050}},
    {"HDMI-1", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}},
};

TEST(ScreenFit, RestoresOnItsScreenOrBringsItBack) {
    struct Row {
        const char* what;
        ScreenPosition stored;
        std::vector<ScreenArea> screens;
        Point topLeft;
    };
    const std::vector<ScreenArea> primaryOnly{twoScreens.front()};
    const std::vector<ScreenArea> movedRight{{"eDP-1", {0, 0, 1920, 1080}, {0, 30, 1920, 1050}},
                                             {"HDMI-1", {1920, 200, 1280, 1024}, {1920, 200, 1280, 1024}}};
    // The expected point is the stored offset plus the origin of the screen's first rectangle: 100
    // on HDMI-1 is 1920 + 100 = 2020. A window that would hardly show is moved flush into the
    // second rectangle, which leaves out the panels: 1920 - 364 = 1556 across, and 30 + 1050 - 382
    // = 698 down on eDP-1 or 1024 - 382 = 642 on HDMI-1.
    const Row rows[] = {
        {"on the primary screen", {"eDP-1", 100, 200}, twoScreens, {100, 200}},
        {"on the second screen", {"HDMI-1", 100, 200}, twoScreens, {2020, 200}},
        {"follows its screen when that moves", {"HDMI-1", 100, 200}, movedRight, {2020, 400}},
        {"its screen is gone: same place on the primary", {"HDMI-1", 100, 200}, primaryOnly, {100, 200}},
        {"an unknown screen: the primary", {"DP-3", 10, 40}, twoScreens, {10, 40}},
        {"half off the edge stays", {"eDP-1", 1750, 900}, twoScreens, {1750, 900}},
        {"all but 20 pixels past the edge: back in", {"eDP-1", 1900, 100}, primaryOnly, {1556, 100}},
        {"far below: up onto the nearest", {"eDP-1", 300, 5000}, twoScreens, {300, 698}},
        {"above the top: below the panels", {"eDP-1", 300, -500}, twoScreens, {300, 30}},
        {"in the gap below the second screen", {"HDMI-1", 600, 1100}, twoScreens, {2520, 642}},
        {"left of everything", {"eDP-1", -2000, 10}, twoScreens, {0, 30}},
        {"at the int limit: onto the nearest", {"HDMI-1", intMax, intMax}, twoScreens, {2836, 642}},
        {"at the int limit, no screen of its own", {"DP-3", intMax, intMax}, primaryOnly, {1556, 698}},
        {"at the int floor", {"HDMI-1", intMin, intMin}, twoScreens, {0, 30}},
        {"at the int limit across", {"eDP-1", intMax, intMin}, twoScreens, {2836, 0}},
    };
    for (const Row& row : rows) {
        // The window is 364 by 382 in each row. For the rows at the int limits the offset and the
        // screen origin must be added in a type wider than int, as 1920 + intMax would overflow
        // before the point can be moved back in.
        EXPECT_EQ(restoredTopLeft(row.stored, 364, 382, row.screens), row.topLeft) << row.what;
    }
    EXPECT_EQ(restoredTopLeft({"eDP-1", 5, 6}, 364, 382, {}), (Point{5, 6})) << "no screens: as stored";
}

TEST(ScreenFit, StoresThePlaceOnTheScreenThatHoldsMostOfIt) {
    struct Row {
        Point topLeft;
        ScreenPosition stored;
    };
    // The offset counts from the chosen screen and may be negative: a left edge at 1800 is 1800 -
    // 1920 = -120 on HDMI-1. At 1700 the first screen still holds 220 pixels of the width against
    // 144, so the window belongs to eDP-1.
    const Row rows[] = {
        {{100, 200}, {"eDP-1", 100, 200}},  {{2020, 200}, {"HDMI-1", 100, 200}},
        {{1800, 10}, {"HDMI-1", -120, 10}},  // 244 of 364 pixels on the second screen
        {{1700, 10}, {"eDP-1", 1700, 10}},  {{5000, 5000}, {"HDMI-1", 3080, 5000}},  // off every screen: the nearest
    };
    for (const Row& row : rows) {
        EXPECT_EQ(screenPositionOf(row.topLeft, 364, 382, twoScreens), row.stored)
            << row.topLeft.x << "," << row.topLeft.y;
        // What is stored comes back where it was, as long as it is reachable.
        const Point back = restoredTopLeft(row.stored, 364, 382, twoScreens);
        // Leaves out the row at 5000, which lies on no screen: restoring pulls it in, so it cannot
        // come back unchanged. The windows across the edge between the screens must.
        if (row.topLeft.x < 4000) {
            EXPECT_EQ(back, row.topLeft);
        }
    }
}

}  // namespace
}  // namespace zentaro::widgetui
