// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/CommandLine.h"
#include "deliverables/zentaro/ErrorText.h"
#include "deliverables/zentaro/StoredTextOutput.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zentaro {
namespace {

using testing::runProcess;

// Runs the built command-line program as a child process and compares its exact output, error text
// and exit code with tables of expected rows. The codes checked are 0 for success, 1 for an
// expression that cannot be parsed or calculated, and 2 for a wrong command line. Standard input
// is fed through a shell pipeline, since the plain helper passes only arguments. Caret lines and
// the escaping of stored text are checked by calling the `cli` functions inside the test process,
// where a terminal can be claimed and a NUL byte passed.
testing::ProcessResult zentaro(const std::vector<std::string>& arguments) {
    return runProcess(ZENTARO_PATH, arguments);
}

TEST(CommandLineTest, TreePrintsTheParsedTree) {
    struct Row {
        const char* text;
        const char* printed;
    };
    // A number is printed with its decimal, a superscript comes back as `^ 2.0`, and factors
    // written side by side stay without an operator. The constant `pi` is printed as a call
    // without arguments.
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
    // With `--calls` the nesting alone carries the grouping: `add` stands inside `multiply`, so
    // the parentheses of `(1+2)*3` are not printed.
    const auto calls = zentaro({"tree", "--calls", "(1+2)*3"});
    EXPECT_EQ(calls.exitCode, 0);
    EXPECT_EQ(calls.out, "multiply(add(1.0, 2.0), 3.0)\n");
}

TEST(CommandLineTest, EvalPrintsTheShortestTextOfTheValue) {
    struct Row {
        const char* text;
        const char* printed;
    };
    // Overflow and the root of a negative number are values, not errors: 9^999 is beyond the range
    // of a double and prints `inf` with exit code 0. Powers group from the right, so `2^3^2` is
    // 2^9 = 512 and not 8^2 = 64. Numbers with a space between them multiply, which makes `2 3`
    // equal 6, and a negated nan prints without a sign.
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
    // Ranges start at 0 and exclude their end. The division covers all three characters of `7÷0`,
    // hence 0..3, while a missing right operand is reported at its operator alone, 1..2 in `2+`.
    for (const auto& [text, line] :
         std::vector<std::pair<std::string, std::string>>{{"7\u00F70", "error: divideByZero 0..3\n"},
                                                          {"foo(1)", "error: unknownFunction(foo) 0..6\n"},
                                                          {"$x+1", "error: unknownVariable(x) 0..2\n"},
                                                          {"2+", "error: missingRightOperand(add) 1..2\n"}}) {
        const auto result = zentaro({"eval", "--error-format=code", text});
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
    // An empty text still has a range, the empty 0..0. An accent written as a separate combining
    // mark belongs to its letter, so the last row holds five code points but only three
    // characters, and its `+` lies at 2..3.
    const Row rows[]{
        {"2+", "error: missingRightOperand(add) 1..2\n"},
        {"", "error: emptyGroup 0..0\n"},
        {"1)", "error: missingOpenParenthesis 1..2\n"},
        {"\u00D73", "error: ambiguousOperator 0..1\n"},
        {"\u00E9\u00E9\u00E9+", "error: missingRightOperand(add) 3..4\n"},  // positions count characters, not bytes
        {"e\u0301e\u0301+", "error: missingRightOperand(add) 2..3\n"},
    };
    for (const Row& row : rows) {
        // The format is given as a separate word here and joined with `=` in the eval test, so
        // both spellings stay covered.
        const auto result = zentaro({"tree", "--error-format", "code", row.text});
        EXPECT_EQ(result.exitCode, 1) << row.text;
        EXPECT_EQ(result.out, "") << row.text;
        EXPECT_EQ(result.err, row.line) << row.text;
    }
}

TEST(CommandLineTest, UsageAndUsageErrors) {
    // No arguments at all counts as asking for help, with exit code 0. The first element spells
    // out its type because a bare braced list gives the loop nothing to deduce it from.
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
        // A usage error is exactly one line, so the whole help text must not be printed along with
        // it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

// The command line with `input` on its standard input.
testing::ProcessResult zentaroReading(const std::string& input, const std::vector<std::string>& arguments) {
    // With `-c`, the shell takes the first word after the script as `$0`, here the program, and
    // the next as `$1`, the input. After `shift`, `"$@"` holds just the program's own arguments.
    // `printf '%s'` adds no line feed, which the row with an unterminated last line needs, and a
    // pipeline returns the status of its last command, so the exit code is the program's.
    std::vector<std::string> shellArguments{"-c", "input=$1; shift; printf '%s' \"$input\" | \"$0\" \"$@\"",
                                            ZENTARO_PATH, input};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    return runProcess("/bin/sh", shellArguments);
}

TEST(CommandLineTest, EvalReadsStandardInputOneExpressionALine) {
    struct Row {
        const char* input;
        std::vector<std::string> arguments;
        const char* out;
        const char* err;
        int exitCode;
    };
    const Row rows[]{
        {"1+2\n2^10\n", {"eval"}, "3\n1024\n", "", 0},
        {"1+2\n2^10\n", {"eval", "-"}, "3\n1024\n", "", 0},
        {"1+2\n2^10\n", {"eval", "--", "-"}, "3\n1024\n", "", 0},
        {"6*7", {"eval"}, "42\n", "", 0},               // the last line without its line feed
        {"1+1\r\n2+2\r\n", {"eval"}, "2\n4\n", "", 0},  // CR LF
        {"\n  \n1\n\n", {"eval"}, "1\n", "", 0},        // blank lines are passed over
        {"", {"eval"}, "", "", 0},
        {"1+2\nfoo(1)\n\n7\u00F70\n4\n",
         {"eval"},
         "3\n4\n",
         "error: line 2: unknown function \u201Cfoo\u201D at 1\nerror: line 4: division by zero at 1\n",
         1},
        {"2+\n", {"eval", "--error-format=code"}, "", "error: line 1: missingRightOperand(add) 1..2\n", 1},
    };
    for (const Row& row : rows) {
        const auto result = zentaroReading(row.input, row.arguments);
        EXPECT_EQ(result.out, row.out) << row.input;
        EXPECT_EQ(result.err, row.err) << row.input;
        EXPECT_EQ(result.exitCode, row.exitCode) << row.input;
    }
}

TEST(CommandLineTest, ErrorsInWordsMarkTheirPlace) {
    struct Row {
        const char* text;
        const char* line;
    };
    // Places in words start at 1, unlike the ranges of the code format: `foo` in `1+foo(2)` has
    // index 2 and is reported at 3. Only the start of the range is given.
    const Row rows[]{
        {"1+foo(2)", "error: unknown function \u201Cfoo\u201D at 3\n"},
        {"2+", "error: nothing after \u201C+\u201D at 2\n"},
        {"7\u00F70", "error: division by zero at 1\n"},
        {"", "error: nothing to calculate at 1\n"},
        {"(1+2", "error: \u201C(\u201D without its \u201C)\u201D at 1\n"},
        {"1)", "error: \u201C)\u201D without its \u201C(\u201D at 2\n"},
        {"\u00E9\u00E9\u00E9+", "error: nothing after \u201C+\u201D at 4\n"},  // places count characters
        {"$x+1", "error: unknown variable \u201Cx\u201D at 1\n"},
        {"1+f\x1B[2J(1)", "error: unknown function \u201Cf\\x1b[2J\u201D at 3\n"},  // never a raw control character
    };
    for (const Row& row : rows) {
        const auto result = zentaro({"eval", row.text});
        EXPECT_EQ(result.exitCode, 1) << row.text;
        EXPECT_EQ(result.out, "") << row.text;
        EXPECT_EQ(result.err, row.line) << row.text;
    }
}

TEST(CommandLineTest, ACaretLineMarksThePlaceOnATerminal) {
    struct Row {
        const char* text;
        engine::CharacterRange range;
        const char* lines;
    };
    // Carets are placed by terminal columns, not by characters. In the row with the wide
    // character, `x` has index 2 but is preceded by 2 + 1 columns, so three spaces come first. An
    // empty range still gets one caret. A text that cannot be shown faithfully on one line gives
    // no lines at all.
    const Row rows[]{
        {"1+foo(2)", {2, 8}, "1+foo(2)\n  ^^^^^^\n"},
        {"2+", {1, 2}, "2+\n ^\n"},
        {"2+", {2, 2}, "2+\n  ^\n"},               // a missing piece after the end
        {"\u671D+x", {2, 3}, "\u671D+x\n   ^\n"},  // a wide character takes two columns
        {"e\u0301+", {1, 2}, "e\u0301+\n ^\n"},    // a combining mark takes none
        {"", {0, 0}, ""},                          // nothing to show
        {"1\n+", {1, 2}, ""},                      // not one line
        {"1\x1B[2J", {0, 1}, ""},                  // a control character
        {"1+\x07", {1, 1}, ""},                    // even after the place
    };
    for (const Row& row : rows) EXPECT_EQ(cli::caretLines(row.text, row.range), row.lines) << row.text;

    // Through the whole command line, with standard error a terminal.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{"eval", "2*3+"};
    // The last member, `true`, says that standard error is a terminal, which adds the text and its
    // caret line below the message. The `+` has index 3, so it is reported at 4 with three spaces
    // before the caret.
    EXPECT_EQ(cli::runCommandLine(arguments, {in, out, err, true}), cli::exitEngineError);
    EXPECT_EQ(err.str(), "error: nothing after \u201C+\u201D at 4\n2*3+\n   ^\n");
}

TEST(CommandLineTest, DoubleDashEndsTheOptions) {
    struct Row {
        std::vector<std::string> arguments;
        const char* out;
        int exitCode;
    };
    // `-e` is refused as an unknown option although `-5` is taken as text, so the digit decides.
    // After the first `--` everything is text: `--5` is a double negation giving 5, and a second
    // `--` is one argument too many for `tree`.
    const Row rows[]{
        {{"eval", "--", "-5"}, "-5\n", 0},
        {{"eval", "-5"}, "-5\n", 0},  // a text that begins with "-" and a digit is no option
        {{"eval", "--", "--5"}, "5\n", 0},
        {{"eval", "--", "-(2)"}, "-2\n", 0},
        {{"eval", "-e"}, "", 2},
        {{"eval", "--verbose", "1"}, "", 2},
        {{"eval", "--error-format=xml", "1"}, "", 2},
        {{"eval", "1", "2"}, "", 2},
        {{"tree", "--", "1", "--"}, "", 2},
    };
    for (const Row& row : rows) {
        const auto result = zentaro(row.arguments);
        EXPECT_EQ(result.out, row.out) << row.arguments.back();
        EXPECT_EQ(result.exitCode, row.exitCode) << row.arguments.back();
        if (row.exitCode == 2) {
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        }
    }
}

// Each command's help is printed without running the command: not even the shared folder is made.
TEST(CommandLineTest, VersionAndTheHelpOfEachCommand) {
    const testing::TemporaryFolder parent;
    // Only the parent exists beforehand. Had the path itself been created here, the check that no
    // command makes the folder could not work.
    const std::filesystem::path folder = parent / "group";
    struct Row {
        std::vector<std::string> arguments;
        const char* firstLine;
    };
    // A help option wins wherever it stands: the unfinished `1+` raises no error, and the keys or
    // the setting before `--help` are not carried out.
    const Row rows[]{
        {{"--version"}, "zentaro 0.1.0"},
        {{"eval", "--help"}, "Usage: zentaro eval [--error-format=words|code] [--] [TEXT | -]"},
        {{"eval", "1+", "-h"}, "Usage: zentaro eval [--error-format=words|code] [--] [TEXT | -]"},
        {{"tree", "--help"}, "Usage: zentaro tree [--calls] [--error-format=words|code] [--] TEXT"},
        {{"press", "--help"}, "Usage: zentaro press KEY..."},
        {{"press", "1", "=", "--help"}, "Usage: zentaro press KEY..."},
        {{"state", "--help"}, "Usage: zentaro state"},
        {{"get", "--help"}, "Usage: zentaro get KEY"},
        {{"set", "decimals", "3", "--help"}, "Usage: zentaro set KEY VALUE"},
        {{"shortcut", "--help"}, "Usage: zentaro shortcut NAME"},
        {{"history", "--help"}, "Usage: zentaro history"},
        {{"help", "press"}, "Usage: zentaro press KEY..."},
        {{"help"}, "Usage: zentaro COMMAND [ARGUMENTS]"},
    };
    for (const Row& row : rows) {
        const auto result = runProcess(ZENTARO_PATH, row.arguments, {{"ZENTARO_GROUP_DIR", folder.string()}});
        EXPECT_EQ(result.exitCode, 0) << row.arguments[0];
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')), row.firstLine) << row.arguments[0];
        EXPECT_EQ(result.err, "");
        EXPECT_FALSE(std::filesystem::exists(folder)) << row.arguments[0];
    }
    const auto press = zentaro({"press", "--help"});
    EXPECT_NE(press.out.find("Keys: 0 1 2 3 4 5 6 7 8 9 . , + - \u00D7 \u00F7 % +/- \u232B AC C ="), std::string::npos);
}

TEST(CommandLineTest, StoredTextIsEscapedForOutput) {
    struct Row {
        std::string stored;
        const char* printed;
    };
    const Row rows[]{
        {"12\u00D73", "12\u00D73"},
        {"a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e"},
        {"\x1B[31mred\x07", "\\x1b[31mred\\x07"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7F", "del\\x7f"},
        {"c1\u0085\u009B", "c1\\u{85}\\u{9b}"},
        {"bad\xFF\xC3", "bad\\xff\\xc3"},
        {"\u00A0\u2212", "\u00A0\u2212"},  // printable characters beyond ASCII stay
    };
    for (const Row& row : rows) EXPECT_EQ(cli::escapedForOutput(row.stored), row.printed) << row.printed;
}

}  // namespace
}  // namespace zentaro
