// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"
#include "core/Session.h"
#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"
#include "platform/testing/RecordingFeedback.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zentaro::core {
namespace {

using platform::testing::RecordingFeedback;
using zentaro::testing::TemporaryFolder;

// One shared folder with its suite, history, calculator and controller, as one process has them.
class Surface {
public:
    explicit Surface(const std::string& locale = "en_US") : Surface(std::make_shared<TemporaryFolder>(), locale) {}
    // Another process over the same folder, perhaps in another locale.
    Surface(const Surface& other, const std::string& locale) : Surface(other.folder_, locale) {}

    // A key pressed on a widget, after which the widget redraws and so brings the calculation up to date.
    PressOutcome pressOutcome(std::string_view key) {
        PressOutcome outcome = controller().handleButton(key, true);
        calculateStored(defaults(), session_.calculator());
        return outcome;
    }
    // The same where what became of the press does not matter to the test.
    void press(std::string_view key) { static_cast<void>(pressOutcome(key)); }
    void pressAll(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) EXPECT_TRUE(pressOutcome(key).written()) << key;
    }
    std::string equation() { return defaults().string(keys::equation).value_or("?"); }
    std::string result() { return defaults().string(keys::result).value_or("?"); }
    std::string calculated() { return defaults().string(keys::calculatedEquation).value_or("?"); }
    std::vector<std::string> history() {
        std::vector<std::string> records;
        for (const History& record : historyStore().fetchNewestFirst())
            records.push_back(record.equation + " = " + record.result);
        return records;
    }

    UserDefaults& defaults() { return session_.userDefaults(); }
    UserDefaultsController& controller() { return session_.keyHandler(); }
    RecordingFeedback& feedback() { return *feedback_; }
    HistoryStore& historyStore() { return session_.historyStore(); }
    Calculator& calculator() { return session_.calculator(); }
    const std::filesystem::path& folder() const { return folder_->path(); }

private:
    Surface(std::shared_ptr<TemporaryFolder> folder, const std::string& locale)
        : folder_(std::move(folder)),
          feedback_(std::make_shared<RecordingFeedback>()),
          session_(folder_->path(), feedback_, locale) {}

    std::shared_ptr<TemporaryFolder> folder_;
    std::shared_ptr<RecordingFeedback> feedback_;
    Session session_;
};

struct Sequence {
    std::vector<std::string> keys;
    std::string equation;
    std::string result;
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
    for (const std::string& key : sequence.keys) *out << '[' << key << ']';
}

class TypedKeys : public ::testing::TestWithParam<Sequence> {};

TEST_P(TypedKeys, GiveTheExpressionAndResult) {
    Surface surface;
    for (const std::string& key : GetParam().keys) surface.press(key);
    EXPECT_EQ(surface.equation(), GetParam().equation);
    EXPECT_EQ(surface.result(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    KeyHandling, TypedKeys,
    ::testing::Values(
        Sequence{{"5"}, "5", "5"}, Sequence{{"1", "2", "3", "4", "5", "6", "7"}, "1,234,567", "1,234,567"},
        Sequence{{"5", "+", "\u00D7"}, "5+", "5"},                        // the first operator stays
        Sequence{{"5", "+", "\u232B", "\u00D7", "3"}, "5\u00D73", "15"},  // delete, then replace it
        Sequence{{"5", "%", "3"}, "5%", "0.05"},                          // after a percent sign only operators
        Sequence{{"5", "%", "+", "3"}, "5%+3", "3.05"}, Sequence{{"5", "+", "%"}, "5+", "5"},
        Sequence{{"5", "%", "%"}, "5%", "0.05"}, Sequence{{"2", "0", "0", "+", "1", "0", "%"}, "200+10%", "220"},
        Sequence{{"2", "0", "0", "-", "1", "0", "%"}, "200-10%", "180"},
        Sequence{
            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3"}, "123,456,789,012", "123,456,789,012"},
        Sequence{
            {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "%"}, "123,456,789,012", "123,456,789,012"},
        Sequence{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "+", "1"},
                 "123,456,789,012+1",
                 "123,456,789,013"},
        Sequence{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "."}, "12,345,678,901.", "12,345,678,901"},
        Sequence{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", "5", "6"},
                 "1,234,567,890.5",
                 "1,234,567,890.5"},  // the separator counts towards the twelve
        Sequence{{"1", ".", "5", "."}, "1.5", "1.5"},
        Sequence{{"5", "+", ".", "5"}, "5+.5", "5.5"},  // no zero is put before it
        Sequence{{"5", "+/-"}, "-5", "-5"}, Sequence{{"5", "+/-", "+/-"}, "5", "5"},
        Sequence{{"5", "+", "3", "+/-"}, "5-3", "2"}, Sequence{{"5", "-", "3", "+/-"}, "5+3", "8"},
        Sequence{{"5", "\u00D7", "3", "+/-"}, "5\u00D7-3", "-15"}, Sequence{{"7", "\u232B"}, "0", "0"},
        Sequence{{"7", "5", "\u232B"}, "7", "7"}, Sequence{{"5", "\u00D7", "\u232B"}, "5", "5"},
        Sequence{{"5", "+", "3", "AC"}, "0", "0"}, Sequence{{"5", "+", "3", "C"}, "0", "0"},
        Sequence{{"2", "+", "3", "="}, "5", "5"}, Sequence{{"2", "+", "3", "=", "=", "1"}, "51", "51"},
        Sequence{{"7", "\u00F7", "0", "="}, "7\u00F70", "Error"},
        Sequence{{"8", "\u00F7", "0", ".", "5", "="}, "16", "16"}, Sequence{{"2", "(", "3", ")"}, "2(3)", "6"},
        Sequence{{""}, "0", "0"}));

TEST(KeyHandlingTest, KeysAreStoredAsTypedUntilTheNextCalculation) {
    Surface surface;
    ASSERT_TRUE(surface.controller().handleButton("5", true).written());
    EXPECT_EQ(surface.equation(), "05");
    EXPECT_EQ(surface.result(), "0");
    calculateStored(surface.defaults(), surface.calculator());
    EXPECT_EQ(surface.equation(), "5");
    EXPECT_EQ(surface.result(), "5");
    EXPECT_EQ(surface.calculated(), "5");
}

TEST(KeyHandlingTest, FinishingRecordsOneEntryOfTheLastGoodCalculation) {
    Surface surface;
    surface.pressAll({"2", "+", "3", "=", "="});
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5"}));
    surface.pressAll({"\u00D7", "4", "="});
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"5\u00D74 = 20", "2+3 = 5"}));
    surface.pressAll({"\u00F7", "0", "="});
    EXPECT_EQ(surface.result(), "Error");
    EXPECT_EQ(surface.history().size(), 2u);

    surface.defaults().set(keys::saveHistory, false);
    surface.pressAll({"AC", "1", "+", "1", "="});
    EXPECT_EQ(surface.equation(), "2");
    EXPECT_EQ(surface.history().size(), 2u);
}

// A process that saved the record of a finish and stopped before the finish itself was written leaves that
// record behind; the finish done again replaces it instead of recording the calculation twice.
TEST(KeyHandlingTest, AFinishInterruptedAfterItsRecordIsRecordedOnceWhenDoneAgain) {
    Surface surface;
    surface.pressAll({"2", "+", "3"});
    History leftBehind(History::Clock::now(), "2+3", "5");
    leftBehind.finishMark = surface.defaults().finishMark();
    ASSERT_TRUE(leftBehind.finishMark.has_value());
    surface.historyStore().save({&leftBehind});
    surface.press("=");
    EXPECT_EQ(surface.equation(), "5");
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5"}));
    // The next finish carries a new mark, so both calculations stay, also when they are alike.
    surface.pressAll({"AC", "2", "+", "3", "="});
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5", "2+3 = 5"}));
}

// "=" on an expression that has no result of its own changes nothing and records nothing: it never puts an
// older, unrelated result in place of what the user typed.
TEST(KeyHandlingTest, AnExpressionWithoutAResultOfItsOwnStaysAsTypedOnEquals) {
    for (const auto& keys : std::vector<std::vector<std::string_view>>{{"1", "2", "\u00D7", "5", "+"},
                                                                       {"2", "+", "3", "=", "\u00D7", "4", "+"},
                                                                       {"7", "+", "2", "+/-", "\u00D7"}}) {
        Surface surface;
        for (const std::string_view key : keys) ASSERT_TRUE(surface.pressOutcome(key).written()) << key;
        const std::string typed = surface.equation();
        const std::vector<std::string> recorded = surface.history();
        const PressOutcome outcome = surface.pressOutcome("=");
        EXPECT_TRUE(outcome.written());
        EXPECT_EQ(surface.equation(), typed);
        EXPECT_EQ(surface.history(), recorded);
    }
}

// A history store that takes no record: the calculation is still finished, the outcome says the record was
// not saved and why, and the records stored before are all there.
TEST(KeyHandlingTest, ARecordThatCannotBeSavedIsReportedAndNothingStoredIsLost) {
    Surface surface;
    surface.pressAll({"2", "+", "3", "="});
    ASSERT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5"}));
    {
        // Another connection makes every new record fail, as a full disk would.
        SqliteDatabase saboteur(surface.folder() / "history.sqlite", SqliteDatabase::Durability::normal);
        saboteur.execute("CREATE TRIGGER no_room BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    surface.pressAll({"\u00D7", "4"});
    const PressOutcome outcome = surface.pressOutcome("=");
    EXPECT_TRUE(outcome.press.written());
    EXPECT_EQ(outcome.history.status, WriteOutcome::Status::failed);
    EXPECT_NE(outcome.history.reason.find("history.sqlite"), std::string::npos) << outcome.history.reason;
    EXPECT_NE(outcome.history.reason.find("disk full"), std::string::npos) << outcome.history.reason;
    EXPECT_EQ(surface.equation(), "20");
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5"}));

    SqliteDatabase(surface.folder() / "history.sqlite", SqliteDatabase::Durability::normal)
        .execute("DROP TRIGGER no_room");
    surface.pressAll({"+", "1", "="});
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"20+1 = 21", "2+3 = 5"}));
}

// A suite that takes no write: the key is reported as not saved and the calculation stays the stored one.
TEST(KeyHandlingTest, AKeyTheStoreDoesNotTakeIsReportedAndChangesNothing) {
    Surface surface;
    surface.pressAll({"3", "8", "5", "+", "1"});
    {
        // Every write fails, as on a read-only file (which the superuser running a test could still write).
        SqliteDatabase saboteur(surface.folder() / "defaults.sqlite", SqliteDatabase::Durability::normal);
        for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
            saboteur.execute(std::string("CREATE TRIGGER read_only_") + change + " BEFORE " + change +
                             " ON defaults BEGIN SELECT RAISE(ABORT, 'read-only'); END");
        }
    }
    for (const char* key : {"2", "=", "AC"}) {
        const PressOutcome outcome = surface.pressOutcome(key);
        EXPECT_EQ(outcome.press.status, WriteOutcome::Status::failed) << key;
        EXPECT_NE(outcome.press.reason.find("defaults.sqlite"), std::string::npos) << outcome.press.reason;
        EXPECT_EQ(surface.equation(), "385+1") << key;
    }
    EXPECT_TRUE(surface.history().empty());
    // The display's own reading still shows the stored calculation.
    const Calculation shown = calculateStored(surface.defaults(), surface.calculator());
    EXPECT_EQ(shown.equation, "385+1");
    EXPECT_EQ(shown.result, "386");
    EXPECT_EQ(surface.controller().handleButton("1\n", true).press.status, WriteOutcome::Status::refused);
}

TEST(KeyHandlingTest, ResultsThatAreNoNumberNeverBecomeTheExpression) {
    for (const auto& [expression, shown] : std::vector<std::pair<std::string, std::string>>{
             {"\u221A(0-1)", "NaN"}, {"9^999", "\u221E"}, {"0-9^999", "-\u221E"}}) {
        Surface surface;
        surface.defaults().set(keys::equation, expression);
        surface.press("=");
        EXPECT_EQ(surface.result(), shown) << expression;
        EXPECT_EQ(surface.equation(), expression);
        EXPECT_TRUE(surface.history().empty()) << expression;
    }
}

TEST(KeyHandlingTest, SignOfNumbersInScientificFormAndOfALoneMinus) {
    Surface surface;
    for (const auto& [stored, expected] :
         std::vector<std::pair<std::string, std::string>>{{"5E12", "-5E12"},
                                                          {"-5E12", "5E12"},
                                                          {"3+1.5E12", "3-1.5E12"},
                                                          {"2\u00D71E12", "2\u00D7-1E12"},
                                                          {"-", "0"} /* never left empty */,
                                                          {"(5", "(-5"}}) {
        surface.defaults().set(keys::equation, stored);
        ASSERT_TRUE(surface.controller().handleButton("+/-", true).written());
        EXPECT_EQ(surface.equation(), expected) << stored;
    }
}

TEST(KeyHandlingTest, FeedbackFollowsTheSettingsOfEachKindOfPress) {
    struct Row {
        bool isWidget;
        bool haptic;
        bool sound;
        std::vector<std::string> events;
    };
    const std::vector<Row> rows{
        {true, true, true, {"sound 1519", "sound 1104"}},
        {true, false, true, {"sound 1104"}},
        {true, true, false, {"sound 1519"}},
        {false, true, true, {"impact medium", "sound 1104"}},
        {false, false, true, {"sound 1104"}},
        {false, false, false, {}},
    };
    for (const Row& row : rows) {
        Surface surface;
        surface.defaults().set(row.isWidget ? keys::hapticFeedbackWidget : keys::hapticFeedbackApp, row.haptic);
        surface.defaults().set(row.isWidget ? keys::buttonSoundWidget : keys::buttonSoundApp, row.sound);
        for (const char* key : {"", "7", "\u00D7", "\u00D7"}) {  // also for an empty and an ignored key
            surface.feedback().clear();
            ASSERT_TRUE(surface.controller().handleButton(key, row.isWidget).written());
            EXPECT_EQ(surface.feedback().events(), row.events) << "key '" << key << "'";
        }
    }
}

TEST(KeyHandlingTest, PastedTextReplacesABareZeroAndStrangeTextIsRefused) {
    Surface surface;
    surface.press("12+3");
    EXPECT_EQ(surface.equation(), "12+3");
    EXPECT_EQ(surface.result(), "15");
    surface.press("\u00D72");
    EXPECT_EQ(surface.equation(), "12+3\u00D72");
    for (const std::string& refused :
         {std::string("1\n2"), std::string("\t"), std::string("7\0", 2), std::string("\x1b[2J")}) {
        surface.press(refused);
        EXPECT_EQ(surface.equation(), "12+3\u00D72");
    }
    // A pasted megabyte is taken by the rules and calculated without harm.
    surface.press("+" + std::string(1000000, '1'));
    EXPECT_EQ(surface.equation().rfind("12+3\u00D72+", 0), 0u);
    EXPECT_FALSE(surface.result().empty());
    surface.press("AC");
    EXPECT_EQ(surface.equation(), "0");
    for (const std::string& broken : {std::string("\xff"), std::string("7\xc3"), std::string("\xe2\x88")}) {
        surface.press(broken);  // invalid UTF-8 (from the command line) would not read back as typed
        EXPECT_EQ(surface.equation(), "0");
        EXPECT_EQ(surface.result(), "0");
    }
}

TEST(KeyHandlingTest, DecimalCommaLocale) {
    Surface surface("de_DE");
    surface.pressAll({"1", "2", "3", "4", ",", "5"});
    EXPECT_EQ(surface.equation(), "1.234,5");
    EXPECT_EQ(surface.result(), "1.234,5");
    surface.pressAll({",", "+", "1", "1", "1", "1", "="});
    EXPECT_EQ(surface.equation(), "2.345,5");
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"1.234,5+1.111 = 2.345,5"}));
    // Twelve digits with grouping dots in between are full.
    surface.pressAll({"AC", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3"});
    EXPECT_EQ(surface.equation(), "123.456.789.012");
}

// A result carried on keeps the value it was computed as, whatever it shows: each chain of keys gives what the
// same computation written as one expression gives, with every number of decimals.
struct Chain {
    std::vector<std::string_view> keys;
    std::string asOneExpression;
};

void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.asOneExpression; }

class CarriedResults : public ::testing::TestWithParam<Chain> {};

TEST_P(CarriedResults, KeepTheirValue) {
    for (std::int64_t decimals = 0; decimals <= 10; ++decimals) {
        Surface surface;
        surface.defaults().set(keys::decimals, decimals);
        for (const std::string_view key : GetParam().keys) ASSERT_TRUE(surface.pressOutcome(key).written()) << key;
        const std::optional<std::string> expected =
            surface.calculator().prepare(GetParam().asOneExpression, decimals).result;
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(surface.result(), *expected) << "decimals " << decimals;
        EXPECT_EQ(surface.equation(), *expected) << "decimals " << decimals;
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyHandling, CarriedResults,
    ::testing::Values(Chain{{"1", "\u00F7", "3", "=", "\u00D7", "3", "="}, "1\u00F73\u00D73"},
                      Chain{{"2", "\u00F7", "3", "=", "\u00D7", "3", "="}, "2\u00F73\u00D73"},
                      Chain{{"1", "\u00F7", "7", "=", "\u00D7", "7", "="}, "1\u00F77\u00D77"},
                      Chain{{"1", "0", "\u00F7", "3", "=", "-", "3", "="}, "10\u00F73-3"},
                      Chain{{"1", "\u00F7", "3", "=", "+", "1", "=", "\u00D7", "3", "="}, "(1\u00F73+1)\u00D73"},
                      Chain{{"2", "\u00F7", "3", "=", "+/-", "\u00D7", "3", "="}, "-(2\u00F73)\u00D73"},
                      Chain{{"2", "\u00F7", "3", "=", "+/-", "+/-", "\u00D7", "3", "="}, "2\u00F73\u00D73"},
                      Chain{{"2", "\u00F7", "3", "=", "\u00D7", "1", "5", "0", "%", "="}, "(2\u00F73)\u00D7150%"},
                      Chain{{"1", "\u00F7", "3", "=", "\u00D7", "3", "0", "0", "%", "="}, "(1\u00F73)\u00D7300%"},
                      Chain{{"1", "0", "\u00F7", "3", "=", "\u00D7", "1", "2", "3", "4", "5", "6", "7", "8", "="},
                            "10\u00F73\u00D712345678"},
                      Chain{{"4", "\u00F7", "9", "=", "="}, "4\u00F79"}));

// Edited, the number "=" wrote is plain text again: what the user typed is what is computed.
TEST(KeyHandlingTest, AnEditedResultIsComputedAsShown) {
    Surface surface;
    surface.pressAll({"1", "\u00F7", "3", "=", "\u232B", "3", "\u00D7", "3", "="});
    EXPECT_EQ(surface.result(), "0.9999999999");
    surface.pressAll({"AC", "1", "\u00F7", "3", "=", "AC", "0", ".",      "3", "3", "3",
                      "3",  "3", "3",      "3", "3", "3",  "3", "\u00D7", "3", "="});
    EXPECT_EQ(surface.result(), "0.9999999999");
    // Pasted over: the paste replaces it, and nothing of the old value is left.
    surface.defaults().set(keys::decimals, std::int64_t{0});
    surface.pressAll({"AC", "1", "\u00F7", "3", "="});
    ASSERT_EQ(surface.equation(), "0");
    surface.press("0+1");
    EXPECT_EQ(surface.equation(), "0+1");
    EXPECT_EQ(surface.result(), "1");
}

// A store from before results carried their value holds none: it reads and finishes as it always did.
TEST(KeyHandlingTest, AnExpressionWithoutACarriedValueIsComputedAsShown) {
    Surface surface;
    surface.defaults().set(keys::equation, std::string("0.3333333333\u00D73"));
    surface.press("=");
    EXPECT_EQ(surface.equation(), "0.9999999999");
}

// Processes in different locales take turns on one calculation and one history without changing a value;
// each shows the numbers with its own separators.
TEST(KeyHandlingTest, ProcessesInDifferentLocalesShareOneCalculation) {
    Surface german("de_DE");
    german.pressAll({"AC", "1", "\u00F7", "4", "="});
    EXPECT_EQ(german.equation(), "0,25");
    Surface english(german, "en_US");
    EXPECT_EQ(english.equation(), "0.25");
    english.pressAll({"\u00D7", "2", "="});
    EXPECT_EQ(english.equation(), "0.5");
    EXPECT_EQ(german.equation(), "0,5");
    EXPECT_EQ(english.history(), (std::vector<std::string>{"0.25\u00D72 = 0.5", "1\u00F74 = 0.25"}));
    EXPECT_EQ(german.history(), (std::vector<std::string>{"0,25\u00D72 = 0,5", "1\u00F74 = 0,25"}));

    // Grouped numbers, and a value carried from one process to the other.
    english.pressAll({"AC", "1", "2", "3", "4", ".", "5", "\u00F7", "3", "="});
    EXPECT_EQ(english.equation(), "411.5");
    german.pressAll({"\u00D7", "3", "0", "0", "0", "="});
    EXPECT_EQ(german.equation(), "1.234.500");
    EXPECT_EQ(english.equation(), "1,234,500");
    Surface french(german, "fr_FR");
    EXPECT_EQ(french.equation(), "1\u202F234\u202F500");
    french.pressAll({"AC", "1", "\u00F7", "3", "="});
    english.pressAll({"\u00D7", "3", "="});
    EXPECT_EQ(french.equation(), "1");
}

}  // namespace
}  // namespace zentaro::core
