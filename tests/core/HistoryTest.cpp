#include "core/History.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentaro::core {
namespace {

using namespace std::chrono_literals;
using zentaro::testing::TemporaryFolder;

std::vector<std::string> equations(const std::vector<History>& records) {
    std::vector<std::string> out;
    for (const History& record : records) out.push_back(record.equation + "=" + record.result);
    return out;
}

TEST(HistoryTest, RecordsAreKeptNewestFirstAndDeleted) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    HistoryContext immediate(store, HistoryContext::Saving::immediately);
    const auto now = History::Clock::now();
    immediate.insert(History(now - 2h, "1+1", "2"));
    immediate.insert(History(now, "2+2", "4"));
    immediate.insert(History(now - 1h, "1+1", "2"));
    immediate.insert(History(now, "3+3", "6"));  // the same moment: the later saved comes first
    EXPECT_EQ(equations(store.fetchNewestFirst()), (std::vector<std::string>{"3+3=6", "2+2=4", "1+1=2", "1+1=2"}));

    const auto records = store.fetchNewestFirst();
    ASSERT_TRUE(records[1].id.has_value());
    store.remove(*records[1].id);
    EXPECT_EQ(equations(store.fetchNewestFirst()), (std::vector<std::string>{"3+3=6", "1+1=2", "1+1=2"}));

    const auto firstPage = store.fetchPage(std::nullopt, 2);
    ASSERT_EQ(firstPage.size(), 2u);
    const auto secondPage = store.fetchPage(std::make_pair(firstPage.back().date, *firstPage.back().id), 2);
    EXPECT_EQ(equations(secondPage), (std::vector<std::string>{"1+1=2"}));

    store.removeAll();
    EXPECT_EQ(store.count(), 0u);
    EXPECT_TRUE(store.fetchNewestFirst().empty());
}

TEST(HistoryTest, ACallersContextSavesWhenItsOwnerSaves) {
    TemporaryFolder folder;
    HistoryStore store(folder / "history.sqlite");
    HistoryContext appContext(store, HistoryContext::Saving::byOwner);
    appContext.insert(History(History::Clock::now(), "5\u00D76", "30"));
    EXPECT_TRUE(appContext.hasChanges());
    EXPECT_EQ(store.count(), 0u);
    EXPECT_TRUE(appContext.save());
    EXPECT_FALSE(appContext.hasChanges());
    HistoryStore otherProcess(folder / "history.sqlite");
    EXPECT_EQ(equations(otherProcess.fetchNewestFirst()), (std::vector<std::string>{"5\u00D76=30"}));
}

TEST(HistoryTest, ASavedRecordSurvivesTheProcessBeingKilled) {
    TemporaryFolder folder;
    const auto path = folder / "history.sqlite";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        HistoryStore store(path);
        HistoryContext context(store, HistoryContext::Saving::immediately);
        context.insert(History(History::Clock::now(), "7\u00D76", "42"));
        const char saved = 's';
        if (write(ready[1], &saved, 1) != 1) _exit(1);
        for (;;) pause();  // killed here, with the store still open
    }
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    HistoryStore reopened(path);
    EXPECT_EQ(equations(reopened.fetchNewestFirst()), (std::vector<std::string>{"7\u00D76=42"}));
}

}  // namespace
}  // namespace zentaro::core
