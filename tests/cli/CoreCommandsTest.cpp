#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace zentaro {
namespace {

using testing::ProcessResult;
using testing::TemporaryFolder;

// The command line run on one shared folder, in one locale.
class CommandLine {
public:
    explicit CommandLine(std::string locale = "en_US.UTF-8") : locale_(std::move(locale)) {}

    ProcessResult run(const std::vector<std::string>& arguments) const {
        return testing::runProcess(
            ZENTARO_CLI_PATH, arguments,
            {{"ZENTARO_GROUP_DIR", folder_.path().string()}, {"LC_ALL", locale_}, {"LC_NUMERIC", ""}, {"LANG", ""}});
    }
    std::string out(const std::vector<std::string>& arguments) const {
        const ProcessResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
    const std::filesystem::path& folder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
    std::string locale_;
};

TEST(CoreCommandsTest, PressShowsTheFreshEntryAndStateShowsTheStore) {
    const CommandLine zentaro;
    EXPECT_EQ(zentaro.out({"state"}), "equation=0\nresult=0\ncalculatedEquation=0\n");
    EXPECT_EQ(zentaro.out({"press", "1", "2", "3", "4", "\u00D7", "5"}), "1,234\u00D75\t6,170\n");
    EXPECT_EQ(zentaro.out({"state"}), "equation=1,234\u00D75\nresult=6,170\ncalculatedEquation=1,234\u00D75\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), "1,234 \u00D7 5\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Result"}), "6,170\n");
    EXPECT_EQ(zentaro.out({"press", "+"}), "1,234\u00D75+\t6,170\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), "1,234 \u00D7 5 + \n");
    // "=" on an expression without a result of its own leaves it as typed.
    EXPECT_EQ(zentaro.out({"press", "="}), "1,234\u00D75+\t6,170\n");
    EXPECT_EQ(zentaro.out({"press", "\u232B", "="}), "6,170\t6,170\n");
    EXPECT_EQ(zentaro.out({"press", "AC", "5", "+/-"}), "-5\t-5\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), " - 5\n");
}

TEST(CoreCommandsTest, HistoryListsFinishedCalculationsNewestFirst) {
    const CommandLine zentaro;
    EXPECT_EQ(zentaro.out({"history"}), "");
    zentaro.out({"press", "2", "+", "3", "="});
    zentaro.out({"press", "\u00D7", "4", "="});
    zentaro.out({"press", "7", "\u00F7", "0", "="});
    const std::string history = zentaro.out({"history"});
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < history.size();) {
        const std::size_t end = history.find('\n', start);
        lines.push_back(history.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << history;
    EXPECT_EQ(lines[0].substr(20), "\t5\u00D74\t20");
    EXPECT_EQ(lines[1].substr(20), "\t2+3\t5");
    EXPECT_EQ(lines[0][4], '-');
    EXPECT_EQ(lines[0][10], 'T');
    EXPECT_EQ(lines[0][19], 'Z');
    EXPECT_EQ(zentaro.out({"get", "result"}), "Error\n");
}

TEST(CoreCommandsTest, DecimalCommaLocale) {
    const CommandLine zentaro("de_DE.UTF-8");
    EXPECT_EQ(zentaro.out({"press", "1", "2", "3", "4", ",", "5", "\u00D7", "2"}), "1.234,5\u00D72\t2.469\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), "1.234,5 \u00D7 2\n");
    EXPECT_EQ(zentaro.out({"press", "="}), "2.469\t2.469\n");
}

TEST(CoreCommandsTest, SettingsAreTypedAndChecked) {
    const CommandLine zentaro;
    EXPECT_EQ(zentaro.out({"get", "decimals"}), "10\n");
    EXPECT_EQ(zentaro.out({"get", "saveHistory"}), "true\n");
    EXPECT_EQ(zentaro.out({"get", "launchCount"}), "0\n");
    EXPECT_EQ(zentaro.out({"get", "isWidgetLoaded"}), "false\n");
    EXPECT_EQ(zentaro.out({"set", "decimals", "2"}), "");
    EXPECT_EQ(zentaro.out({"press", "1", "\u00F7", "3"}), "1\u00F73\t0.33\n");
    EXPECT_EQ(zentaro.out({"set", "saveHistory", "false"}), "");
    zentaro.out({"press", "="});
    EXPECT_EQ(zentaro.out({"history"}), "");
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"set", "decimals", "11"},
                                                  {"set", "decimals", "-1"},
                                                  {"set", "decimals", "two"},
                                                  {"set", "saveHistory", "maybe"},
                                                  {"set", "nosuch", "1"},
                                                  {"get", "nosuch"},
                                                  {"set", "equation", ""},
                                                  {"shortcut", "Get Everything"},
                                                  {"press"},
                                                  {"state", "extra"}}) {
        const ProcessResult result = zentaro.run(wrong);
        EXPECT_EQ(result.exitCode, 2) << wrong[0] << " " << wrong[1];
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_EQ(zentaro.out({"get", "decimals"}), "2\n");
}

TEST(CoreCommandsTest, AStoreThatIsNoDatabaseStopsWithItsPath) {
    const CommandLine zentaro;
    const auto store = zentaro.folder() / "defaults.sqlite";
    { std::ofstream(store) << "not a database"; }
    const ProcessResult result = zentaro.run({"press", "1"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(store.string()), std::string::npos) << result.err;
    std::ifstream kept(store);
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "not a database");
}

// Presses from several processes at the same moment are applied one after another: none is lost.
TEST(CoreCommandsTest, ConcurrentPressesFromManyProcessesAreAllApplied) {
    const CommandLine zentaro;
    constexpr int processes = 6;
    constexpr int pressesEach = 15;
    std::vector<std::thread> runners;
    std::vector<ProcessResult> results(processes);
    for (int p = 0; p < processes; ++p) {
        runners.emplace_back([&, p] {
            // Each press appends the text "1+" whatever the others did in between.
            std::vector<std::string> keys(pressesEach, "1+");
            results[p] = zentaro.run([&] {
                std::vector<std::string> arguments{"press"};
                arguments.insert(arguments.end(), keys.begin(), keys.end());
                return arguments;
            }());
        });
    }
    for (std::thread& runner : runners) runner.join();
    for (const ProcessResult& result : results) EXPECT_EQ(result.exitCode, 0) << result.err;
    std::string expected;
    for (int i = 0; i < processes * pressesEach; ++i) expected += "1+";
    EXPECT_EQ(zentaro.out({"get", "equation"}), expected + "\n");
}

}  // namespace
}  // namespace zentaro
