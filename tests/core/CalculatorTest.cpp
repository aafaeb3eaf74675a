// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"

#include "core/SettingsSchema.h"
#include "core/UserDefaults.h"
#include "engine/UnicodeText.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zentaro::core {
namespace {

using Kind = engine::MathParserError::Kind;
using zentaro::testing::TemporaryFolder;

// A suite in a temporary folder with the defaults the programs register, and a Calculator on it.
class CalculatorSetup {
public:
    // The comma expression registers the defaults and then yields the store, so every setting
    // already has its default when the Calculator is constructed on it.
    explicit CalculatorSetup(const std::string& locale = "en_US")
        : defaults_(folder_ / "defaults.sqlite"), calculator_((registerDefaults(defaults_), defaults_), locale) {}

    static void registerDefaults(UserDefaults& defaults) { defaults.registerDefaults(registeredSettingDefaults()); }

    // Appends a key's text to the stored expression and redraws, as typing on the keypad does.
    Calculation type(std::string_view key) {
        // The stored expression is already normalised and grouped, so a key lands behind display
        // text: "1,234" plus "5" is passed on as "1,2345" and comes back as "12,345". The decimals
        // come from the store, so a test that wants other decimals for typed keys must set them
        // there first.
        return calculator_.calculate(stored("equation") + std::string(key), defaults_.integer("decimals"));
    }
    // Runs a full calculation per key, as a user would cause, and returns only the last one. An
    // empty list gives a default-constructed Calculation.
    Calculation typeAll(std::initializer_list<std::string_view> keys) {
        Calculation last;
        for (const std::string_view key : keys) last = type(key);
        return last;
    }

    // The "?" marks a key without a value, so a missing entry can't pass for an empty text or for
    // "0".
    std::string stored(std::string_view key) { return defaults_.string(key).value_or("?"); }
    UserDefaults& defaults() { return defaults_; }
    Calculator& calculator() { return calculator_; }

private:
    // Declaration order matters: members are built from top to bottom and destroyed in reverse, so
    // the folder exists before the database file is opened in it and outlives both the store and
    // the Calculator.
    TemporaryFolder folder_;
    UserDefaults defaults_;
    Calculator calculator_;
};

// The field display is the normalised expression as it is shown and stored; result is the
// formatted value. Both are written with the separators of the locale.
struct CalculationCase {
    const char* locale;
    const char* equation;
    int decimals;
    const char* display;
    const char* result;
};

class Calculations : public ::testing::TestWithParam<CalculationCase> {};

// Each row has to evaluate without error, because only then does "calculatedEquation" follow
// "equation". Expressions that fail have their own test below.
TEST_P(Calculations, NormaliseEvaluateAndStore) {
    const CalculationCase& c = GetParam();
    CalculatorSetup setup(c.locale);
    const Calculation calculation = setup.calculator().calculate(c.equation, c.decimals);
    EXPECT_EQ(calculation.equation, c.display);
    EXPECT_EQ(calculation.result, c.result);
    EXPECT_EQ(calculation.error, std::nullopt);
    EXPECT_EQ(setup.stored("equation"), c.display);
    EXPECT_EQ(setup.stored("result"), c.result);
    EXPECT_EQ(setup.stored("calculatedEquation"), c.display);
}

// Decimals outside the useful range are tolerated: -1 acts like 0, and 100000 gives the sixteen
// digits of the double. 0.125 is exact in binary, so two decimals make it a true tie, which goes
// to the even digit, "0.12". In "5×-10%+2-10%" the first percent sign is a hundredth and the
// second shrinks the 2, so -0.5 + 1.8 gives 1.3. "(2+3)+10%" is 5 × 1.1.
INSTANTIATE_TEST_SUITE_P(
    English, Calculations,
    ::testing::Values(
        CalculationCase{"en_US", "05", 10, "5", "5"}, CalculationCase{"en_US", "1234567", 10, "1,234,567", "1,234,567"},
        CalculationCase{"en_US", "1,000+1", 10, "1,000+1", "1,001"},
        CalculationCase{"en_US", "1,0,00+1", 10, "1,000+1", "1,001"},
        CalculationCase{"en_US", "12 34", 10, "1234", "1,234"},
        CalculationCase{"en_US", "007.50×2", 10, "007.50×2", "15"},
        // A typed fraction is never rounded; the result is.
        CalculationCase{"en_US", "0.123456", 2, "0.123456", "0.12"}, CalculationCase{"en_US", "2÷3", 2, "2÷3", "0.67"},
        CalculationCase{"en_US", "2÷3", 10, "2÷3", "0.6666666667"}, CalculationCase{"en_US", "2÷3", 0, "2÷3", "1"},
        CalculationCase{"en_US", "2÷3", -1, "2÷3", "1"},
        CalculationCase{"en_US", "2÷3", 100000, "2÷3", "0.6666666666666666"},
        CalculationCase{"en_US", "0.125", 2, "0.125", "0.12"},
        CalculationCase{"en_US", "1e5", 10, "100,000", "100,000"},
        // Decimal up to twelve integer digits, scientific beyond.
        CalculationCase{"en_US", "999999999999", 10, "999,999,999,999", "999,999,999,999"},
        CalculationCase{"en_US", "1000000000000", 10, "1,000,000,000,000", "1E12"},
        CalculationCase{"en_US", "0-999999999999", 10, "0-999,999,999,999", "-999,999,999,999"},
        CalculationCase{"en_US", "0-1000000×1000000", 10, "0-1,000,000×1,000,000", "-1E12"},
        CalculationCase{"en_US", "123456789×987654321", 4, "123,456,789×987,654,321", "1.2193E17"},
        CalculationCase{"en_US", "1.2345678912E15", 10, "1.2345678912E15", "1.2345678912E15"},
        // Percent rules.
        CalculationCase{"en_US", "200+10%", 10, "200+10%", "220"},
        CalculationCase{"en_US", "200-10%", 10, "200-10%", "180"}, CalculationCase{"en_US", "10%", 10, "10%", "0.1"},
        CalculationCase{"en_US", "(2+3)+10%", 10, "(2+3)+10%", "5.5"},
        CalculationCase{"en_US", "50×10%", 10, "50×10%", "5"}, CalculationCase{"en_US", "2(3)", 10, "2(3)", "6"},
        CalculationCase{"en_US", "5×-10%+2-10%", 10, "5×-10%+2-10%", "1.3"},
        // Negative zero.
        CalculationCase{"en_US", "0×-1", 10, "0×-1", "0"}, CalculationCase{"en_US", "0-0.001", 2, "0-0.001", "0"},
        CalculationCase{"en_US", "8÷0.5", 10, "8÷0.5", "16"}));

// The same text means different numbers by locale: in "de_DE" the dot in "1.234,5" only groups. A
// typed number with a decimal separator keeps its grouping as it is, so "1234,5×2" stays ungrouped
// in "fr_FR" while the result gets its U+202F. "mr_IN" groups the last three digits and then
// pairs, giving "12,34,567".
INSTANTIATE_TEST_SUITE_P(
    OtherLocales, Calculations,
    ::testing::Values(CalculationCase{"de_DE", "1234", 10, "1.234", "1.234"},
                      CalculationCase{"de_DE", "1.234,5", 10, "1.234,5", "1.234,5"},
                      CalculationCase{"de_DE", "1,5+1,5", 10, "1,5+1,5", "3"},
                      CalculationCase{"de_DE", "0,1+0,2", 10, "0,1+0,2", "0,3"},
                      CalculationCase{"de_DE", "2÷3", 2, "2÷3", "0,67"},
                      CalculationCase{"de_DE", "200+10%", 10, "200+10%", "220"},
                      CalculationCase{"de_DE", "1,5+10%", 10, "1,5+10%", "1,65"},
                      CalculationCase{"de_DE", "1000000×1000000", 10, "1.000.000×1.000.000", "1E12"},
                      CalculationCase{"de_DE", "1234567×1000000", 10, "1.234.567×1.000.000", "1,234567E12"},
                      CalculationCase{"fr_FR", "1234,5×2", 10, "1234,5×2", "2\u202F469"},
                      CalculationCase{"fr_FR", "1\u202F234×2", 10, "1\u202F234×2", "2\u202F468"},
                      CalculationCase{"de_CH", "1234.5+1", 10, "1234.5+1", "1’235.5"},
                      CalculationCase{"de_CH", "12345", 10, "12’345", "12’345"},
                      // Both separators unusual: computed and shown as in "en_US".
                      CalculationCase{"ar_EG", "1234.5+1", 10, "1234.5+1", "1,235.5"},
                      CalculationCase{"fa_IR", "1234567", 10, "1,234,567", "1,234,567"},
                      // Devanagari digits by default, Latin digits written.
                      CalculationCase{"mr_IN", "1234567", 10, "12,34,567", "12,34,567"}));

TEST(Calculator, TypingDigitsGroupsThemAsTheyCome) {
    CalculatorSetup setup("en_US");
    // A fresh store holds "0", so this key makes the text "05".
    Calculation last = setup.type("5");
    EXPECT_EQ(last.equation, "5") << "the leading zero of \"05\" vanishes";
    // Puts the expression back to "0"; otherwise the digits below would be appended to the "5".
    setup.calculator().calculate("0", 10);
    last = setup.typeAll({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(last.equation, "1,234,567");
    EXPECT_EQ(last.result, "1,234,567");
}

TEST(Calculator, TypingAFractionWithCommaAsDecimalSeparator) {
    CalculatorSetup setup("de_DE");
    EXPECT_EQ(setup.calculator().decimalSeparator(), ",");
    EXPECT_EQ(setup.calculator().groupingSeparator(), ".");
    setup.calculator().calculate("0", 10);
    // The dot is set at the fourth key, while the number is still whole. It then survives the
    // comma and the 5 because the number is left alone from there on; nothing groups it
    // afterwards.
    Calculation last = setup.typeAll({"1", "2", "3", "4"});
    EXPECT_EQ(last.equation, "1.234");
    last = setup.typeAll({",", "5"});
    EXPECT_EQ(last.equation, "1.234,5") << "a number holding D is no longer reformatted";
    EXPECT_EQ(last.result, "1.234,5");
    EXPECT_EQ(setup.stored("equation"), "1.234,5");
}

TEST(Calculator, DecimalsRoundTheResultButNotATypedFraction) {
    CalculatorSetup setup("en_US");
    // The keypad helper reads the decimals from the store for each key, so the value has to be set
    // here. The 2 passed to the next call does not reach the key presses that follow it.
    setup.defaults().set("decimals", std::int64_t{2});
    setup.calculator().calculate("0", 2);
    const Calculation last = setup.typeAll({"1", ".", "2", "3", "4", "5", "6"});
    EXPECT_EQ(last.equation, "1.23456");
    EXPECT_EQ(last.result, "1.23");
}

TEST(Calculator, FailedEvaluationKeepsResultAndCalculatedEquation) {
    CalculatorSetup setup("en_US");
    // A successful calculation comes first, so there is a known result, "42", and a known
    // "calculatedEquation" for the failures to leave untouched.
    setup.calculator().calculate("6×7", 10);
    ASSERT_EQ(setup.stored("result"), "42");

    struct Failure {
        const char* equation;
        const char* display;
        Kind kind;
    };
    // The three failures run on one store without a reset, so "42" has to survive each of them in
    // turn. "01(" loses its leading zero although it can't be evaluated, which shows that
    // normalising does not depend on a successful evaluation.
    for (const Failure& failure :
         {Failure{"6×", "6×", Kind::missingRightOperand}, Failure{"7÷0", "7÷0", Kind::divideByZero},
          Failure{"01(", "1(", Kind::missingCloseParenthesis}}) {
        const Calculation calculation = setup.calculator().calculate(failure.equation, 10);
        EXPECT_EQ(calculation.equation, failure.display);
        EXPECT_EQ(calculation.result, "42");
        EXPECT_EQ(calculation.error, failure.kind) << failure.equation;
        EXPECT_EQ(setup.stored("equation"), failure.display) << "the expression is still normalised";
        EXPECT_EQ(setup.stored("result"), "42");
        EXPECT_EQ(setup.stored("calculatedEquation"), "6×7");
    }
}

TEST(Calculator, PrepareForEngineUsesTheLocalesDecimalSeparator) {
    CalculatorSetup german("de_DE");
    // The decimal comma becomes a dot and "+10%" becomes the factor 1 + 10/100, so the engine gets
    // plain multiplication and needs to know neither the locale nor the percent rules.
    EXPECT_EQ(german.calculator().prepareForEngine("1,5+10%"), "1.5*(1.1)");
    CalculatorSetup english("en_US");
    EXPECT_EQ(english.calculator().prepareForEngine("1.5+10%"), "1.5*(1.1)");
    EXPECT_EQ(english.calculator().prepareForEngine("2(3)"), "2*(3)");
}

struct ResultCase {
    double value;
    const char* text;
};

// Values are passed straight to the formatter, which reaches inputs such as -0.0 or a negative NaN
// without needing an expression that produces them.
class Results : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Results, FormatWithTheLastDecimals) {
    CalculatorSetup setup("en_US");
    // The formatter takes no decimals of its own but uses those of the latest calculation, so this
    // call exists only to set them to 3.
    setup.calculator().calculate("1", 3);
    EXPECT_EQ(setup.calculator().formatResult(GetParam().value), GetParam().text);
}

// The limit for decimal style is the value 999999999999 itself: 999999999999.4 is already above it
// and its mantissa rounds up to "1E12". The three decimals count for the mantissa too, so
// 1.23456e15 becomes "1.235E15". A value that rounds to zero loses its minus sign, as NaN does,
// but infinity keeps it.
INSTANTIATE_TEST_SUITE_P(Values, Results,
                         ::testing::Values(ResultCase{999999999999, "999,999,999,999"},
                                           ResultCase{999999999999.4, "1E12"},
                                           ResultCase{-999999999999, "-999,999,999,999"}, ResultCase{1e12, "1E12"},
                                           ResultCase{-1e12, "-1E12"}, ResultCase{1.23456e15, "1.235E15"},
                                           ResultCase{2.0 / 3, "0.667"}, ResultCase{-0.0, "0"},
                                           ResultCase{-0.0001, "0"},
                                           ResultCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           ResultCase{-std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           ResultCase{std::numeric_limits<double>::infinity(), "∞"},
                                           ResultCase{-std::numeric_limits<double>::infinity(), "-∞"}));

TEST(Calculator, NotANumberIsShownWithoutSign) {
    CalculatorSetup setup("en_US");
    // The engine's square root of -1 is a NaN with its sign bit set.
    const Calculation calculation = setup.calculator().calculate("sqrt(-1)", 10);
    EXPECT_EQ(calculation.equation, "sqrt(-1)");
    EXPECT_EQ(calculation.result, "NaN");
    // NaN counts as a result and not as a failure, so it is shown and no error is set, unlike
    // "7÷0", which reports divideByZero.
    EXPECT_EQ(calculation.error, std::nullopt);
    EXPECT_EQ(setup.calculator().calculate("nan", 10).equation, "NaN") << "a token read as a number is reformatted";
    EXPECT_EQ(setup.calculator().formatResult(-std::nan("")), "NaN");
}

TEST(Calculator, FreshInstanceFormatsInDecimalStyleWithGrouping) {
    CalculatorSetup setup("de_DE");
    EXPECT_EQ(setup.calculator().localeName(), "de_DE");
    // No calculation has run on this instance yet, so this checks the formatter's initial state.
    EXPECT_EQ(setup.calculator().formatResult(1234.5), "1.234,5");
    EXPECT_EQ(setup.calculator().formatResult(1e13), "1E13");
    // A scientific result leaves the next one in decimal style again.
    setup.calculator().calculate("1", 4);
    // Four decimals from the call above round 1234.56789 to 1234.5679. Had the scientific style of
    // 1e13 stuck, this would come out with an exponent.
    EXPECT_EQ(setup.calculator().formatResult(1234.56789), "1.234,5679");
    EXPECT_EQ(setup.calculator().maximumFractionDigits(), 4);
}

TEST(Calculator, FallsBackToEnglishWhenBothSeparatorsAreUnusual) {
    CalculatorSetup setup("ar_EG");
    // The name reported is that of the locale in use, not the one asked for, so it agrees with the
    // two separators below.
    EXPECT_EQ(setup.calculator().localeName(), "en_US");
    EXPECT_EQ(setup.calculator().decimalSeparator(), ".");
    EXPECT_EQ(setup.calculator().groupingSeparator(), ",");
}

// Shared between the SQLite hook and the test, which sets it to zero before counting.
int commitCount = 0;
int countCommit(void*) {
    ++commitCount;
    // Zero lets the commit go ahead; any other value would make SQLite turn it into a rollback.
    return 0;
}

TEST(Calculator, WritesOnceInOneTransactionAndSkipsUnchangedValues) {
    CalculatorSetup setup("en_US");
    sqlite3* handle = setup.defaults().database().handle();
    sqlite3_commit_hook(handle, countCommit, nullptr);
    // Counting starts after the setup is built, so whatever registering the defaults commits is
    // left out.
    commitCount = 0;
    // SQLite counts changed rows from the opening of the connection, so only differences between
    // two readings say anything about one calculation.
    const int changesBefore = sqlite3_total_changes(handle);
    // All three stored texts differ from their starting value "0": the expressions become "1+2"
    // and the result "3". That makes exactly three rows to write.
    setup.calculator().calculate("01+2", 10);
    EXPECT_EQ(commitCount, 1) << "\"equation\", \"calculatedEquation\" and \"result\" in one transaction";
    EXPECT_EQ(sqlite3_total_changes(handle) - changesBefore, 3);

    const int changesAfterFirst = sqlite3_total_changes(handle);
    // The text differs from the "01+2" typed before but normalises to what is stored, so the
    // comparison has to be made on the normalised text and not on the input.
    setup.calculator().calculate("1+2", 10);
    EXPECT_EQ(sqlite3_total_changes(handle) - changesAfterFirst, 0) << "nothing changed, nothing written";
    // Takes the hook off before the setup goes out of scope, so closing the store can't call it.
    sqlite3_commit_hook(handle, nullptr, nullptr);
}

TEST(Calculator, JoinsTheCallersTransaction) {
    CalculatorSetup setup("en_US");
    {
        // The caller owns this transaction. If the calculation committed by itself, its values
        // would outlive the block and the checks after it would fail.
        auto transaction = setup.defaults().transaction();
        setup.calculator().calculate("2+2", 10);
        // Reads inside the open transaction already see the new value, which the next key press in
        // the same transaction would rely on.
        EXPECT_EQ(setup.stored("result"), "4");
        // Left without commit: the key press that started it failed, so nothing of it stays.
    }
    // After the rollback the store reads as it did at the start, so no value from the abandoned
    // transaction may linger in memory either.
    EXPECT_EQ(setup.stored("equation"), "0");
    EXPECT_EQ(setup.stored("result"), "0");
    EXPECT_EQ(setup.stored("calculatedEquation"), "0");
}

TEST(Calculator, HandlesALongPastedTextWithManyPercentSigns) {
    CalculatorSetup setup("en_US");
    std::string equation = "1";
    for (int i = 0; i < 20000; ++i) equation += "+1%";
    const Calculation calculation = setup.calculator().calculate(equation, 10);
    EXPECT_EQ(calculation.equation, equation);
    EXPECT_EQ(calculation.error, std::nullopt);
    // The true value is about 2.7E86, well within a double. Twenty thousand multiplications and
    // one power may differ in their last bits; formatting both with ten decimals keeps that
    // difference out of the comparison.
    EXPECT_EQ(calculation.result, setup.calculator().formatResult(std::pow(1.01, 20000)));
}

TEST(Calculator, AnyTextIsNormalisedAndStoredWithoutHarm) {
    CalculatorSetup setup("de_DE");
    // A fixed seed makes each run use the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string alphabet = "0123456789,.+-×÷%() e\t";
    // Picks single bytes, not characters, so the two bytes of "×" or "÷" can be torn apart and
    // give malformed UTF-8 in these rounds as well.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            // Even rounds take arbitrary bytes, including zero bytes. Odd rounds stay with
            // characters that mean something in an expression and so get further into the
            // evaluation.
            text += i % 2 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
        }
        const Calculation calculation = setup.calculator().calculate(text, 10);
        // Most of what is checked here holds whether or not the text evaluates: the stored and
        // returned texts must agree, even where the result is only kept from an earlier round.
        ASSERT_EQ(setup.stored("equation"), calculation.equation);
        ASSERT_EQ(calculation.equation.find(' '), std::string::npos);
        ASSERT_EQ(setup.stored("result"), calculation.result);
    }
}

// Every surface reads the stored expression as text: bytes that are no UTF-8 are stored as U+FFFD.
TEST(Calculator, StoresTextThatIsNoUtf8AsReplacementCharacters) {
    CalculatorSetup setup("en_US");
    // The byte 0xFF can't occur in UTF-8, and the other two texts break off inside a character.
    // The first literal is split because a hex escape takes in all hex digits that follow, so the
    // "3" would become part of it.
    for (const std::string& text : {std::string("(2\xff"
                                                "3)+10%"),
                                    std::string("7\xc3"), std::string("\xe2\x88")}) {
        const Calculation calculation = setup.calculator().calculate(text, 10);
        EXPECT_EQ(calculation.equation, engine::validUtf8(calculation.equation)) << text;
        EXPECT_NE(calculation.equation.find("\uFFFD"), std::string::npos) << text;
        EXPECT_EQ(setup.stored("equation"), calculation.equation);
    }
}

// Only what reads back is stored: a number too large for a double stays in the expression as typed, while
// the result may still show "∞".
TEST(Calculator, ANumberThatReadsAsInfiniteStaysAsTyped) {
    CalculatorSetup setup("en_US");
    // Each number is judged alone, so the 1000 next to "1e999" still gets its comma. 9e308 looks
    // harmless but lies above the largest double, about 1.8e308.
    for (const auto& [typed, expected] :
         std::vector<std::pair<std::string, std::string>>{{"1e999", "1e999"},
                                                          {"1e999+1000", "1e999+1,000"},
                                                          {"2×1E400", "2×1E400"},
                                                          {"1000+9e308", "1,000+9e308"}}) {
        const Calculation calculation = setup.calculator().calculate(typed, 10);
        EXPECT_EQ(calculation.equation, expected) << typed;
        EXPECT_EQ(setup.stored("equation"), expected) << typed;
        EXPECT_EQ(calculation.equation.find("\u221E"), std::string::npos) << typed;
    }
}

// A text that normalises to nothing (spaces only) never leaves the expression empty: the calculation is cleared.
TEST(Calculator, TextOfSpacesClearsTheCalculationInsteadOfEmptyingIt) {
    CalculatorSetup setup("en_US");
    for (const std::string& text : {std::string("       "), std::string(" "), std::string("")}) {
        // Every round starts from a non-zero calculation, so clearing it is visible in all three
        // stored texts.
        setup.calculator().calculate("12+3", 10);
        ASSERT_EQ(setup.stored("result"), "15");
        const Calculation calculation = setup.calculator().calculate(text, 10);
        EXPECT_EQ(calculation.equation, "0") << '"' << text << '"';
        // Unlike a failed evaluation, which keeps the old result, clearing resets the result as
        // well and reports no error.
        EXPECT_EQ(calculation.result, "0");
        EXPECT_EQ(calculation.error, std::nullopt);
        EXPECT_EQ(setup.stored("equation"), "0");
        EXPECT_EQ(setup.stored("result"), "0");
        EXPECT_EQ(setup.stored("calculatedEquation"), "0");
    }
}

TEST(Calculator, ThreadsEachGetTheirOwnDecimals) {
    CalculatorSetup setup("en_US");
    struct Job {
        std::string equation;
        int decimals;
        std::string result;
    };
    std::vector<Job> jobs;
    for (int decimals = 0; decimals < 4; ++decimals) {
        for (int n = 1; n <= 30; ++n) {
            const std::string equation = std::to_string(n * 1000) + "÷7";
            // The expected results are computed here on one thread, before any other starts. The
            // decimals show in the text: 1000÷7 is "143", "142.9", "142.86" or "142.857", so a
            // thread that picked up another's decimals would give a mismatch.
            jobs.push_back({equation, decimals, setup.calculator().calculate(equation, decimals).result});
        }
    }
    std::vector<std::thread> threads;
    // One slot per thread, sized before the threads start, so they count without a lock.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        // The index t is captured by value because the loop goes on changing it. The rest is
        // captured by reference and stays alive until the threads are joined.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round) {
                // Threads 0 and 2 take the even jobs and 1 and 3 the odd ones, so pairs work on
                // the same expressions at the same time, and each thread passes through all four
                // decimals.
                for (std::size_t j = static_cast<std::size_t>(t); j < jobs.size(); j += 2) {
                    const Calculation calculation = setup.calculator().calculate(jobs[j].equation, jobs[j].decimals);
                    if (calculation.result != jobs[j].result) ++mismatches[static_cast<std::size_t>(t)];
                }
            }
        });
    }
    // Joining comes before reading the counts, since it makes the threads' writes visible here.
    for (std::thread& thread : threads) thread.join();
    for (const int mismatch : mismatches) EXPECT_EQ(mismatch, 0);
}

}  // namespace
}  // namespace zentaro::core
