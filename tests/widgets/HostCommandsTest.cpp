// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/HostCommands.h"
#include "widgetui/HostAutostart.h"

#include "core/Calculator.h"
#include "core/UserDefaultsController.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zentaro::widgethost {
namespace {

using widgetui::Placeable;

// Calls the host's commands directly, without a process, over a store and placement files in a
// temporary folder. Results are read from three sides: the return code, the text in the two
// streams, and what the store or the widget center holds afterwards. The members depend on those
// declared above them, so their order matters.
class HostCommandsTest : public ::testing::Test {
protected:
    // The comma expression registers the standard defaults before the calculator is given the
    // store. Members are initialised in the order of their declaration, so the store is open by
    // then and the provider comes last of the three.
    HostCommandsTest()
        : defaults_(folder_ / "defaults.sqlite"),
          calculator_((core::UserDefaultsController::registerStandardDefaults(defaults_), defaults_), "en_US"),
          provider_(defaults_, calculator_) {}

    // The device left at its defaults can place the small widget, the large one and the controls;
    // tests of refusals pass their own.
    int place(Placeable placeable, DeviceFacts device = {}) {
        return placeWidget(placements_, placeable, device, provider_, out_, err_);
    }

    // Declared first, so it is destroyed last, after the store and the center that work inside it.
    zentaro::testing::TemporaryFolder folder_;
    core::UserDefaults defaults_;
    core::Calculator calculator_;
    intents::Provider provider_;
    platform::WidgetCenter center_{folder_.path()};
    widgetui::Placements placements_{center_, widgetui::Placements::controlsFileIn(folder_.path())};
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(HostCommandsTest, PlacingAWidgetShowsItsPreviewAndMarksTheWidgetLoaded) {
    // A calculation other than the default one, so that "0 = 0" in the output shows the preview
    // does not take it from the store.
    defaults_.set(core::keys::equation, std::string("12+3"));
    EXPECT_FALSE(defaults_.boolean(core::keys::isWidgetLoaded));
    EXPECT_EQ(place(Placeable::small), 0);
    EXPECT_EQ(out_.str(), "preview: 0 = 0\nplaced small\n");
    EXPECT_TRUE(defaults_.boolean(core::keys::isWidgetLoaded));
    EXPECT_EQ(defaults_.string(core::keys::equation), "12+3");  // the preview leaves the calculation alone
    EXPECT_EQ(center_.placedWidgets(), (std::vector<platform::PlacedWidget>{{"CWidget", "small"}}));
}

TEST_F(HostCommandsTest, PlacingThePanelTakesNoWidgetPreview) {
    EXPECT_EQ(place(Placeable::controls), 0);
    EXPECT_EQ(out_.str(), "placed controls\n");
    EXPECT_FALSE(defaults_.boolean(core::keys::isWidgetLoaded));
}

TEST_F(HostCommandsTest, RefusesWhatTheDeviceDoesNotOffer) {
    // A tablet with system version 18: the version would do, so the kind of device is what refuses
    // the small widget. The panel below is refused for its version alone.
    EXPECT_EQ(place(Placeable::small, {true, 18, "."}), 1);
    EXPECT_EQ(err_.str(), "vobrel-widgets: cannot place small: a tablet offers only the large widget\n");
    // Empties the stream, so the next comparison sees only the second message.
    err_.str("");
    EXPECT_EQ(place(Placeable::controls, {false, 17, "."}), 1);
    EXPECT_EQ(err_.str(),
              "vobrel-widgets: cannot place controls: the controls need system version 18 or later (this is 17)\n");
    EXPECT_EQ(placements_.list(), std::vector<Placeable>{});
    EXPECT_FALSE(defaults_.boolean(core::keys::isWidgetLoaded));
}

// A host shows so many widgets at most; the next is refused with the reason, the panel still has its place.
TEST_F(HostCommandsTest, RefusesAWidgetBeyondTheMostAHostShows) {
    // Fills the center directly instead of calling place(), which would mark the widget as loaded
    // and make the check of that flag below meaningless.
    ASSERT_TRUE(center_.setPlacedWidgets(std::vector<platform::PlacedWidget>(
        platform::WidgetCenter::maximumPlacedWidgets, platform::PlacedWidget{"CWidget", "small"})));
    EXPECT_EQ(place(Placeable::large), 1);
    EXPECT_EQ(err_.str(),
              "vobrel-widgets: cannot place large: " + std::to_string(platform::WidgetCenter::maximumPlacedWidgets) +
                  " widgets are placed, the most a host shows\n");
    EXPECT_FALSE(defaults_.boolean(core::keys::isWidgetLoaded));
    EXPECT_EQ(place(Placeable::controls), 0);
    // The panel was accepted and the list is still exactly at its limit, so the panel is not
    // counted among the widgets.
    EXPECT_EQ(center_.placedWidgets()->size(), platform::WidgetCenter::maximumPlacedWidgets);
}

TEST_F(HostCommandsTest, ListsAndRemovesPlacements) {
    ASSERT_EQ(place(Placeable::large), 0);
    ASSERT_EQ(place(Placeable::controls), 0);
    // Drops the lines printed while placing, leaving only the list to compare.
    out_.str("");
    EXPECT_EQ(listWidgets(placements_, out_, err_), 0);
    EXPECT_EQ(out_.str(), "large\ncontrols\n");
    out_.str("");
    EXPECT_EQ(removeWidget(placements_, Placeable::large, std::nullopt, out_, err_), 0);
    EXPECT_EQ(out_.str(), "removed large\n");
    // Removing what is not there is an error with a message and code 1, not a silent success.
    EXPECT_EQ(removeWidget(placements_, Placeable::small, std::nullopt, out_, err_), 1);
    EXPECT_EQ(err_.str(), "vobrel-widgets: no small is placed\n");
}

TEST_F(HostCommandsTest, ListsWhereEachPlacementSitsOnceShown) {
    ASSERT_EQ(place(Placeable::large), 0);
    ASSERT_EQ(place(Placeable::large), 0);
    ASSERT_EQ(place(Placeable::controls), 0);
    // Positions are stored under the kind and its number, even for the only one of a kind, as with
    // "controls 1" below. The list shows the number only where a kind occurs more than once.
    ASSERT_TRUE(placements_.positions().store("large 2", {"HDMI-1", 1200, -40}));
    ASSERT_TRUE(placements_.positions().store("controls 1", {"", 24, 24}));
    out_.str("");
    EXPECT_EQ(listWidgets(placements_, out_, err_), 0);
    // The first large widget has no stored position and shows only its name. The others add a tab
    // and the position, and the screen only when it has a name.
    EXPECT_EQ(out_.str(), "large 1\nlarge 2\t1200,-40 on HDMI-1\ncontrols\t24,24\n");
}

TEST_F(HostCommandsTest, StartingAtLoginFollowsThePlacementsUntilChosen) {
    // The entry lives in the temporary folder, so the real login entries of whoever runs the test
    // are not touched.
    platform::AutostartEntry entry(folder_ / "autostart",
                                   {"vobrel-widgets", "Zentaro Widgets", "", "/usr/bin/vobrel-widgets", ""});
    // Clears the output first, so each call returns the status line alone. It also discards what
    // earlier commands printed.
    const auto status = [&] {
        out_.str("");
        EXPECT_EQ(autostartCommand(entry, "status", out_, err_), 0);
        return out_.str();
    };
    EXPECT_EQ(status(), "off (until a widget is placed)\n");
    ASSERT_EQ(place(Placeable::controls), 0);
    // place() is given no entry, so the entry has to be brought in line by this call after each
    // change of the placements.
    widgetui::autostartFollows(entry, placements_, err_);
    EXPECT_EQ(status(), "on (while widgets are placed)\n");
    ASSERT_EQ(removeWidget(placements_, Placeable::controls, std::nullopt, out_, err_), 0);
    widgetui::autostartFollows(entry, placements_, err_);
    EXPECT_EQ(status(), "off (until a widget is placed)\n");

    out_.str("");
    EXPECT_EQ(autostartCommand(entry, "off", out_, err_), 0);
    EXPECT_EQ(out_.str(), "starting at login: off\n");
    ASSERT_EQ(place(Placeable::large), 0);
    widgetui::autostartFollows(entry, placements_, err_);
    // Something is placed now, which would have meant "on" before; the explicit "off" wins and is
    // reported as chosen.
    EXPECT_EQ(status(), "off (chosen)\n");
    EXPECT_EQ(autostartCommand(entry, "on", out_, err_), 0);
    ASSERT_EQ(removeWidget(placements_, Placeable::large, std::nullopt, out_, err_), 0);
    widgetui::autostartFollows(entry, placements_, err_);
    // The reverse case: the last widget is gone, but the chosen "on" stays.
    EXPECT_EQ(status(), "on (chosen)\n");
    // This stream is not cleared during the test, so the check covers each step above.
    EXPECT_EQ(err_.str(), "");
}

TEST_F(HostCommandsTest, ReloadRaisesTheGeneration) {
    // Compared with the value at the start, so the test does not depend on where the count begins.
    const auto before = center_.reloadGeneration();
    EXPECT_EQ(requestReload(center_, err_), 0);
    EXPECT_EQ(center_.reloadGeneration(), before + 1);
}

}  // namespace
}  // namespace zentaro::widgethost
