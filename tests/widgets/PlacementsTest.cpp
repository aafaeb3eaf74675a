// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/Placements.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zentaro::widgetui {
namespace {

using platform::PlacedWidget;

// Members are built in the order they are declared: folder_ comes first because both others take
// its path, then center_, which placements_ is given. Moving one ahead of what it uses would read
// an object that is not built yet.
class PlacementsTest : public ::testing::Test {
protected:
    zentaro::testing::TemporaryFolder folder_;
    platform::WidgetCenter center_{folder_.path()};
    Placements placements_{center_, Placements::controlsFileIn(folder_.path())};
};

// A fresh folder holds neither a widget list nor a panel file, and reading it gives an empty
// answer rather than a failure.
TEST_F(PlacementsTest, StartsEmpty) {
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{});
    EXPECT_FALSE(placements_.controlsPlaced());
}

// The list joins two stores: the widgets kept by center_ and the panel kept in a file of its own.
// The panel is placed second here but listed last, after the widgets in their order of placing. A
// second small is a placement of its own, not a duplicate to drop.
TEST_F(PlacementsTest, KeepsWidgetsInTheWidgetCentreAndThePanelApart) {
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::controls));
    ASSERT_TRUE(placements_.place(Placeable::large));
    ASSERT_TRUE(placements_.place(Placeable::small));
    EXPECT_EQ(placements_.list(),
              (std::vector<Placeable>{Placeable::small, Placeable::large, Placeable::small, Placeable::controls}));
    // What the app's widget query sees: widgets only.
    EXPECT_EQ(center_.placedWidgets(),
              (std::vector<PlacedWidget>{{"CWidget", "small"}, {"CWidget", "large"}, {"CWidget", "small"}}));
    // Another process reading the same folder sees the same placements.
    platform::WidgetCenter elsewhere(folder_.path());
    // A second centre and Placements built over the same path have only the folder to read from,
    // so equal lists show that the placements are stored there and not just held in memory.
    EXPECT_EQ(Placements(elsewhere, Placements::controlsFileIn(folder_.path())).list(), placements_.list());
}

// Placing the panel again succeeds and changes nothing, unlike a widget, which is added each time.
// The centre's list stays empty because the panel never goes into it.
TEST_F(PlacementsTest, PlacesThePanelOnce) {
    ASSERT_TRUE(placements_.place(Placeable::controls));
    ASSERT_TRUE(placements_.place(Placeable::controls));
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{Placeable::controls});
    EXPECT_EQ(center_.placedWidgets(), std::vector<PlacedWidget>{});
}

// With small, large, small placed, removing small takes the third entry and leaves small, large.
// Taking the first match instead would leave large, small, and the widgets would change places.
TEST_F(PlacementsTest, RemovesTheLatestOfItsKind) {
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::large));
    ASSERT_TRUE(placements_.place(Placeable::small));
    ASSERT_TRUE(placements_.place(Placeable::controls));
    EXPECT_EQ(placements_.remove(Placeable::small), Placements::Removal::removed);
    EXPECT_EQ(placements_.list(), (std::vector<Placeable>{Placeable::small, Placeable::large, Placeable::controls}));
    EXPECT_EQ(placements_.remove(Placeable::controls), Placements::Removal::removed);
    // Removing what is no longer there answers notPlaced, so a caller can tell it from a removal
    // that took place.
    EXPECT_EQ(placements_.remove(Placeable::controls), Placements::Removal::notPlaced);
    EXPECT_EQ(placements_.remove(Placeable::large), Placements::Removal::removed);
    EXPECT_EQ(placements_.remove(Placeable::large), Placements::Removal::notPlaced);
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{Placeable::small});
}

// An entry counts as a Placeable only when both its kind and its family match: "medium" fails on
// the family, "Other" on the kind. The list skips both, yet a removal has to write them back
// unchanged and in order.
TEST_F(PlacementsTest, LeavesWidgetsItDoesNotKnowInTheList) {
    ASSERT_TRUE(center_.setPlacedWidgets({{"CWidget", "medium"}, {"Other", "small"}, {"CWidget", "small"}}));
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{Placeable::small});
    EXPECT_EQ(placements_.remove(Placeable::small), Placements::Removal::removed);
    EXPECT_EQ(center_.placedWidgets(), (std::vector<PlacedWidget>{{"CWidget", "medium"}, {"Other", "small"}}));
}

TEST_F(PlacementsTest, ReportsAPanelThatCannotBeStored) {
    // A plain file takes the name of the folder the panel's file goes into, so that folder cannot
    // be made and placing has to return false.
    std::ofstream(folder_ / "widgethost") << "a file where the host's folder should be";
    EXPECT_FALSE(placements_.place(Placeable::controls));
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{});
    // The failed placing left nothing behind, so the removal finds no panel and says notPlaced.
    EXPECT_EQ(placements_.remove(Placeable::controls), Placements::Removal::notPlaced);
}

// A link where the panel's file should be, dangling or not, is nobody's placement and is never written
// through: placing the panel is refused and makes no file outside.
TEST_F(PlacementsTest, ALinkInThePanelsPlaceIsRefused) {
    zentaro::testing::TemporaryFolder outside;
    std::ofstream(outside / "victim") << "the user's own\n";
    // No panel has been placed yet, so the folder has to be made here before a link can be put in
    // it.
    std::filesystem::create_directories(placements_.controlsFile().parent_path());
    // The first target does not exist, which makes the link dangling; the second is an existing
    // file. A check that follows links would see nothing in the first case and a panel in the
    // second.
    for (const std::filesystem::path& target : {outside / "made", outside / "victim"}) {
        std::filesystem::create_symlink(target, placements_.controlsFile());
        EXPECT_FALSE(placements_.controlsPlaced()) << target;
        EXPECT_EQ(placements_.list(), std::vector<Placeable>{}) << target;
        EXPECT_FALSE(placements_.place(Placeable::controls)) << target;
        // is_symlink looks at the link itself, so this also shows that the refused placing did not
        // replace it with a file.
        EXPECT_TRUE(std::filesystem::is_symlink(placements_.controlsFile())) << target;
        // This deletes the link and not its target, which frees the path for the next round and
        // for the placing at the end.
        std::filesystem::remove(placements_.controlsFile());
    }
    EXPECT_FALSE(std::filesystem::exists(outside / "made"));
    std::ifstream victim(outside / "victim");
    std::string line;
    std::getline(victim, line);
    EXPECT_EQ(line, "the user's own");
    // With the link gone the same call succeeds, so it was the link that caused the refusals.
    EXPECT_TRUE(placements_.place(Placeable::controls));
    EXPECT_TRUE(placements_.controlsPlaced());
}

struct OfferRow {
    Placeable placeable;
    bool isTablet;
    int systemMajorVersion;
    bool offered;
};

class Offers : public ::testing::TestWithParam<OfferRow> {};

// unavailableReason gives a text only when the placeable is refused, so an empty optional means it
// is offered.
TEST_P(Offers, FollowTheFamiliesAndTheBundle) {
    const OfferRow& row = GetParam();
    EXPECT_EQ(!unavailableReason(row.placeable, row.isTablet, row.systemMajorVersion, ".").has_value(), row.offered);
}

// Small is offered on a phone but not on a tablet, large on both. The panel is refused at version
// 17 and offered at 18 and 19, while small is still offered at 17, so that limit belongs to the
// panel alone.
INSTANTIATE_TEST_SUITE_P(
    Devices, Offers,
    ::testing::Values(OfferRow{Placeable::small, false, 18, true}, OfferRow{Placeable::large, false, 18, true},
                      OfferRow{Placeable::controls, false, 18, true}, OfferRow{Placeable::small, true, 18, false},
                      OfferRow{Placeable::large, true, 18, true}, OfferRow{Placeable::controls, true, 19, true},
                      OfferRow{Placeable::controls, false, 17, false}, OfferRow{Placeable::small, false, 17, true}));

TEST(PlaceableNames, ReadBackWhatTheyWrite) {
    for (const Placeable placeable : {Placeable::small, Placeable::large, Placeable::controls}) {
        EXPECT_EQ(placeableNamed(placeableName(placeable)), placeable);
    }
    // Names are matched with their case, and an unknown one gives nullopt instead of some default
    // placeable.
    EXPECT_EQ(placeableNamed("Small"), std::nullopt);
    EXPECT_EQ(placeableNamed(""), std::nullopt);
}

}  // namespace
}  // namespace zentaro::widgetui
