// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ControlledProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using zentaro::testing::ControlledProcess;

struct WindowedProgram {
    const char* name;
    const char* path;
};

class WindowedPrograms : public ::testing::TestWithParam<WindowedProgram> {
protected:
    // The program's world: a shared folder of the test's own, offscreen, in English.
    std::map<std::string, std::string> environment() const {
        return {{"ZENTARO_GROUP_DIR", folder_.path().string()},
                {"XDG_RUNTIME_DIR", folder_.path().string()},
                {"QT_QPA_PLATFORM", "offscreen"},
                {"QT_QUICK_BACKEND", "software"},
                {"LC_ALL", "en_US.UTF-8"},
                {"LANGUAGE", ""}};  // the locale's language, not one the developer's session prefers
    }

    zentaro::testing::TemporaryFolder folder_;
};

// A shared folder that cannot be opened is named in a window of its own in place of the program's, which
// then ends with status 1.
TEST_P(WindowedPrograms, AFolderThatCannotBeOpenedIsNamedInAWindow) {
    const std::filesystem::path blocked = folder_.path() / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    auto variables = environment();
    variables["ZENTARO_GROUP_DIR"] = blocked.string();
    ControlledProcess program(variables, GetParam().path, {});
    ASSERT_TRUE(program.started());
    const std::string shown = program.ask("window");
    EXPECT_EQ(shown.substr(0, shown.find('\t')), "Zentaro cannot open its data");
    EXPECT_NE(shown.find(blocked.string()), std::string::npos) << shown;
    EXPECT_EQ(program.stop(), 1);
}

INSTANTIATE_TEST_SUITE_P(Each, WindowedPrograms,
                         ::testing::Values(WindowedProgram{"app", VOBREL_PATH},
                                           WindowedProgram{"widgetHost", VOBREL_WIDGETS_PATH},
                                           WindowedProgram{"todayPanel", VOBREL_TODAY_PATH}),
                         [](const ::testing::TestParamInfo<WindowedProgram>& row) { return row.param.name; });

}  // namespace
