// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInfo.h"
#include "platform/WidgetCenter.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace zentaro::platform {
namespace {

using zentaro::testing::TemporaryFolder;

// Drives WidgetCenter against real folders on disk, so that state passes between objects and
// processes through files and not through memory. Each of its tests makes its own temporary
// folder, builds one or more centres on it and checks what they read back. Two tests fork child
// processes that change the same folder together, and several put damaged or oversized files, a
// folder, a FIFO or links where "reloads" and "placed" belong. In those tests a first successful
// request comes before the planting, because that request makes the folder. The last part checks
// the version SystemInfo takes from the environment.
TEST(WidgetCenter, StartsWithNoReloadAndNoWidgets) {
    TemporaryFolder folder;
    const WidgetCenter center(folder.path());
    EXPECT_EQ(center.reloadGeneration(), 0U);
    EXPECT_EQ(center.placedWidgets(), std::vector<PlacedWidget>{});
}

TEST(WidgetCenter, EachReloadRequestIsSeenByAnotherCentreOnTheSameFolder) {
    TemporaryFolder folder;
    WidgetCenter app(folder.path());
    // This centre is built before the first request, so it sees 1 and then 2 only if the count is
    // read at each call and not kept from construction.
    const WidgetCenter host(folder.path());
    ASSERT_TRUE(app.reloadAllTimelines());
    EXPECT_EQ(host.reloadGeneration(), 1U);
    ASSERT_TRUE(app.reloadAllTimelines());
    EXPECT_EQ(host.reloadGeneration(), 2U);
}

// Runs `work(process)` in `processes` child processes at the same time; each must report success.
void runInProcessesAtOnce(int processes, const std::function<bool(int process)>& work) {
    // All children are started before the first is waited for; waiting inside the first loop would
    // run them one after another and test no contention.
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must end here: otherwise it would go on with this loop, fork children of its
        // own and then run the remaining tests. _Exit also skips destructors and exit handlers,
        // which belong to the parent.
        if (child == 0) std::_Exit(work(p) ? 0 : 1);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit code means something only for a child that exited by itself, so one ended by a
        // signal counts as failed.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(WidgetCenter, RequestsFromSeveralProcessesAtOnceAllCount) {
    TemporaryFolder folder;
    constexpr int processes = 4;
    constexpr int requests = 25;
    runInProcessesAtOnce(processes, [&](int) {
        WidgetCenter center(folder.path());
        int ok = 0;
        // Successes are counted and returned because a failed expectation inside a child would not
        // reach the parent's test result; the exit status is all that comes back.
        for (int r = 0; r < requests; ++r) ok += center.reloadAllTimelines() ? 1 : 0;
        return ok == requests;
    });
    // 4 processes with 25 requests each give 100. Two requests that read the same old count and
    // both wrote it plus one would leave less.
    EXPECT_EQ(WidgetCenter(folder.path()).reloadGeneration(), std::uint64_t{processes * requests});
}

// Programs placing widgets at the same moment each keep theirs: every change reads and writes the list
// while the others wait.
TEST(WidgetCenter, PlacementsFromSeveralProcessesAtOnceAreAllKept) {
    TemporaryFolder folder;
    constexpr int processes = 4;
    // Together they fill the list to the most a host shows.
    constexpr int placements = 12;
    runInProcessesAtOnce(processes, [&](int p) {
        WidgetCenter center(folder.path());
        int ok = 0;
        for (int r = 0; r < placements; ++r) {
            ok += center.updatePlacedWidgets([&](std::vector<PlacedWidget>& widgets) {
                // The second name tells the processes apart, "p0" to "p3", so the count below can
                // show whose entries were lost.
                widgets.push_back({"CWidget", "p" + std::to_string(p)});
                return true;
            })
                      ? 1
                      : 0;
        }
        return ok == placements;
    });
    const auto placed = WidgetCenter(folder.path()).placedWidgets();
    ASSERT_TRUE(placed);
    // 4 times 12 is 48 entries; a change based on an outdated list would drop what another process
    // had just added.
    EXPECT_EQ(placed->size(), std::size_t{processes * placements});
    for (int p = 0; p < processes; ++p) {
        EXPECT_EQ(std::count(placed->begin(), placed->end(), PlacedWidget{"CWidget", "p" + std::to_string(p)}),
                  placements);
    }
}

TEST(WidgetCenter, AChangeThatDeclinesWritesNothing) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    ASSERT_TRUE(center.setPlacedWidgets({{"CWidget", "small"}}));
    EXPECT_FALSE(center.updatePlacedWidgets([](std::vector<PlacedWidget>& widgets) {
        // The list is emptied before declining, so that a write made in spite of the false would
        // show as a lost widget.
        widgets.clear();
        return false;
    }));
    EXPECT_EQ(center.placedWidgets(), (std::vector<PlacedWidget>{{"CWidget", "small"}}));
}

TEST(WidgetCenter, PlacedWidgetsRoundTripAndRefuseNamesThatWouldSplitALine) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    const std::vector<PlacedWidget> placed{{"CWidget", "small"}, {"CWidget", "large"}};
    ASSERT_TRUE(center.setPlacedWidgets(placed));
    // A second centre reads the list, which shows that it was stored and that its order is kept.
    EXPECT_EQ(WidgetCenter(folder.path()).placedWidgets(), placed);
    // A tab stands between the two names and a newline ends an entry, so "C\tWidget" would be read
    // back as the kind "C".
    EXPECT_FALSE(center.setPlacedWidgets({{"C\tWidget", "small"}}));
    EXPECT_FALSE(center.setPlacedWidgets({{"CWidget", "sm\nall"}}));
    EXPECT_FALSE(center.setPlacedWidgets({{"", "small"}}));
    EXPECT_EQ(center.placedWidgets(), placed);  // a refused list leaves the old one
    ASSERT_TRUE(center.setPlacedWidgets({}));
    // An empty list is a valid answer and differs from nullopt, which stands for a query that
    // failed.
    EXPECT_EQ(center.placedWidgets(), std::vector<PlacedWidget>{});
}

TEST(WidgetCenter, DamagedFilesReadAsNothing) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    // Storing an empty list makes the folder, without which the two streams below could not create
    // their files.
    ASSERT_TRUE(center.setPlacedWidgets({}));
    std::ofstream(center.folder() / "reloads") << "many\n";
    // Of these three lines the first has no tab and the second no kind; both are skipped without
    // losing the good third one.
    std::ofstream(center.folder() / "placed") << "no tab here\n\tempty kind\nCWidget\tsmall\n";
    EXPECT_EQ(center.reloadGeneration(), 0U);
    EXPECT_EQ(center.placedWidgets(), (std::vector<PlacedWidget>{{"CWidget", "small"}}));
    EXPECT_TRUE(center.reloadAllTimelines());  // a damaged count starts again
    EXPECT_EQ(center.reloadGeneration(), 1U);
}

TEST(WidgetCenter, AListThatIsNoFileIsAFailedQuery) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    ASSERT_TRUE(center.reloadAllTimelines());  // makes the folder
    // A folder at the list's name gives nullopt, while a list that was never written reads as
    // empty.
    std::filesystem::create_directory(center.folder() / "placed");
    EXPECT_EQ(center.placedWidgets(), std::nullopt);
}

// A list longer than a host shows is read up to what it shows (the rest is named in a message and ignored),
// and no change makes it longer.
TEST(WidgetCenter, HoldsAtMostWhatAHostShows) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    ASSERT_TRUE(center.setPlacedWidgets({}));
    {
        // The inner block closes the stream, so all 500 lines are on disk before the centre reads
        // them.
        std::ofstream placed(center.folder() / "placed");
        for (int line = 0; line < 500; ++line) placed << "CWidget\t" << (line % 2 == 0 ? "small" : "large") << "\n";
    }
    const auto shown = center.placedWidgets();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), WidgetCenter::maximumPlacedWidgets);
    // Even lines are "small" and odd ones "large", counted from zero; with an even maximum the
    // last line kept is an odd one.
    EXPECT_EQ(shown->back(), (PlacedWidget{"CWidget", "large"}));
    const auto add = [](std::vector<PlacedWidget>& widgets) {
        widgets.push_back({"CWidget", "small"});
        return true;
    };
    EXPECT_FALSE(center.updatePlacedWidgets(add));
    EXPECT_FALSE(center.setPlacedWidgets(
        std::vector<PlacedWidget>(WidgetCenter::maximumPlacedWidgets + 1, PlacedWidget{"CWidget", "small"})));
    // Removing one writes back what is shown, less the one.
    EXPECT_TRUE(center.updatePlacedWidgets([](std::vector<PlacedWidget>& widgets) {
        widgets.pop_back();
        return true;
    }));
    EXPECT_EQ(center.placedWidgets()->size(), WidgetCenter::maximumPlacedWidgets - 1);
    // The removal left room for exactly one, so the same change that was refused on the full list
    // is now accepted.
    EXPECT_TRUE(center.updatePlacedWidgets(add));
}

// A FIFO or a link where the centre's files should be is neither waited on nor followed.
TEST(WidgetCenter, FilesThatAreNoFilesAreRefusedAtOnce) {
    TemporaryFolder outside;
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    ASSERT_TRUE(center.setPlacedWidgets({}));
    std::filesystem::remove(center.folder() / "placed");
    ASSERT_EQ(::mkfifo((center.folder() / "reloads").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", center.folder() / "placed");
    // The count has no way to report failure, so a refused file reads as 0, while the refused list
    // below gives nullopt.
    EXPECT_EQ(center.reloadGeneration(), 0U);
    EXPECT_FALSE(center.reloadAllTimelines());
    EXPECT_EQ(center.placedWidgets(), std::nullopt);
    EXPECT_FALSE(center.setPlacedWidgets({{"CWidget", "small"}}));

    std::filesystem::remove(center.folder() / "placed");
    std::ofstream(outside / "victim") << "the user's own\n";
    // Unlike the device before, this link leads to a regular file that could be written, so only
    // refusing the link keeps its content.
    std::filesystem::create_symlink(outside / "victim", center.folder() / "placed");
    EXPECT_FALSE(center.setPlacedWidgets({{"CWidget", "small"}}));
    std::ifstream victim(outside / "victim");
    std::string line;
    std::getline(victim, line);
    EXPECT_EQ(line, "the user's own");
}

TEST(WidgetCenter, AFolderThatCannotBeMadeRefusesRequests) {
    TemporaryFolder folder;
    std::ofstream(folder / "file") << "x";
    // The centre's folder would have to lie at or below a regular file, where no folder can be
    // made.
    WidgetCenter center(folder / "file");
    EXPECT_FALSE(center.reloadAllTimelines());
    EXPECT_FALSE(center.setPlacedWidgets({}));
}

struct VersionRow {
    // Null means that the variable is unset, which is a different case from the empty string.
    const char* environment;
    int version;
};

class SystemVersion : public ::testing::TestWithParam<VersionRow> {};

TEST_P(SystemVersion, ComesFromTheEnvironmentOrIs18) {
    if (GetParam().environment) {
        ::setenv("VOBREL_SYSTEM_VERSION", GetParam().environment, 1);
    } else {
        ::unsetenv("VOBREL_SYSTEM_VERSION");
    }
    // The variable changes from row to row within one process, so a value remembered from the
    // first row, 18, would fail the rows for 17 and 26.
    EXPECT_EQ(SystemInfo::majorVersion(), GetParam().version);
    ::unsetenv("VOBREL_SYSTEM_VERSION");
}

// Only a whole number that fits is taken: "17.5" is not cut to 17, and the twenty nines, too large
// even for 64 bits, fall back to 18 as well.
INSTANTIATE_TEST_SUITE_P(Values, SystemVersion,
                         ::testing::Values(VersionRow{nullptr, 18}, VersionRow{"", 18}, VersionRow{"17", 17},
                                           VersionRow{"26", 26}, VersionRow{"17.5", 18}, VersionRow{"-3", 18},
                                           VersionRow{"seventeen", 18}, VersionRow{"99999999999999999999", 18}));

}  // namespace
}  // namespace zentaro::platform
