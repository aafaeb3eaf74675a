// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Each object has a folder of its own, so a test starts from empty stores and shares nothing
    // with the others.
    explicit CommandLine(std::string locale = "en_US.UTF-8") : locale_(std::move(locale)) {}

    // Every call is a new process, so whatever one call leaves for the next has gone through the
    // stores in the folder. `LC_ALL` outranks the other locale variables, and blanking those keeps
    // the machine's own settings out.
    ProcessResult run(const std::vector<std::string>& arguments) const {
        return testing::runProcess(
            ZENTARO_PATH, arguments,
            {{"ZENTARO_GROUP_DIR", folder_.path().string()}, {"LC_ALL", locale_}, {"LC_NUMERIC", ""}, {"LANG", ""}});
    }
    // Also used without its result, for steps that merely have to succeed. A failed exit is
    // recorded but does not end the test, so the output is still returned.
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
    // An expression that ends in an operator has no value yet, so the last result, 6,170, stays
    // beside it.
    EXPECT_EQ(zentaro.out({"press", "+"}), "1,234\u00D75+\t6,170\n");
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), "1,234 \u00D7 5 + \n");
    // "=" on an expression without a result of its own leaves it as typed.
    EXPECT_EQ(zentaro.out({"press", "="}), "1,234\u00D75+\t6,170\n");
    // Deleting the `+` makes the expression complete again, and `=` then replaces it with its
    // result.
    EXPECT_EQ(zentaro.out({"press", "\u232B", "="}), "6,170\t6,170\n");
    EXPECT_EQ(zentaro.out({"press", "AC", "5", "+/-"}), "-5\t-5\n");
    // The spaced form puts spaces around a leading minus as well, so the text begins with one.
    EXPECT_EQ(zentaro.out({"shortcut", "Get Expression"}), " - 5\n");
}

TEST(CoreCommandsTest, HistoryListsFinishedCalculationsNewestFirst) {
    const CommandLine zentaro;
    EXPECT_EQ(zentaro.out({"history"}), "");
    zentaro.out({"press", "2", "+", "3", "="});
    // The result 5 stays as the start of the next calculation, which is therefore recorded as
    // `5×4`. A digit after `=` starts afresh instead, as the 7 of the next command does.
    zentaro.out({"press", "\u00D7", "4", "="});
    zentaro.out({"press", "7", "\u00F7", "0", "="});
    const std::string history = zentaro.out({"history"});
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < history.size();) {
        const std::size_t end = history.find('\n', start);
        // Each record ends in a line feed, so `start` reaches the size of the text after the last
        // one and no empty line is added.
        lines.push_back(history.substr(start, end - start));
        start = end + 1;
    }
    // Three calculations were finished but two are recorded: the division by zero leaves `Error`
    // as the result and no history. The check stops the test here because the lines below index
    // into the vector.
    ASSERT_EQ(lines.size(), 2u) << history;
    // The first 20 characters are the time, which differs on every run. They are cut off here, and
    // only the fixed marks at 4, 10 and 19 are checked, as in `YYYY-MM-DDTHH:MM:SSZ`.
    EXPECT_EQ(lines[0].substr(20), "\t5\u00D74\t20");
    EXPECT_EQ(lines[1].substr(20), "\t2+3\t5");
    EXPECT_EQ(lines[0][4], '-');
    EXPECT_EQ(lines[0][10], 'T');
    EXPECT_EQ(lines[0][19], 'Z');
    EXPECT_EQ(zentaro.out({"get", "result"}), "Error\n");
}

TEST(CoreCommandsTest, DecimalCommaLocale) {
    const CommandLine zentaro("de_DE.UTF-8");
    // The comma is the decimal key here and the point groups thousands: 1234.5 × 2 is 2469, shown
    // as `2.469`.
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
    // A later process rounds to the two decimals just set, so the setting was read back from the
    // store.
    EXPECT_EQ(zentaro.out({"press", "1", "\u00F7", "3"}), "1\u00F73\t0.33\n");
    EXPECT_EQ(zentaro.out({"set", "saveHistory", "false"}), "");
    zentaro.out({"press", "="});
    EXPECT_EQ(zentaro.out({"history"}), "");
    // Covers numbers out of range, values of the wrong type, unknown names, an empty equation, and
    // too few or too many arguments. The final check that `decimals` is still 2 shows that the
    // refused values left no trace.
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
    // The file is read back because a store that cannot be opened must be left as it was, not
    // replaced by a new one.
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
    // Each "⌫" takes exactly one character away whatever the others did in between: of 91 characters, one is
    // left when every press arrived.
    std::string start = "1";
    // 6 × 15 = 90 presses are to come. 45 times `+1` adds 90 characters to the first `1`, which
    // makes the 91. The product of the two constants has to stay even for this to work out.
    for (int i = 0; i < processes * pressesEach / 2; ++i) start += "+1";
    zentaro.out({"set", "equation", start});
    std::vector<std::thread> runners;
    // Sized before any thread starts: each thread writes only its own element, so no lock is
    // needed and the vector never moves.
    std::vector<ProcessResult> results(processes);
    for (int p = 0; p < processes; ++p) {
        // `p` is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference and outlives them, since all are joined below.
        runners.emplace_back([&, p] {
            std::vector<std::string> arguments{"press"};
            arguments.insert(arguments.end(), pressesEach, "\u232B");
            results[p] = zentaro.run(arguments);
        });
    }
    for (std::thread& runner : runners) runner.join();
    for (const ProcessResult& result : results) EXPECT_EQ(result.exitCode, 0) << result.err;
    // A single lost press would leave two characters, `1+`.
    EXPECT_EQ(zentaro.out({"get", "equation"}), "1\n");
}

// A word that is no key is refused before anything is pressed: the command changes nothing at all.
TEST(CoreCommandsTest, PressRefusesWordsThatAreNoKeys) {
    const CommandLine zentaro;
    // Leaves one record and the open calculation `3×4`, so that a clear, a digit or an `=` carried
    // out by mistake would show in the state or the history.
    zentaro.out({"press", "1", "+", "2", "=", "\u00D7", "4"});
    const std::string state = zentaro.out({"state"});
    const std::string history = zentaro.out({"history"});
    // Several lists begin with valid keys, which must not take effect either: `AC 5 = *` would
    // otherwise clear the calculation. `1+` is two keys in one word, and the typographic minus
    // U+2212 is not the `-` key.
    for (const std::vector<std::string>& refused : {std::vector<std::string>{"press", "foo"},
                                                    {"press", "1", "x", "2"},
                                                    {"press", "AC", "5", "=", "*"},
                                                    {"press", "1+"},
                                                    {"press", "=", "seven"},
                                                    {"press", "\u2212"},
                                                    {"press", ""}}) {
        const ProcessResult result = zentaro.run(refused);
        EXPECT_EQ(result.exitCode, 2) << refused.back();
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("the keys are 0 1 2 3 4 5 6 7 8 9 . , + - \u00D7 \u00F7 % +/- \u232B AC C ="),
                  std::string::npos)
            << result.err;
        EXPECT_EQ(zentaro.out({"state"}), state);
        EXPECT_EQ(zentaro.out({"history"}), history);
    }
}

// "." and "," both type the locale's decimal separator, as on a keyboard.
TEST(CoreCommandsTest, BothDecimalSeparatorsTypeTheLocalesOne) {
    struct Row {
        const char* locale;
        const char* separator;
        const char* printed;
    };
    for (const Row& row : {Row{"en_US.UTF-8", ".", "1.5\u00D72\t3\n"}, Row{"en_US.UTF-8", ",", "1.5\u00D72\t3\n"},
                           Row{"de_DE.UTF-8", ".", "1,5\u00D72\t3\n"}, Row{"de_DE.UTF-8", ",", "1,5\u00D72\t3\n"}}) {
        // A new folder for each row, so the digits are typed into an empty calculation and not
        // after the previous row's.
        const CommandLine zentaro(row.locale);
        EXPECT_EQ(zentaro.out({"press", "1", row.separator, "5", "\u00D7", "2"}), row.printed)
            << row.locale << " " << row.separator;
    }
}

}  // namespace
}  // namespace zentaro
