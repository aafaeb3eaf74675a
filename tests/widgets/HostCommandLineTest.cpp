// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-widgets/HostCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::widgethost {
namespace {

using Action = HostCommandLine::Action;

// Unwraps a command line that is expected to be valid. The check is a non-fatal one because a
// fatal assertion cannot be used in a function that returns a value; after a failure the caller
// goes on with a default command instead of a null pointer.
HostCommandLine parsed(const std::vector<std::string>& arguments) {
    const auto result = parseHostCommandLine(arguments);
    const auto* command = std::get_if<HostCommandLine>(&result);
    EXPECT_NE(command, nullptr);
    return command ? *command : HostCommandLine{};
}

TEST(HostCommandLine, ReadsEachCommand) {
    EXPECT_EQ(parsed({}).action, Action::show);
    EXPECT_EQ(parsed({"list"}).action, Action::list);
    EXPECT_EQ(parsed({"reload"}).action, Action::reload);
    EXPECT_EQ(parsed({"--help"}).action, Action::help);
    // The option stands after the command and its argument, and both are still read.
    const HostCommandLine place = parsed({"place", "large", "--idiom", "tablet"});
    EXPECT_EQ(place.action, Action::place);
    EXPECT_EQ(place.placeable, widgetui::Placeable::large);
    EXPECT_EQ(place.idiom, "tablet");
    const HostCommandLine remove = parsed({"remove", "controls"});
    EXPECT_EQ(remove.action, Action::remove);
    EXPECT_EQ(remove.placeable, widgetui::Placeable::controls);
    // Without a number the field stays empty and is not set to 1, so the command can tell "the
    // only one" from "the first".
    EXPECT_EQ(remove.number, std::nullopt);
    const HostCommandLine second = parsed({"remove", "large", "2"});
    EXPECT_EQ(second.placeable, widgetui::Placeable::large);
    EXPECT_EQ(second.number, 2u);
    // The choice is kept as text here; the command that carries it out gives it its meaning.
    for (const char* choice : {"on", "off", "status"}) {
        const HostCommandLine autostart = parsed({"autostart", choice});
        EXPECT_EQ(autostart.action, Action::autostart);
        EXPECT_EQ(autostart.autostart, choice);
    }
}

TEST(HostCommandLine, ReadsTheAppearanceOfTheHost) {
    // Options alone, with no command word, are a valid command line.
    const HostCommandLine command = parsed({"--rendering", "accented", "--no-background", "--test-control"});
    EXPECT_EQ(command.renderingMode, widgetui::RenderingMode::accented);
    EXPECT_FALSE(command.showWidgetBackground);
    EXPECT_TRUE(command.testControl);
    EXPECT_TRUE(parsed({}).showWidgetBackground);
    EXPECT_EQ(parsed({}).renderingMode, widgetui::RenderingMode::fullColor);
    // Only a drawing given here holds over the one chosen in a widget's menu.
    EXPECT_TRUE(command.renderingGiven);
    // The mode is fullColor by default, so its value alone cannot tell whether it was asked for;
    // this flag can.
    EXPECT_FALSE(parsed({}).renderingGiven);
    // Which renderer draws is another matter than how the widgets are drawn.
    EXPECT_EQ(parsed({"--graphics", "cpu"}).graphics, zentaro::platform::Renderer::cpu);
    // Choosing a drawing mode leaves the renderer unset, which is different from naming one.
    EXPECT_EQ(parsed({"--rendering", "vibrant"}).graphics, std::nullopt);
}

// One refused command line and the whole message it must give.
struct BadRow {
    std::vector<std::string> arguments;
    std::string message;
};

class BadHostCommandLine : public ::testing::TestWithParam<BadRow> {};

TEST_P(BadHostCommandLine, NamesWhatIsWrong) {
    const auto result = parseHostCommandLine(GetParam().arguments);
    const auto* error = std::get_if<CommandLineError>(&result);
    // Fatal, because the next line dereferences the pointer, which is null when the arguments were
    // accepted.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, GetParam().message);
}

// Some rows fix which message wins. "-1" begins with a dash and is reported as an unknown option
// before it can be taken for a number, while "0" reaches the number check and fails it.
// 99999999999 consists of digits but is larger than 4294967295, the most 32 bits hold, and is
// refused rather than cut down. A surplus argument gets the command's general message, and so does
// "place large 2", since only remove takes a number.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadHostCommandLine,
    ::testing::Values(BadRow{{"place"}, "place takes one of small, large, controls"},
                      BadRow{{"place", "medium"}, "place takes small, large or controls, not medium"},
                      BadRow{{"remove", "small", "large"}, "remove takes a number from 1, not large"},
                      BadRow{{"remove", "large", "0"}, "remove takes a number from 1, not 0"},
                      BadRow{{"remove", "large", "-1"}, "unknown option -1"},
                      BadRow{{"remove", "large", "99999999999"}, "remove takes a number from 1, not 99999999999"},
                      BadRow{{"remove", "large", "2", "3"}, "remove takes one of small, large, controls"},
                      BadRow{{"place", "large", "2"}, "place takes one of small, large, controls"},
                      BadRow{{"list", "all"}, "list takes no argument"},
                      BadRow{{"autostart"}, "autostart takes on, off or status"},
                      BadRow{{"autostart", "yes"}, "autostart takes on, off or status"},
                      BadRow{{"autostart", "on", "off"}, "autostart takes on, off or status"},
                      BadRow{{"paint"}, "unknown command paint"}, BadRow{{"--idiom"}, "--idiom takes phone or tablet"},
                      BadRow{{"--idiom", "watch"}, "--idiom takes phone or tablet"},
                      BadRow{{"--rendering", "sepia"}, "--rendering takes fullColor, accented or vibrant"},
                      BadRow{{"--graphics", "software"}, "--graphics takes auto, cpu or gpu"},
                      BadRow{{"--frameless"}, "unknown option --frameless"}));

}  // namespace
}  // namespace zentaro::widgethost
