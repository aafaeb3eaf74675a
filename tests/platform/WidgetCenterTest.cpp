#include "platform/SystemInfo.h"
#include "platform/WidgetCenter.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace zentaro::platform {
namespace {

using zentaro::testing::TemporaryFolder;

TEST(WidgetCenter, StartsWithNoReloadAndNoWidgets) {
    TemporaryFolder folder;
    const WidgetCenter center(folder.path());
    EXPECT_EQ(center.reloadGeneration(), 0U);
    EXPECT_EQ(center.placedWidgets(), std::vector<PlacedWidget>{});
}

TEST(WidgetCenter, EachReloadRequestIsSeenByAnotherCentreOnTheSameFolder) {
    TemporaryFolder folder;
    WidgetCenter app(folder.path());
    const WidgetCenter host(folder.path());
    ASSERT_TRUE(app.reloadAllTimelines());
    EXPECT_EQ(host.reloadGeneration(), 1U);
    ASSERT_TRUE(app.reloadAllTimelines());
    EXPECT_EQ(host.reloadGeneration(), 2U);
}

// Runs `work(process)` in `processes` child processes at the same time; each must report success.
void runInProcessesAtOnce(int processes, const std::function<bool(int process)>& work) {
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) std::_Exit(work(p) ? 0 : 1);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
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
        for (int r = 0; r < requests; ++r) ok += center.reloadAllTimelines() ? 1 : 0;
        return ok == requests;
    });
    EXPECT_EQ(WidgetCenter(folder.path()).reloadGeneration(), std::uint64_t{processes * requests});
}

// Programs placing widgets at the same moment each keep theirs: every change reads and writes the list
// while the others wait.
TEST(WidgetCenter, PlacementsFromSeveralProcessesAtOnceAreAllKept) {
    TemporaryFolder folder;
    constexpr int processes = 4;
    constexpr int placements = 25;
    runInProcessesAtOnce(processes, [&](int p) {
        WidgetCenter center(folder.path());
        int ok = 0;
        for (int r = 0; r < placements; ++r) {
            ok += center.updatePlacedWidgets([&](std::vector<PlacedWidget>& widgets) {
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
    EXPECT_EQ(WidgetCenter(folder.path()).placedWidgets(), placed);
    EXPECT_FALSE(center.setPlacedWidgets({{"C\tWidget", "small"}}));
    EXPECT_FALSE(center.setPlacedWidgets({{"CWidget", "sm\nall"}}));
    EXPECT_FALSE(center.setPlacedWidgets({{"", "small"}}));
    EXPECT_EQ(center.placedWidgets(), placed);  // a refused list leaves the old one
    ASSERT_TRUE(center.setPlacedWidgets({}));
    EXPECT_EQ(center.placedWidgets(), std::vector<PlacedWidget>{});
}

TEST(WidgetCenter, DamagedFilesReadAsNothing) {
    TemporaryFolder folder;
    WidgetCenter center(folder.path());
    ASSERT_TRUE(center.setPlacedWidgets({}));
    std::ofstream(center.folder() / "reloads") << "many\n";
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
    std::filesystem::create_directory(center.folder() / "placed");
    EXPECT_EQ(center.placedWidgets(), std::nullopt);
}

TEST(WidgetCenter, AFolderThatCannotBeMadeRefusesRequests) {
    TemporaryFolder folder;
    std::ofstream(folder / "file") << "x";
    WidgetCenter center(folder / "file");
    EXPECT_FALSE(center.reloadAllTimelines());
    EXPECT_FALSE(center.setPlacedWidgets({}));
}

struct VersionRow {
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
    EXPECT_EQ(SystemInfo::majorVersion(), GetParam().version);
    ::unsetenv("VOBREL_SYSTEM_VERSION");
}

INSTANTIATE_TEST_SUITE_P(Values, SystemVersion,
                         ::testing::Values(VersionRow{nullptr, 18}, VersionRow{"", 18}, VersionRow{"17", 17},
                                           VersionRow{"26", 26}, VersionRow{"17.5", 18}, VersionRow{"-3", 18},
                                           VersionRow{"seventeen", 18}, VersionRow{"99999999999999999999", 18}));

}  // namespace
}  // namespace zentaro::platform
