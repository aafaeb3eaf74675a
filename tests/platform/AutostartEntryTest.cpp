// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AutostartEntry.h"

#include "platform/AtomicFiles.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace zentaro::platform {
namespace {

using Choice = AutostartEntry::Choice;

// Checks how an autostart entry is written, read back and left alone, using a desktop file in a
// temporary folder. `follow` passes on whether widgets are placed, `choose` records what the user
// wants, and `status` reports the outcome; once there is a user's choice, `follow` no longer
// changes whether the program starts. Several tests write the file by hand first, since what it
// says decides the status. The tests after the fixture's cover a real session starter, the
// escaping of values and commands, and the folder the entry lives in.
class AutostartEntryTest : public ::testing::Test {
protected:
    // Each call makes a new object for the same file, so what a test finds there comes from disk
    // and not from an earlier object.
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
    // One object goes through all rows, so each row starts from the state the row before left. Up
    // to "placed" the entry simply tracks the widgets; after that each `follow` row asks for the
    // opposite of the user's choice and must change nothing.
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
        // The hidden file is what keeps the user's refusal. If it were deleted, the choice would
        // read as none and the next widget placed would turn the entry on again.
        EXPECT_EQ(exists, step.enabled || step.choice != Choice::none) << step.what;
        if (exists) {
            EXPECT_EQ(content().find("Hidden=true") != std::string::npos, !step.enabled) << step.what;
        }
    }
}

TEST_F(AutostartEntryTest, AnEntryTheSessionTurnedOffIsTheUsersChoice) {
    // Two different keys can turn an entry off, and the third spelling shows that spaces around
    // the equals sign do not matter.
    const char* const turnedOff[] = {"Hidden=true", "X-GNOME-Autostart-enabled=false", "Hidden = true"};
    for (const char* line : turnedOff) {
        AutostartEntry autostart = entry();
        // An ofstream does not create missing folders; it would fail without a word and leave no
        // file to test.
        std::filesystem::create_directories(autostart.file().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the status is read.
        std::ofstream(autostart.file()) << "[Desktop Entry]\nType=Application\nExec=vobrel-widgets\n" << line << "\n";
        EXPECT_FALSE(autostart.status().enabled) << line;
        EXPECT_EQ(autostart.status().choice, Choice::off) << line;
        EXPECT_TRUE(autostart.follow(true));
        EXPECT_FALSE(autostart.status().enabled) << line << ": placing must not undo it";
        std::filesystem::remove(autostart.file());
    }
    // A key of another group is not the entry's.
    AutostartEntry autostart = entry();
    // The Hidden line stands under a second group header, so it must not count. The
    // X-Zentaro-Entry mark is why the choice is none: an enabled entry without it counts as the
    // user's own and reads as Choice::on.
    std::ofstream(autostart.file())
        << "[Desktop Entry]\nType=Application\nX-Zentaro-Entry=true\n[Desktop Action x]\nHidden=true\n";
    EXPECT_TRUE(autostart.status().enabled);
    EXPECT_EQ(autostart.status().choice, Choice::none);
}

TEST_F(AutostartEntryTest, WritesAnEntryTheSessionCanStart) {
    AutostartEntry autostart = entry();
    ASSERT_TRUE(autostart.follow(true));
    const std::string written = content();
    // rfind from position 0 can match only at the start, so this is a prefix test: the group
    // header has to be the first line.
    EXPECT_EQ(written.rfind("[Desktop Entry]\n", 0), 0u);
    // Exec is a command line and has its path quoted, while TryExec is a plain path and has not.
    // The newline in each text makes sure that the value ends there.
    for (const char* line :
         {"Type=Application\n", "Name=Zentaro Widgets\n", "Exec=\"/opt/zentaro/bin/vobrel-widgets\"\n",
          "TryExec=/opt/zentaro/bin/vobrel-widgets\n", "X-Zentaro-Entry=true\n"}) {
        EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
    }
}

// Only what carries Zentaro's mark is Zentaro's to remove: the user's own entry for the program stays as it is,
// and whether it starts the program is the user's choice.
TEST_F(AutostartEntryTest, TheUsersOwnEntryStays) {
    AutostartEntry autostart = entry();
    std::filesystem::create_directories(autostart.file().parent_path());
    const std::string own = "[Desktop Entry]\nType=Application\nName=My widgets\nExec=vobrel-widgets\n";
    std::ofstream(autostart.file()) << own;
    EXPECT_TRUE(autostart.status().enabled);
    EXPECT_EQ(autostart.status().choice, Choice::on);
    // True here means that nothing failed, not that something was written: the content is compared
    // below and has to be unchanged.
    EXPECT_TRUE(autostart.follow(false)) << "the last widget removed";
    EXPECT_TRUE(autostart.follow(true)) << "a widget placed";
    EXPECT_EQ(content(), own);
}

// A link where the entry should be is neither read (a link to /dev/zero would be read without end) nor
// written through.
TEST_F(AutostartEntryTest, ALinkInTheEntrysPlaceIsRefused) {
    zentaro::testing::TemporaryFolder outside;
    std::ofstream(outside / "victim") << "the user's own\n";
    AutostartEntry autostart = entry();
    std::filesystem::create_directories(autostart.file().parent_path());
    // The two targets cover the two dangers: reading the first would not end, and writing through
    // the second would change a file outside the autostart folder.
    for (const std::filesystem::path& target : {std::filesystem::path("/dev/zero"), outside / "victim"}) {
        std::filesystem::create_symlink(target, autostart.file());
        EXPECT_FALSE(autostart.status().enabled) << target;
        EXPECT_FALSE(autostart.follow(true)) << target;
        EXPECT_FALSE(autostart.choose(false)) << target;
        // Replacing the link with a new file would also spare the victim, so the link itself is
        // checked too.
        EXPECT_TRUE(std::filesystem::is_symlink(autostart.file())) << target;
        std::filesystem::remove(autostart.file());
    }
    EXPECT_EQ(readSmallFile(outside / "victim").content, "the user's own\n");
}

// With the program uninstalled, a session skips the entry instead of failing to start it at each login.
// Checked with a real session starter where one is installed (openbox's, which honours TryExec as the
// autostart rules ask).
TEST(AutostartEntrySession, SkipsTheEntryOnceTheProgramIsGone) {
    std::filesystem::path starter;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the test is then skipped.
    for (const auto& folder : std::filesystem::directory_iterator("/usr/lib", error)) {
        if (std::filesystem::exists(folder.path() / "openbox-xdg-autostart"))
            starter = folder.path() / "openbox-xdg-autostart";
    }
    // The starter is run once as well, because it can be installed without the Python module it
    // needs.
    if (starter.empty() || zentaro::testing::runProcess(starter, {"--help"}).exitCode != 0) {
        GTEST_SKIP() << "no session starter (openbox with pyxdg) here";
    }
    zentaro::testing::TemporaryFolder folder;
    // The space in the name makes the starter cope with a path that needs quoting in Exec.
    const std::filesystem::path program = folder / "bin" / "vobrel widgets";
    std::filesystem::create_directories(program.parent_path());
    std::ofstream(program) << "#!/bin/sh\n";
    // TryExec asks for an executable file. Without this permission the entry would be excluded
    // before the program is removed, and the first check would fail.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    AutostartEntry autostart(folder / "config" / "autostart", {"vobrel-widgets", "Zentaro Widgets", "", program, ""});
    ASSERT_TRUE(autostart.follow(true));
    // Runs the starter afresh on each call. The config home is the test's own, and the system-wide
    // folder is one that does not exist, so the entries of the machine running the test stay out
    // of the list.
    const auto listed = [&] {
        return zentaro::testing::runProcess(
                   starter, {"--list"},
                   {{"XDG_CONFIG_HOME", (folder / "config").string()}, {"XDG_CONFIG_DIRS", (folder / "none").string()}})
            .out;
    };
    EXPECT_NE(listed().find("[*] Zentaro Widgets"), std::string::npos) << listed();
    std::filesystem::remove(program);
    const std::string afterRemoval = listed();
    EXPECT_NE(afterRemoval.find("[ ] Zentaro Widgets"), std::string::npos) << afterRemoval;
    EXPECT_NE(afterRemoval.find("Excluded by: TryExec"), std::string::npos) << afterRemoval;
}

TEST(DesktopEntryString, EscapesBackslashesAndKeepsToOneLine) {
    EXPECT_EQ(desktopEntryString("/opt/zentaro/bin/vobrel-widgets"), "/opt/zentaro/bin/vobrel-widgets");
    // The input holds one backslash and one newline. The backslash is doubled, and the newline
    // becomes a space, as a line break would end the value and start a new line of the entry.
    EXPECT_EQ(desktopEntryString("/opt/a\\b/c\nd"), "/opt/a\\\\b/c d");
}

TEST(DesktopEntryExec, QuotesAndEscapesAsDesktopEntriesRequire) {
    struct Row {
        const char* executable;
        const char* arguments;
        const char* exec;
    };
    // A percent sign is doubled because a single one starts a field code. In the last row two
    // rounds of escaping add up: the quoted argument needs a backslash before $, ", ` and \, then
    // the string value doubles every backslash. So $ becomes \\$ and one backslash becomes four.
    // Arguments are appended as they are, outside the quotes.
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
    // A relative path is ignored, and the entry falls back to .config in the home folder.
    environment.set("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(AutostartEntry::forUser({"vobrel-today", "", "", "vobrel-today", ""}).file(),
              home.path() / ".config" / "autostart" / "vobrel-today.desktop");
}

}  // namespace
}  // namespace zentaro::platform
