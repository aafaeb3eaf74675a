#include "platform/AutostartEntry.h"

#include "platform/AtomicFiles.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zentaro::platform {
namespace {

using Choice = AutostartEntry::Choice;

class AutostartEntryTest : public ::testing::Test {
protected:
    AutostartEntry entry() const {
        return AutostartEntry(folder_ / "autostart", {"vobrel-widgets", "Zentaro Widgets", "Shows the widgets",
                                                      "/opt/zentaro/bin/vobrel-widgets", ""});
    }
    std::string content() const { return readSmallFile(folder_ / "autostart" / "vobrel-widgets.desktop").content; }

    zentaro::testing::TemporaryFolder folder_;
};

TEST_F(AutostartEntryTest, FollowsThePlacementsUntilTheUserChooses) {
    AutostartEntry autostart = entry();
    // Each row: what happens, then whether the entry starts the program and whose choice that is.
    struct Step {
        const char* what;
        bool chosen;  // choose(wanted) instead of follow(wanted)
        bool wanted;
        bool enabled;
        Choice choice;
    };
    const Step steps[] = {
        {"first widget placed", false, true, true, Choice::none},
        {"placed again", false, true, true, Choice::none},
        {"last widget removed", false, false, false, Choice::none},
        {"removed again", false, false, false, Choice::none},
        {"placed", false, true, true, Choice::none},
        {"the user turns it off", true, false, false, Choice::off},
        {"placed after the user's choice", false, true, false, Choice::off},
        {"the user turns it on", true, true, true, Choice::on},
        {"last widget removed after the user's choice", false, false, true, Choice::on},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(step.chosen ? autostart.choose(step.wanted) : autostart.follow(step.wanted)) << step.what;
        const AutostartEntry::Status status = autostart.status();
        EXPECT_EQ(status.enabled, step.enabled) << step.what;
        EXPECT_EQ(status.choice, step.choice) << step.what;
        // A disabled entry the session still reads is hidden; one the program itself turned off is gone.
        const bool exists = std::filesystem::exists(autostart.file());
        EXPECT_EQ(exists, step.enabled || step.choice != Choice::none) << step.what;
        if (exists) {
            EXPECT_EQ(content().find("Hidden=true") != std::string::npos, !step.enabled) << step.what;
        }
    }
}

TEST_F(AutostartEntryTest, AnEntryTheSessionTurnedOffIsTheUsersChoice) {
    const char* const turnedOff[] = {"Hidden=true", "X-GNOME-Autostart-enabled=false", "Hidden = true"};
    for (const char* line : turnedOff) {
        AutostartEntry autostart = entry();
        std::filesystem::create_directories(autostart.file().parent_path());
        std::ofstream(autostart.file()) << "[Desktop Entry]\nType=Application\nExec=vobrel-widgets\n" << line << "\n";
        EXPECT_FALSE(autostart.status().enabled) << line;
        EXPECT_EQ(autostart.status().choice, Choice::off) << line;
        EXPECT_TRUE(autostart.follow(true));
        EXPECT_FALSE(autostart.status().enabled) << line << ": placing must not undo it";
        std::filesystem::remove(autostart.file());
    }
    // A key of another group is not the entry's.
    AutostartEntry autostart = entry();
    std::ofstream(autostart.file()) << "[Desktop Entry]\nType=Application\n[Desktop Action x]\nHidden=true\n";
    EXPECT_TRUE(autostart.status().enabled);
    EXPECT_EQ(autostart.status().choice, Choice::none);
}

TEST_F(AutostartEntryTest, WritesAnEntryTheSessionCanStart) {
    AutostartEntry autostart = entry();
    ASSERT_TRUE(autostart.follow(true));
    const std::string written = content();
    EXPECT_EQ(written.rfind("[Desktop Entry]\n", 0), 0u);
    for (const char* line :
         {"Type=Application\n", "Name=Zentaro Widgets\n", "Exec=\"/opt/zentaro/bin/vobrel-widgets\"\n"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
    }
}

TEST(DesktopEntryExec, QuotesAndEscapesAsDesktopEntriesRequire) {
    struct Row {
        const char* executable;
        const char* arguments;
        const char* exec;
    };
    const Row rows[] = {
        {"/usr/bin/vobrel-today", "", R"("/usr/bin/vobrel-today")"},
        {"/home/a b/bin/vobrel-today", "--expanded", R"("/home/a b/bin/vobrel-today" --expanded)"},
        {"/opt/100%/x", "", R"("/opt/100%%/x")"},
        {"/opt/$HOME/\"q\"/`x`\\y", "", R"("/opt/\\$HOME/\\"q\\"/\\`x\\`\\\\y")"},
    };
    for (const Row& row : rows) EXPECT_EQ(desktopEntryExec(row.executable, row.arguments), row.exec) << row.executable;
}

TEST(AutostartEntryForUser, LivesInTheUsersConfigFolder) {
    zentaro::testing::TemporaryFolder home;
    zentaro::testing::ScopedEnvironment environment;
    environment.set("HOME", home.path().string());
    environment.set("XDG_CONFIG_HOME", (home / "config").string());
    EXPECT_EQ(AutostartEntry::forUser({"vobrel-today", "", "", "vobrel-today", ""}).file(),
              home / "config" / "autostart" / "vobrel-today.desktop");
    environment.set("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(AutostartEntry::forUser({"vobrel-today", "", "", "vobrel-today", ""}).file(),
              home.path() / ".config" / "autostart" / "vobrel-today.desktop");
}

}  // namespace
}  // namespace zentaro::platform
