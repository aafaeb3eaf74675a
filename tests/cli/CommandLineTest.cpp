#include "tests/support/ProcessRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro {
namespace {

using testing::runProcess;

testing::ProcessResult zentaro(const std::vector<std::string>& arguments) {
    return runProcess(ZENTARO_CLI_PATH, arguments);
}

TEST(CommandLineTest, TreePrintsTheParsedTree) {
    struct Row {
        const char* text;
        const char* printed;
    };
    const Row rows[]{
        {"2+3*4", "2.0 + 3.0 * 4.0\n"},
        {"2(3+4)\u00B2\u2212\u221A9", "2.0((3.0 + 4.0) ^ 2.0) - \u221A9.0\n"},
        {"(1+2)*3", "(1.0 + 2.0) * 3.0\n"},
        {"max(1, 2, 3)", "max(1.0, 2.0, 3.0)\n"},
        {"$x + \"my var\"", "$x + \"my var\"\n"},
        {"5!", "5.0!\n"},
        {"pi", "pi()\n"},
    };
    for (const Row& row : rows) {
        const auto result = zentaro({"tree", row.text});
        EXPECT_EQ(result.exitCode, 0) << row.text;
        EXPECT_EQ(result.out, row.printed) << row.text;
        EXPECT_EQ(result.err, "") << row.text;
    }
    const auto calls = zentaro({"tree", "--calls", "(1+2)*3"});
    EXPECT_EQ(calls.exitCode, 0);
    EXPECT_EQ(calls.out, "multiply(add(1.0, 2.0), 3.0)\n");
}

TEST(CommandLineTest, EvalPrintsTheShortestTextOfTheValue) {
    struct Row {
        const char* text;
        const char* printed;
    };
    const Row rows[]{
        {"2+3", "5\n"},
        {"100000", "100000\n"},
        {"0.1", "0.1\n"},
        {"-2.5", "-2.5\n"},
        {"1e16", "1e+16\n"},
        {"0.00001", "1e-05\n"},
        {"1/3", "0.3333333333333333\n"},
        {"\u221A(0-1)", "nan\n"},
        {"0-\u221A(0-1)", "nan\n"},
        {"9^999", "inf\n"},
        {"0-9^999", "-inf\n"},
        {"2 3", "6\n"},
        {"2^3^2", "512\n"},
        {"trunc(0-2.5)", "-2\n"},
        {"10%3", "1\n"},
        {"sin(pi/2)", "1\n"},
        {"3\u00D7\u2153", "1\n"},
        {"floor(\u221B1000)", "10\n"},
    };
    for (const Row& row : rows) {
        const auto result = zentaro({"eval", row.text});
        EXPECT_EQ(result.exitCode, 0) << row.text << result.err;
        EXPECT_EQ(result.out, row.printed) << row.text;
    }
    for (const auto& [text, line] :
         std::vector<std::pair<std::string, std::string>>{{"7\u00F70", "error: divideByZero 0..3\n"},
                                                          {"foo(1)", "error: unknownFunction(foo) 0..6\n"},
                                                          {"$x+1", "error: unknownVariable(x) 0..2\n"},
                                                          {"2+", "error: missingRightOperand(add) 1..2\n"}}) {
        const auto result = zentaro({"eval", text});
        EXPECT_EQ(result.exitCode, 1) << text;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, line);
    }
}

TEST(CommandLineTest, EngineErrorsGoToStandardErrorWithExitOne) {
    struct Row {
        const char* text;
        const char* line;
    };
    const Row rows[]{
        {"2+", "error: missingRightOperand(add) 1..2\n"},
        {"", "error: emptyGroup 0..0\n"},
        {"1)", "error: missingOpenParenthesis 1..2\n"},
        {"\u00D73", "error: ambiguousOperator 0..1\n"},
        {"\u00E9\u00E9\u00E9+", "error: missingRightOperand(add) 3..4\n"},  // positions count characters, not bytes
        {"e\u0301e\u0301+", "error: missingRightOperand(add) 2..3\n"},
    };
    for (const Row& row : rows) {
        const auto result = zentaro({"tree", row.text});
        EXPECT_EQ(result.exitCode, 1) << row.text;
        EXPECT_EQ(result.out, "") << row.text;
        EXPECT_EQ(result.err, row.line) << row.text;
    }
}

TEST(CommandLineTest, UsageAndUsageErrors) {
    for (const std::vector<std::string>& help : {std::vector<std::string>{}, {"--help"}}) {
        const auto result = zentaro(help);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_NE(result.out.find("Usage: zentaro"), std::string::npos);
    }
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"frobnicate"}, {"tree"}, {"tree", "1", "2"}}) {
        const auto result = zentaro(wrong);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace
}  // namespace zentaro
