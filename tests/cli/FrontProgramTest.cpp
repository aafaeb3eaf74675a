// SPDX-License-Identifier: GPL-3.0-or-later
// The ASCII front program, as the package installs it for `zentaro`: every command line gets what the full
// program gives it (output, errors, exit code), and eval on ASCII text is answered without the full program.
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zentaro {
namespace {

using testing::ProcessResult;
using testing::runProcess;

// Compares a small front program with the full one, first on chosen command lines and then on
// randomly assembled texts. The environment variable set here names the program that the front
// hands over to. Pointing it at a path that does not exist separates the two cases: what the front
// answers itself still succeeds, and what it passes on ends with exit code 70.
ProcessResult throughFront(const std::vector<std::string>& arguments, const std::string& fullProgram) {
    return runProcess(ZENTARO_FRONT_PATH, arguments, {{"ZENTARO_FULL_PROGRAM", fullProgram}});
}

// Both programs run one after the other on the same folder, the full one first. Arguments passed
// here must therefore leave the stores unchanged, or the second run would start from a different
// state and the comparison would mean nothing.
void expectSameAsFull(const std::vector<std::string>& arguments, const testing::TemporaryFolder& group) {
    std::string shown;
    for (const std::string& argument : arguments) shown += argument + " ";
    const std::map<std::string, std::string> environment{{"ZENTARO_GROUP_DIR", group.path().string()},
                                                         {"ZENTARO_FULL_PROGRAM", ZENTARO_PATH}};
    const ProcessResult full = runProcess(ZENTARO_PATH, arguments, environment);
    const ProcessResult front = runProcess(ZENTARO_FRONT_PATH, arguments, environment);
    EXPECT_EQ(front.exitCode, full.exitCode) << shown;
    EXPECT_EQ(front.out, full.out) << shown;
    EXPECT_EQ(front.err, full.err) << shown;
}

TEST(FrontProgramTest, EveryCommandLineGetsTheFullProgramsAnswer) {
    testing::TemporaryFolder group;
    const std::vector<std::vector<std::string>> commandLines{
        {"eval", "1+2"},
        {"eval", "2^0.5"},
        {"eval", "sin(0.5)+cos(0.25)*tan(0.1)"},
        {"eval", "  7 * (3 - 1)  "},
        {"eval", "sqrt(16) + pi + e"},
        {"eval", "5! - 10% + mod(7, 3)"},
        {"eval", "1e308*10"},
        {"eval", "0.1+0.2"},
        {"eval", "1/0"},
        {"eval", "2+"},
        {"eval", "((1)"},
        {"eval", "foo(2)"},
        {"eval", "x"},
        {"eval", "-5+1"},
        {"eval", "2\u00D73"},
        {"eval", "\u221A9"},
        {"eval", "1+2", "--error-format=code"},
        {"eval", "2+", "--error-format=code"},
        {"eval", "1", "2"},
        {"eval", ""},
        {"eval", "1\t+2"},
        {"tree", "(1+2)*3"},
        {"--version"},
        {"help", "eval"},
        {"nonsense"},
        {},
    };
    for (const auto& arguments : commandLines) expectSameAsFull(arguments, group);
}

// Texts drawn from what a calculator meets, with a fixed seed: each reads as the full program reads it.
TEST(FrontProgramTest, DrawnAsciiTextsGetTheFullProgramsAnswer) {
    testing::TemporaryFolder group;
    const std::vector<std::string> pieces{"1", "23", "4.5", ".5", "1e3", "+", "-", "*", "/", "^", "(", ")",
                                          "!", "%", " ", "pi", "e", "sin(", "sqrt(", "ln(", ",", "x", "2E-2"};
    // The fixed seed repeats the same texts on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 draw(20261218);
    for (int text = 0; text < 60; ++text) {
        std::string drawn;
        const int length = std::uniform_int_distribution<int>(1, 9)(draw);
        for (int i = 0; i < length; ++i) {
            // The distribution includes both bounds, hence `size() - 1`.
            drawn += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(draw)];
        }
        // Many drawn texts are malformed, such as an unclosed `sin(`. They count too, because the
        // error text and exit code must also agree.
        expectSameAsFull({"eval", drawn}, group);
    }
}

TEST(FrontProgramTest, AsciiIsAnsweredWithoutTheFullProgram) {
    const std::string missing = "/nonexistent/zentaro";
    const ProcessResult answered = throughFront({"eval", "sin(0.5) + 2^10"}, missing);
    EXPECT_EQ(answered.exitCode, 0) << answered.err;
    EXPECT_EQ(answered.out, "1024.4794255386041\n");
    EXPECT_EQ(answered.err, "");

    // One example for each reason to hand over: a character outside ASCII, an expression with an
    // error, and a command other than `eval`. Standard output must stay empty.
    for (const std::vector<std::string>& needsFull :
         {std::vector<std::string>{"eval", "2\u00D73"}, {"eval", "2+"}, {"state"}}) {
        const ProcessResult handedOn = throughFront(needsFull, missing);
        EXPECT_EQ(handedOn.exitCode, 70) << needsFull[0];
        EXPECT_EQ(handedOn.out, "");
        EXPECT_EQ(handedOn.err, "zentaro: cannot start " + missing + ": No such file or directory\n");
    }
}

// A front program named as its own full program says so, instead of starting itself without end.
TEST(FrontProgramTest, TheFrontIsNeverItsOwnFullProgram) {
    // The text has to be one that the front cannot answer alone. With a valid ASCII expression it
    // would never look for the full program, and the check would not be reached.
    const ProcessResult result = throughFront({"eval", "2+"}, ZENTARO_FRONT_PATH);
    EXPECT_EQ(result.exitCode, 70);
    EXPECT_NE(result.err.find("is this front program"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace zentaro
