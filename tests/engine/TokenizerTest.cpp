// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OperatorSet.h"
#include "engine/Tokenizer.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

// Checks how a text is cut into raw tokens, each with a class, a string and a range counted in
// characters. The tokenize helper builds a fresh Tokenizer for each text and writes its tokens, or
// its error, as one line, using shortClass for the token classes. Tables and small tests cover the
// default rules, configuration switches, custom operators and locales. A random test then compares
// the tokenizer's two ways of reading, straight from the bytes and through the extractors, which
// must give the same line.
std::string shortClass(RawTokenClass tokenClass) {
    switch (tokenClass) {
    case RawTokenClass::hexNumber:
        return "hex";
    case RawTokenClass::octalNumber:
        return "oct";
    case RawTokenClass::decimalNumber:
        return "dec";
    case RawTokenClass::fractionNumber:
        return "frac";
    case RawTokenClass::localizedNumber:
        return "loc";
    case RawTokenClass::exponent:
        return "exp";
    case RawTokenClass::variable:
        return "var";
    case RawTokenClass::operatorText:
        return "op";
    case RawTokenClass::identifier:
        return "id";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can still warn about a class that was added but not handled.
    return "?";
}

// "dec 12@0..2 | op +@2..3" or "error cannotParseVariable@0..0"; positions counted from `origin`.
std::string tokenize(std::string_view text, const Configuration& configuration, std::int64_t origin = 0) {
    Tokenizer tokenizer(text, configuration);
    const Either<std::vector<RawToken>> tokens = tokenizer.tokenize();
    // An error replaces the whole result: tokens read before it are not returned.
    if (!tokens) {
        const MathParserError& error = tokens.error();
        // Subtracting the origin lets a text read behind extra leading characters print the same
        // positions as the text alone.
        return "error " + std::string(kindName(error.kind())) + "@" + std::to_string(error.range().lower - origin) +
               ".." + std::to_string(error.range().upper - origin);
    }
    std::string out;
    for (const RawToken& token : tokens.value()) {
        if (!out.empty()) out += " | ";
        out += shortClass(token.tokenClass) + " " + token.string + "@" + std::to_string(token.range.lower - origin) +
               ".." + std::to_string(token.range.upper - origin);
    }
    return out;
}

struct Row {
    std::string text;
    std::string expected;
};

// Makes GoogleTest name a failing parameter by its text instead of dumping the bytes of the two
// strings.
void PrintTo(const Row& row, std::ostream* out) { *out << '"' << row.text << '"'; }

class DefaultTokenizing : public ::testing::TestWithParam<Row> {};

// Class, string and range are compared together, so a token of the right kind at the wrong
// position fails as well.
TEST_P(DefaultTokenizing, ReadsTokens) {
    EXPECT_EQ(tokenize(GetParam().text, Configuration::defaultConfiguration()), GetParam().expected);
}

// A prefix without valid digits is given back: "0x" is the number 0 and the name x, and "1e+"
// splits into three tokens. A number takes one dot, so "1.2.3" leaves ".3" for a second number.
// Superscripts continue a name, but after a number or a parenthesis they form an exponent, written
// with ordinary digits. A quoted variable's range includes its quotes, its string does not, and an
// escape counts as two characters in the range but one in the name.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, DefaultTokenizing,
    ::testing::Values(
        Row{"", ""}, Row{" \t\r\n\u00A0\u2029", ""}, Row{"1\n2", "dec 1@0..1 | dec 2@2..3"},
        Row{"1\r\n2", "dec 1@0..1 | dec 2@2..3"},  // CR LF is one separator character
        Row{"ab\ncd", "id ab\ncd@0..5"},           // a line break does not end an identifier
        Row{"0x1F", "hex 1F@2..4"}, Row{"0X1f+1", "hex 1f@2..4 | op +@4..5 | dec 1@5..6"},
        Row{"0xZ", "dec 0@0..1 | id xZ@1..3"}, Row{"0x", "dec 0@0..1 | id x@1..2"}, Row{"0o17", "oct 17@2..4"},
        Row{"0o8", "dec 0@0..1 | id o8@1..3"}, Row{"1e5", "dec 1e5@0..3"}, Row{"1e", "dec 1@0..1 | id e@1..2"},
        Row{"1e+", "dec 1@0..1 | id e@1..2 | op +@2..3"}, Row{"2e\u22123", "dec 2e\u22123@0..4"},
        Row{"2E+3", "dec 2E+3@0..4"}, Row{".5", "dec .5@0..2"}, Row{"5.", "dec 5.@0..2"},
        Row{"1.2.3", "dec 1.2@0..3 | dec .3@3..5"}, Row{".", "id .@0..1"},  // no number: the dot becomes a name
        Row{".e5", "id .e5@0..3"},                                          // an exponent needs a digit before it
        Row{"3\u00BD", "dec 3@0..1 | frac \u00BD@1..2"},
        Row{"x\u00B2\u00B3", "id x\u00B2\u00B3@0..3"},  // superscripts continue a name
        Row{"2\u00B2\u00B3", "dec 2@0..1 | exp 23@1..3"},
        Row{"(x)\u207B\u00B9", "op (@0..1 | id x@1..2 | op )@2..3 | exp -1@3..5"},
        Row{"sin\u207B\u00B9(1)", "id sin\u207B\u00B9@0..5 | op (@5..6 | dec 1@6..7 | op )@7..8"},
        Row{"$abc", "var abc@0..4"}, Row{"$a$b", "var a$b@0..4"}, Row{"$", "error cannotParseVariable@0..0"},
        Row{"$1", "error cannotParseVariable@0..0"}, Row{"$ x", "error cannotParseVariable@0..1"},
        Row{"$+", "error cannotParseVariable@0..1"}, Row{"\"my var\"", "var my var@0..8"},
        Row{"'it\"s'", "var it\"s@0..6"}, Row{"\"a\\nb\"", "var a\nb@0..6"}, Row{"\"a\\\"b\"", "var a\"b@0..6"},
        Row{"\"\"", "error zeroLengthVariable@0..2"}, Row{"\"abc", "error cannotParseQuotedVariable@0..4"},
        Row{"x+1", "id x@0..1 | op +@1..2 | dec 1@2..3"}, Row{"sin2", "id sin2@0..4"}, Row{"a.b", "id a.b@0..3"},
        Row{"2\u00D73", "dec 2@0..1 | op \u00D7@1..2 | dec 3@2..3"}, Row{"2*3", "dec 2@0..1 | op *@1..2 | dec 3@2..3"},
        Row{"5\u00B0", "dec 5@0..1 | op \u00B0@1..2"}, Row{"\u221A9", "op \u221A@0..1 | dec 9@1..2"},
        Row{"caf\u00E9+e\u0301", "id caf\u00E9@0..4 | op +@4..5 | id e\u0301@5..6"}, Row{"&", "id &@0..1"}));

Configuration withZeroLengthVariables() {
    Configuration configuration;
    // A "$" with no name after it now reads as a variable with an empty name, where the default
    // configuration reports an error.
    configuration.allowZeroLengthVariables = true;
    return configuration;
}

Configuration withoutUnescaping() {
    Configuration configuration;
    // Backslash sequences inside quotes are then kept as the characters they were written with.
    configuration.unescapesQuotedVariables = false;
    return configuration;
}

TEST(TokenizerTest, ZeroLengthVariablesWhenAllowed) {
    const Configuration configuration = withZeroLengthVariables();
    EXPECT_EQ(tokenize("$", configuration), "var @0..1");
    // A digit cannot begin a variable's name, so the empty variable ends after the "$" and the 1
    // is a number of its own.
    EXPECT_EQ(tokenize("$1", configuration), "var @0..1 | dec 1@1..2");
    EXPECT_EQ(tokenize("$ x", configuration), "var @0..1 | id x@2..3");
    // The string is empty, yet the range covers both quotes.
    EXPECT_EQ(tokenize("\"\"", configuration), "var @0..2");
}

TEST(TokenizerTest, EscapesKeptWhenNotUnescaping) {
    // In the text itself this is a, a backslash, n and b between quotes. The name keeps all four
    // characters, where unescaping would turn the middle two into a line break.
    EXPECT_EQ(tokenize("\"a\\nb\"", withoutUnescaping()), "var a\\nb@0..6");
}

TEST(TokenizerTest, LetterOperatorsMatchWithoutCaseButNotInsideWords) {
    auto set = std::make_shared<OperatorSet>(true);
    set->addTokens({"mod"}, Operator(BuiltInOperator::modulo));
    Configuration configuration;
    configuration.operatorSet = set;
    // The match ignores case, but the token keeps the spelling from the text.
    EXPECT_EQ(tokenize("7 MOD 2", configuration), "dec 7@0..1 | op MOD@2..5 | dec 2@6..7");
    // A digit directly after the word does not prevent the match, while a letter does: "model"
    // stays one name.
    EXPECT_EQ(tokenize("7mod2", configuration), "dec 7@0..1 | op mod@1..4 | dec 2@4..5");
    EXPECT_EQ(tokenize("model", configuration), "id model@0..5");
    // An unfinished letter operator falls back to a name, unlike an unfinished one made of signs,
    // which is an error.
    EXPECT_EQ(tokenize("mo", configuration), "id mo@0..2");
}

TEST(TokenizerTest, LongestOperatorWinsAndIncompleteOperatorsFail) {
    auto set = std::make_shared<OperatorSet>(true);
    // A set may be given new operators, placed by their precedence relative to an existing one.
    // Here "==" binds less tightly than addition. No operator consists of a single "=", which the
    // last check relies on.
    set->addOperator(std::make_shared<Operator>("l_eq", Operator::Arity::binary, Operator::Associativity::left,
                                                std::vector<std::string>{"=="}),
                     OperatorSet::Relation::lessThan, Operator(BuiltInOperator::add));
    set->addTokens({"**"}, Operator(BuiltInOperator::power));
    Configuration configuration;
    configuration.operatorSet = set;
    EXPECT_EQ(tokenize("2**3", configuration), "dec 2@0..1 | op **@1..3 | dec 3@3..4");
    // The longest match is taken at each position without looking ahead: the first two stars form
    // "**", and the third is left as an operator of its own.
    EXPECT_EQ(tokenize("2***3", configuration), "dec 2@0..1 | op **@1..3 | op *@3..4 | dec 3@4..5");
    EXPECT_EQ(tokenize("1==1", configuration), "dec 1@0..1 | op ==@1..3 | dec 1@3..4");
    // "=" begins a known operator but does not complete one, so it is an error at that position. A
    // sign that begins no operator, such as "&" in the table above, becomes a name instead.
    EXPECT_EQ(tokenize("1=1", configuration), "error cannotParseOperator@1..1");
}

TEST(TokenizerTest, LocalizedNumbersFollowTheLocale) {
    Configuration german;
    german.locale = "de_DE";
    // With a locale set, plain digits such as the 2 also come out as localized numbers instead of
    // decimal ones.
    EXPECT_EQ(tokenize("1234,5+2", german), "loc 1234,5@0..6 | op +@6..7 | loc 2@7..8");
    EXPECT_EQ(tokenize("3,", german), "loc 3@0..1 | op ,@1..2");  // a trailing separator is left over
    EXPECT_EQ(tokenize(",5", german), "loc ,5@0..2");             // a leading separator only at the start
    Configuration american;
    american.locale = "en_US";
    EXPECT_EQ(tokenize("1234.5*2", american), "loc 1234.5@0..6 | op *@6..7 | loc 2@7..8");
    // Read one character at a time, a number ends where a prefix stops reading as one: "1," is no number.
    EXPECT_EQ(tokenize("1,234", american), "loc 1@0..1 | op ,@1..2 | loc 234@2..5");
    EXPECT_EQ(tokenize("x", american), "id x@0..1");
}

// A set with operators of several characters, of letters and outside ASCII, beside the default ones.
std::shared_ptr<OperatorSet> setWithLongerOperators() {
    auto set = std::make_shared<OperatorSet>(true);
    set->addTokens({"mod"}, Operator(BuiltInOperator::modulo));
    set->addTokens({"**"}, Operator(BuiltInOperator::power));
    // Several spellings may belong to one operator. The second is a single character outside
    // ASCII, so both an ASCII and a multi-byte match lead to the same operator.
    set->addOperator(std::make_shared<Operator>("l_eq", Operator::Arity::binary, Operator::Associativity::left,
                                                std::vector<std::string>{"==", "\u2261"}),
                     OperatorSet::Relation::lessThan, Operator(BuiltInOperator::add));
    set->addOperator(std::make_shared<Operator>("l_and", Operator::Arity::binary, Operator::Associativity::left,
                                                std::vector<std::string>{"\u2227\u2227", "and"}),
                     OperatorSet::Relation::lessThan, Operator(BuiltInOperator::add));
    return set;
}

// A text that begins with a line separator (a control character) is cut into characters before any token is
// read, so every token comes from the extractors; without it, most come straight from the bytes. Both readings
// must agree.
TEST(TokenizerTest, ReadsTextsStraightFromTheirBytesAsTheExtractorsDo) {
    // Many pieces change their meaning next to others: two "*" become "**", "1e" before "42"
    // becomes a number with an exponent, and "\r" before "\n" becomes one separator character.
    // "'z" opens a quote that may never be closed, so errors are compared too.
    static const std::array<const char*, 51> pieces{
        "1",      "0",      "42",     "2.5",    ".5",   "5.", "1e3",   "2E-2", "1e",     "1e\u22122", ".",
        "0x1F",   "0X",     "0o7",    "+",      "-",    "*",  "/",     "%",    "^",      "!",         "(",
        ")",      ",",      " ",      "\t",     "\n",   "pi", "sin",   "MOD",  "mod",    "model",     "**",
        "==",     "=",      "\u2261", "\u2227", "and",  "$x", "\"y\"", "'z",   "\u221A", "\u00D7",    "\u2212",
        "\u00B2", "\u00BD", "\u00E9", "\u00A0", "\r\n", "\r", "a\r\nb"};
    Configuration longer;
    longer.operatorSet = setWithLongerOperators();
    // Operators may own texts that begin other tokens, which are read first.
    Configuration clashing;
    clashing.operatorSet = std::make_shared<OperatorSet>(true);
    clashing.operatorSet->addTokens({".", "$", "'", "\"", "x"}, Operator(BuiltInOperator::factorial));
    // The fixed seed keeps the generated texts the same from run to run, so a mismatch can be
    // reproduced.
    std::mt19937 random(31);
    int readDirectly = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(1, 12)(random);
        for (int p = 0; p < length; ++p) {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        }
        // Every text is read with all three sets, since which operators exist decides where a
        // token ends.
        const std::array<const Configuration*, 3> configurations{&Configuration::defaultConfiguration(), &longer,
                                                                 &clashing};
        for (const Configuration* configuration : configurations) {
            // Makes sure the text with the separator in front really goes through the extractors.
            // Otherwise the comparison below might set the direct reading against itself and prove
            // nothing.
            ASSERT_FALSE(Tokenizer("\u2028" + text, *configuration).readsDirectly());
            readDirectly += Tokenizer(text, *configuration).readsDirectly() ? 1 : 0;
            // The separator yields no token but moves everything by one character: "42" is at 0..2
            // alone and at 1..3 behind it. The origin of 1 takes that shift off again, for errors
            // as well as tokens.
            ASSERT_EQ(tokenize(text, *configuration), tokenize("\u2028" + text, *configuration, 1)) << text;
        }
    }
    // 20000 texts with three configurations make 60000 readings, and more than half must have been
    // direct. If the tokenizer hardly ever took the direct way, the comparison would pass without
    // testing it.
    EXPECT_GT(readDirectly, 30000);
}

// A Tokenizer is used up by reading: a second call succeeds with an empty list and does not start
// over. Reading a text again therefore takes a new Tokenizer, which is what the tokenize helper
// creates on every call.
TEST(TokenizerTest, SecondCallFindsTheTextRead) {
    Tokenizer tokenizer("1+2", Configuration::defaultConfiguration());
    ASSERT_TRUE(tokenizer.tokenize());
    const auto again = tokenizer.tokenize();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.value().empty());
}

}  // namespace
}  // namespace zentaro::engine
