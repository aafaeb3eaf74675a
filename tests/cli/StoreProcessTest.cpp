// SPDX-License-Identifier: GPL-3.0-or-later
// The shared stores under several processes at once: one computing while another presses, processes killed
// half-way, and what the command line writes and prints.
#include "core/History.h"
#include "core/UserDefaults.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zentaro {
namespace {

using testing::ProcessResult;
using testing::StartedProcess;
using testing::TemporaryFolder;

std::map<std::string, std::string> environmentFor(const TemporaryFolder& folder) {
    return {{"ZENTARO_GROUP_DIR", folder.path().string()}, {"LC_ALL", "en_US.UTF-8"}, {"LC_NUMERIC", ""}, {"LANG", ""}};
}

ProcessResult zentaro(const TemporaryFolder& folder, const std::vector<std::string>& arguments) {
    return testing::runProcess(ZENTARO_PATH, arguments, environmentFor(folder));
}

std::string fileContent(const std::filesystem::path& path) {
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    return content.str();
}

// The anonymous memory of a running process in kB, from /proc (0 once it is gone).
long anonymousMemoryKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    }
    return 0;
}

std::string integrityOf(const std::filesystem::path& store) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return answer;
}

// One process computes an expression that takes seconds; a key pressed meanwhile in another process is
// written at once, and the computing process then starts again from the new expression.
TEST(StoreProcessTest, APressIsWrittenAtOnceWhileAnotherProcessComputes) {
    TemporaryFolder folder;
    std::string sum = "1";
    for (int i = 0; i < 2'500'000; ++i) sum += "+1";
    core::UserDefaults(folder / "defaults.sqlite").set("equation", sum);

    StartedProcess computing(ZENTARO_PATH, {"shortcut", "Get Result"}, environmentFor(folder),
                             folder / "computing.out");
    // It is computing once it has read the expression into its memory.
    const long expressionKb = static_cast<long>(sum.size() / 1024);
    while (computing.running() && anonymousMemoryKb(computing.pid()) < expressionKb) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(computing.running()) << fileContent(folder / "computing.out");

    const ProcessResult press = zentaro(folder, {"press", "AC"});
    EXPECT_EQ(press.exitCode, 0) << press.err;
    EXPECT_EQ(press.out, "0\t0\n");
    EXPECT_TRUE(computing.running()) << "the press waited for the evaluation";

    EXPECT_EQ(computing.wait(), 0);
    EXPECT_EQ(fileContent(folder / "computing.out"), "0\n") << "its result of the old expression was kept";
    EXPECT_EQ(zentaro(folder, {"state"}).out, "equation=0\nresult=0\ncalculatedEquation=0\n");
}

TEST(StoreProcessTest, SetRefusesWhatAKeyWouldRefuseAndSaysWhy) {
    TemporaryFolder folder;
    struct Row {
        std::string value;
        std::string reason;
    };
    const std::vector<Row> rows{{"1\t2", "control character"},
                                {"1\n+2", "control character"},
                                {"\x1b[2J", "control character"},
                                {"7\xff", "not valid UTF-8"},
                                {"\xe2\x88", "not valid UTF-8"}};
    for (const char* key : {"equation", "result", "calculatedEquation"}) {
        for (const Row& row : rows) {
            const ProcessResult result = zentaro(folder, {"set", key, row.value});
            EXPECT_EQ(result.exitCode, 2) << key << " " << row.value;
            EXPECT_NE(result.err.find(row.reason), std::string::npos) << result.err;
        }
    }
    EXPECT_EQ(zentaro(folder, {"state"}).out, "equation=0\nresult=0\ncalculatedEquation=0\n");
    EXPECT_EQ(zentaro(folder, {"set", "equation", "1\u00D72\u00A0"}).exitCode, 0) << "other text is taken";
}

// A store written by an older program may hold anything; each record still prints as one line.
TEST(StoreProcessTest, HistoryPrintsOneRecordALineWhateverItHolds) {
    TemporaryFolder folder;
    {
        core::HistoryStore store(folder / "history.sqlite");
        const auto now = core::History::Clock::now();
        core::History tab(now - std::chrono::hours(3), "1\t2", "3");
        core::History lines(now - std::chrono::hours(2), "4\n+5\r", "9");
        core::History backslash(now - std::chrono::hours(1), "a\\tb\\", "\\n");
        store.save({&tab, &lines, &backslash});
    }
    const ProcessResult history = zentaro(folder, {"history"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    std::vector<std::string> fields;
    std::istringstream lines(history.out);
    for (std::string line; std::getline(lines, line);) fields.push_back(line.substr(21));
    EXPECT_EQ(fields, (std::vector<std::string>{"a\\\\tb\\\\\t\\\\n", "4\\n+5\\r\t9", "1\\t2\t3"}));
}

// Writers are killed at random moments during presses and "=", over and over. Afterwards both stores open
// and are whole, no finished calculation is recorded twice, and the calculation is one that whole presses
// give. Every writer types "AC", a three-digit number n, "+", "1", "=" for numbers of its own.
// A failure names its seed; ZENTARO_KILL_SEED=<seed> gives it back to kill at the same moments again.
unsigned killSeed() {
    if (const char* given = std::getenv("ZENTARO_KILL_SEED"))
        return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
    return std::random_device()();
}

TEST(StoreProcessTest, WritersKilledAtAnyMomentLeaveWholeStores) {
    TemporaryFolder folder;
    const unsigned seed = killSeed();
    std::mt19937 random(seed);
    // A writer of 35 presses runs for a few milliseconds on an idle machine and far longer on a busy one:
    // kills are spread over a little more than one whole writer's run, timed here, so that most land while
    // it writes and some after it.
    long long wholeRunUs = 0;
    {
        const TemporaryFolder timed;
        ASSERT_EQ(zentaro(timed, {"press", "AC"}).exitCode, 0);  // the stores made, as in the rounds below
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> keys{"press"};
        for (int i = 0; i < 5; ++i) keys.insert(keys.end(), {"AC", "9", "9", "9", "+", "1", "="});
        ASSERT_EQ(zentaro(timed, keys).exitCode, 0);
        wholeRunUs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    }
    std::uniform_int_distribution<long long> killAfterUs(0, std::max<long long>(20000, wholeRunUs * 3 / 2));
    std::set<std::string> wholeStates{"0"};
    std::map<std::string, std::string> valueOf{{"0", "0"}};
    int next = 100;
    constexpr int rounds = 50;
    constexpr int numbersEach = 5;
    int killed = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::string> arguments{"press"};
        for (int i = 0; i < numbersEach; ++i, ++next) {
            const std::string n = std::to_string(next);
            const std::string sum = std::to_string(next + 1);
            arguments.insert(arguments.end(), {"AC", n.substr(0, 1), n.substr(1, 1), n.substr(2, 1), "+", "1", "="});
            for (const std::string& state : {n.substr(0, 1), n.substr(0, 2), n, n + "+", n + "+1", sum}) {
                wholeStates.insert(state);
            }
            valueOf[n.substr(0, 1)] = n.substr(0, 1);
            valueOf[n.substr(0, 2)] = n.substr(0, 2);
            valueOf[n] = n;
            valueOf[n + "+1"] = sum;
            valueOf[sum] = sum;
        }
        StartedProcess writer(ZENTARO_PATH, arguments, environmentFor(folder));
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        if (writer.kill(SIGKILL) == 128 + SIGKILL) ++killed;
    }
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(killed) + " writers killed");
    RecordProperty("writersKilled", killed);
    EXPECT_GT(killed, 0) << "no writer was killed half-way";

    EXPECT_EQ(integrityOf(folder / "defaults.sqlite"), "ok");
    EXPECT_EQ(integrityOf(folder / "history.sqlite"), "ok");
    const ProcessResult state = zentaro(folder, {"state"});
    ASSERT_EQ(state.exitCode, 0) << state.err;
    std::map<std::string, std::string> stored;
    std::istringstream stateLines(state.out);
    for (std::string line; std::getline(stateLines, line);) {
        stored[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    EXPECT_EQ(wholeStates.count(stored["equation"]), 1u) << state.out;
    ASSERT_EQ(valueOf.count(stored["calculatedEquation"]), 1u) << state.out;
    EXPECT_EQ(stored["result"], valueOf[stored["calculatedEquation"]]) << state.out;

    const ProcessResult history = zentaro(folder, {"history"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    std::set<std::string> finished;
    std::istringstream historyLines(history.out);
    for (std::string line; std::getline(historyLines, line);) {
        const std::string record = line.substr(21);
        const std::string equation = record.substr(0, record.find('\t'));
        EXPECT_TRUE(finished.insert(equation).second) << "recorded twice: " << record;
        ASSERT_EQ(valueOf.count(equation), 1u) << record;
        EXPECT_EQ(record, equation + "\t" + valueOf[equation]);
        EXPECT_NE(equation.find('+'), std::string::npos) << record;
    }
    EXPECT_FALSE(finished.empty());
}

// Runs one statement with one bound text on a store, as another program (or a hand) might have written it.
void writeBehindTheProgramsBack(const std::filesystem::path& store, const char* statement, const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, statement, -1, &write, nullptr), SQLITE_OK);
    sqlite3_bind_text(write, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(write);
    sqlite3_close(db);
}

// Control characters a store holds reach the terminal escaped: a stored ESC sequence cannot clear the screen,
// ring the bell or change the title.
TEST(StoreProcessTest, StateAndHistoryEscapeControlCharacters) {
    TemporaryFolder folder;
    ASSERT_EQ(zentaro(folder, {"press", "1", "+", "2", "="}).exitCode, 0);
    const std::string hostile = "1\x1B]0;owned\x07+\x1B[2J\u009B2\x7F\tx";
    const std::string escaped = "1\\x1b]0;owned\\x07+\\x1b[2J\\u{9b}2\\x7f\\tx";
    writeBehindTheProgramsBack(folder / "defaults.sqlite", "UPDATE defaults SET value = ?1 WHERE key = 'equation'",
                               hostile);
    writeBehindTheProgramsBack(folder / "history.sqlite", "UPDATE history SET equation = ?1", hostile);

    const ProcessResult state = zentaro(folder, {"state"});
    ASSERT_EQ(state.exitCode, 0) << state.err;
    EXPECT_EQ(state.out.substr(0, state.out.find('\n')), "equation=" + escaped);
    const ProcessResult history = zentaro(folder, {"history"});
    ASSERT_EQ(history.exitCode, 0) << history.err;
    EXPECT_EQ(history.out.substr(20), "\t" + escaped + "\t3\n");
    for (const std::string& out : {state.out, history.out}) {
        EXPECT_EQ(std::count_if(out.begin(), out.end(),
                                [](char c) { return (c >= 0 && c < 0x20 && c != '\n' && c != '\t') || c == 0x7F; }),
                  0)
            << out;
    }
}

}  // namespace
}  // namespace zentaro
