// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-today/TodayCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using zentaro::todayhost::CommandLineError;
using zentaro::todayhost::parseTodayCommandLine;
using zentaro::todayhost::TodayCommandLine;

// Runs argument lists through `parseTodayCommandLine`, which returns either a command or an error
// in one variant. Accepted rows compare every field of the command, so an option that disturbs
// another field is caught too. Refused rows compare the whole message, so a change of wording
// there has to be made here as well.
struct AcceptedRow {
    std::vector<std::string> arguments;
    // Empty when no appearance was asked for.
    std::string appearance;
    bool expanded;
    bool testControl;
    bool help;
    // This field and `graphics` and `toggle` have defaults, so rows that don't concern them can
    // stop early; new fields belong at the end, since rows are filled by position.
    bool background = false;
    // nullopt means the option was absent, which differs from an explicit "auto", read as
    // `Renderer::automatic`.
    std::optional<zentaro::platform::Renderer> graphics{};
    bool toggle = false;
};

class AcceptedCommandLines : public ::testing::TestWithParam<AcceptedRow> {};

TEST_P(AcceptedCommandLines, SayWhatToShow) {
    const AcceptedRow& row = GetParam();
    const auto parsed = parseTodayCommandLine(row.arguments);
    // Stops the test here, since `std::get` below would throw on an error. The message is
    // evaluated only on failure, when the variant does hold the error.
    ASSERT_TRUE(std::holds_alternative<TodayCommandLine>(parsed)) << std::get<CommandLineError>(parsed).message;
    const auto& command = std::get<TodayCommandLine>(parsed);
    EXPECT_EQ(command.appearance, row.appearance);
    EXPECT_EQ(command.expanded, row.expanded);
    EXPECT_EQ(command.testControl, row.testControl);
    EXPECT_EQ(command.help, row.help);
    EXPECT_EQ(command.background, row.background);
    EXPECT_EQ(command.graphics, row.graphics);
    EXPECT_EQ(command.toggle, row.toggle);
}

// A repeated option takes its last value: dark then light gives light, and cpu then auto gives
// automatic. "--help" is accepted even with "--appearance blue" after it, a value that is refused
// on its own, and the appearance stays empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, AcceptedCommandLines,
    ::testing::Values(
        AcceptedRow{{}, "", false, false, false}, AcceptedRow{{"--appearance", "dark"}, "dark", false, false, false},
        AcceptedRow{{"--appearance", "light", "--expanded"}, "light", true, false, false},
        AcceptedRow{{"--test-control", "--appearance", "dark", "--appearance", "light"}, "light", false, true, false},
        AcceptedRow{{"--help", "--appearance", "blue"}, "", false, false, true},
        AcceptedRow{{"-h"}, "", false, false, true},
        AcceptedRow{{"--background", "--expanded"}, "", true, false, false, true},
        AcceptedRow{{"--graphics", "gpu"}, "", false, false, false, false, zentaro::platform::Renderer::gpu},
        AcceptedRow{{"--graphics", "cpu", "--graphics", "auto"}, "", false, false, false, false,
                    zentaro::platform::Renderer::automatic},
        AcceptedRow{{"--toggle"}, "", false, false, false, false, std::nullopt, true},
        AcceptedRow{{"--toggle", "--expanded"}, "", true, false, false, false, std::nullopt, true}));

struct RefusedRow {
    std::vector<std::string> arguments;
    std::string message;
};

class RefusedCommandLines : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedCommandLines, NameWhatIsWrong) {
    const auto parsed = parseTodayCommandLine(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    EXPECT_EQ(std::get<CommandLineError>(parsed).message, GetParam().message);
}

// A missing value and a wrong one get different messages, the latter quoting the value as typed.
// Values are case-sensitive, so "Dark" is refused. A word with leading dashes is an unknown
// option; a bare one is an unexpected argument.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedCommandLines,
    ::testing::Values(RefusedRow{{"--appearance"}, "--appearance takes light or dark"},
                      RefusedRow{{"--appearance", "blue"}, "--appearance takes light or dark, not blue"},
                      RefusedRow{{"--appearance", "Dark"}, "--appearance takes light or dark, not Dark"},
                      RefusedRow{{"--graphics"}, "--graphics takes auto, cpu or gpu"},
                      RefusedRow{{"--graphics", "vulkan"}, "--graphics takes auto, cpu or gpu, not vulkan"},
                      RefusedRow{{"--compact"}, "unknown option --compact"},
                      RefusedRow{{"show"}, "unexpected argument show"}));

}  // namespace
