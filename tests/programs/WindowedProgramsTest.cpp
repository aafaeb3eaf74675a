// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ControlledProcess.h"
#include "tests/support/ProcessRunner.h"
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
    // How its test control reads what it shows of the calculation, and what it shows for "12+3" typed
    // elsewhere and once cleared: each surface draws the one live calculation in its own form.
    const char* displayVerb;
    const char* shownFor12Plus3;
    const char* shownCleared;
    // What must be placed for it to show a calculation at all (the widget host shows what is placed).
    const char* placedFirst = nullptr;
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

// A calculation typed in another process (here the command line) reaches the running program, and so does
// its next change: every surface shows the one live calculation.
TEST_P(WindowedPrograms, ShowsTheCalculationTypedInAnotherProcess) {
    const auto variables = environment();
    if (GetParam().placedFirst) {
        ASSERT_EQ(zentaro::testing::runProcess(GetParam().path, {"place", GetParam().placedFirst, "--idiom", "phone"},
                                               variables)
                      .exitCode,
                  0);
    }
    ControlledProcess program(variables, GetParam().path, {});
    ASSERT_TRUE(program.started());
    // The Today panel, hidden behind its icon, reads the calculation again when it is shown.
    if (program.ask("shown") == "hidden") {
        ASSERT_EQ(program.ask("show"), "ok");
    }
    ASSERT_EQ(zentaro::testing::runProcess(ZENTARO_PATH, {"press", "1", "2", "+", "3"}, variables).exitCode, 0);
    EXPECT_EQ(program.askUntil(GetParam().displayVerb, GetParam().shownFor12Plus3), GetParam().shownFor12Plus3);
    ASSERT_EQ(zentaro::testing::runProcess(ZENTARO_PATH, {"press", "AC"}, variables).exitCode, 0);
    EXPECT_EQ(program.askUntil(GetParam().displayVerb, GetParam().shownCleared), GetParam().shownCleared);
    EXPECT_EQ(program.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Each, WindowedPrograms,
                         ::testing::Values(WindowedProgram{"app", VOBREL_PATH, "display", "12+3\t15", "0\t0"},
                                           // A large widget draws the calculation as the app does.
                                           WindowedProgram{"widgetHost", VOBREL_WIDGETS_PATH, "entry 0", "12+3\t15",
                                                           "0\t0", "large"},
                                           WindowedProgram{"todayPanel", VOBREL_TODAY_PATH, "display", "12 + 3", "0"}),
                         [](const ::testing::TestParamInfo<WindowedProgram>& row) { return row.param.name; });

}  // namespace
