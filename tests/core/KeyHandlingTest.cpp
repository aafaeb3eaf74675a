#include "core/Calculator.h"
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
    explicit Surface(const std::string& locale = "en_US")
        : defaults_(folder_ / "defaults.sqlite"),
          history_(folder_ / "history.sqlite"),
          processContext_(history_, HistoryContext::Saving::immediately),
          calculator_((UserDefaultsController::registerStandardDefaults(defaults_), defaults_), locale),
          feedback_(std::make_shared<RecordingFeedback>()),
          controller_(defaults_, calculator_, feedback_, processContext_) {}

    // A key pressed on a widget, after which the widget redraws and so brings the calculation up to date.
    void press(std::string_view key) {
        controller_.handleButton(key, true, nullptr);
        calculateStored(defaults_, calculator_);
    }
    void pressAll(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) press(key);
    }
    std::string equation() { return defaults_.string(keys::equation).value_or("?"); }
    std::string result() { return defaults_.string(keys::result).value_or("?"); }
    std::string calculated() { return defaults_.string(keys::calculatedEquation).value_or("?"); }
    std::vector<std::string> history() {
        std::vector<std::string> records;
        for (const History& record : history_.fetchNewestFirst())
            records.push_back(record.equation + " = " + record.result);
        return records;
    }

    UserDefaults& defaults() { return defaults_; }
    UserDefaultsController& controller() { return controller_; }
    RecordingFeedback& feedback() { return *feedback_; }
    HistoryStore& historyStore() { return history_; }

private:
    TemporaryFolder folder_;
    UserDefaults defaults_;
    HistoryStore history_;
    HistoryContext processContext_;
    Calculator calculator_;
    std::shared_ptr<RecordingFeedback> feedback_;
    UserDefaultsController controller_;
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
    surface.controller().handleButton("5", true, nullptr);
    EXPECT_EQ(surface.equation(), "05");
    EXPECT_EQ(surface.result(), "0");
    calculateStored(surface.defaults(), *std::make_unique<Calculator>(surface.defaults(), "en_US"));
    EXPECT_EQ(surface.equation(), "5");
    EXPECT_EQ(surface.result(), "5");
    EXPECT_EQ(surface.calculated(), "5");
}

TEST(KeyHandlingTest, FinishingRecordsOneEntryOfTheLastGoodCalculation) {
    Surface surface;
    surface.pressAll({"2", "+", "3", "=", "="});
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"2+3 = 5"}));
    surface.pressAll({"\u00D7", "4", "+", "="});  // a trailing operator keeps the last good result
    EXPECT_EQ(surface.equation(), "20");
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

TEST(KeyHandlingTest, TheCallersHistoryContextKeepsTheRecordUntilItSaves) {
    Surface surface;
    HistoryContext appContext(surface.historyStore(), HistoryContext::Saving::byOwner);
    for (const char* key : {"6", "\u00D7", "7"}) surface.controller().handleButton(key, false, &appContext);
    surface.controller().handleButton("=", false, &appContext);
    EXPECT_EQ(surface.equation(), "42");
    EXPECT_TRUE(surface.history().empty());
    ASSERT_TRUE(appContext.save());
    EXPECT_EQ(surface.history(), (std::vector<std::string>{"6\u00D77 = 42"}));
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
        surface.controller().handleButton("+/-", true, nullptr);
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
            surface.controller().handleButton(key, row.isWidget, nullptr);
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

}  // namespace
}  // namespace zentaro::core
