// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"
#include "core/UserDefaultsController.h"
#include "intents/CalculatorTimeline.h"
#include "intents/KeyIntents.h"
#include "intents/ShortcutIntents.h"
#include "platform/testing/RecordingFeedback.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zentaro::intents {
namespace {

using platform::testing::RecordingFeedback;

// Runs key intents, shortcut intents and the timeline provider against one defaults store, with
// feedback recorded so that tests can read it. Key intents change the stored equation through the
// controller; the timeline and the shortcut intents calculate from that store, and the tests
// compare what they return with what is stored. Members are constructed in declaration order, so
// the folder has to come before the two databases in it, and the stores and calculator before the
// controller and provider that use them.
class IntentsTest : public ::testing::Test {
protected:
    // The standard defaults are registered inside the calculator's initializer, so they are in
    // place before the calculator, controller and provider are built.
    IntentsTest()
        : defaults_(folder_ / "defaults.sqlite"),
          history_(folder_ / "history.sqlite"),
          calculator_((core::UserDefaultsController::registerStandardDefaults(defaults_), defaults_), "en_US"),
          feedback_(std::make_shared<RecordingFeedback>()),
          controller_(defaults_, calculator_, feedback_, history_),
          provider_(defaults_, calculator_) {}

    // A missing key reads as "?", which no test expects, so it shows up as a mismatch.
    std::string stored(std::string_view key) { return defaults_.string(key).value_or("?"); }
    void setEquation(const std::string& text) { defaults_.set(core::keys::equation, text); }

    zentaro::testing::TemporaryFolder folder_;
    core::UserDefaults defaults_;
    core::HistoryStore history_;
    core::Calculator calculator_;
    std::shared_ptr<RecordingFeedback> feedback_;
    core::UserDefaultsController controller_;
    Provider provider_;
};

TEST_F(IntentsTest, DeclaredTraitsAndDefaults) {
    EXPECT_STREQ(CAppIntent::traits.title, "CAppIntent");
    EXPECT_FALSE(CAppIntent::traits.isDiscoverable);
    EXPECT_STREQ(CAppIntent::buttonTitle, "Button");
    EXPECT_STREQ(CAppIntent::isWidgetTitle, "isWidget");
    EXPECT_EQ(CAppIntent().button, "");
    EXPECT_TRUE(CAppIntent().isWidget);
    EXPECT_STREQ(CSetValueAppIntent::traits.title, " ");
    EXPECT_FALSE(CSetValueAppIntent::traits.isDiscoverable);
    EXPECT_STREQ(CSetValueAppIntent::valueTitle, "Value");
    EXPECT_FALSE(CSetValueAppIntent().value.has_value());
    EXPECT_FALSE(CSetValueAppIntent().button.has_value());
    EXPECT_STREQ(GetFormulaIntent::traits.title, "Get Expression");
    EXPECT_STREQ(GetResultIntent::traits.title, "Get Result");
    EXPECT_TRUE(GetFormulaIntent::traits.isDiscoverable);
    EXPECT_FALSE(GetResultIntent::traits.opensAppWhenRun);
}

// With no key the intent still succeeds and gives both feedback sounds, but the equation stays as
// it was. The result staying "0" rather than "12" shows that nothing was calculated either.
TEST_F(IntentsTest, AnEmptyKeyIntentOnlyGivesFeedback) {
    setEquation("12");
    EXPECT_TRUE(CAppIntent().perform(controller_).written());
    EXPECT_EQ(feedback_->events(), (std::vector<std::string>{"sound 1519", "sound 1104"}));
    EXPECT_EQ(stored(core::keys::equation), "12");
    EXPECT_EQ(stored(core::keys::result), "0");
}

TEST_F(IntentsTest, FinishingThroughAnIntentSavesItsRecordAtOnce) {
    for (const char* key : {"4", "\u00D7", "5"}) {
        EXPECT_TRUE(CAppIntent(key, true).perform(controller_).written());
        // Building the timeline recalculates and rewrites the stored equation between presses, so
        // that 04 is already 4 when the × arrives. The keys have to work on text that changed
        // under them.
        provider_.timeline();
    }
    // No timeline is built after this press: the result has to replace the equation, and the
    // record has to be in the history, by the time perform returns.
    EXPECT_TRUE(CAppIntent("=", true).perform(controller_).written());
    EXPECT_EQ(stored(core::keys::equation), "20");
    const auto records = history_.fetchNewestFirst();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].equation, "4\u00D75");
    EXPECT_EQ(records[0].result, "20");
    EXPECT_TRUE(records[0].id.has_value());
}

TEST_F(IntentsTest, ASetValueIntentPressesItsKeyWhateverTheValue) {
    CSetValueAppIntent seven("7");
    seven.value = true;
    EXPECT_TRUE(seven.perform(controller_).written());
    seven.value = false;
    EXPECT_TRUE(seven.perform(controller_).written());
    EXPECT_EQ(stored(core::keys::equation), "077");
    // The store still holds 077 as typed; the timeline's calculation drops the leading zero.
    EXPECT_EQ(provider_.timeline().front().equation, "77");
    // Each press gives two feedback events, so two presses give four.
    EXPECT_EQ(feedback_->events().size(), 4u);
}

TEST_F(IntentsTest, ShortcutsReturnTheSpacedExpressionAndTheResult) {
    struct Row {
        const char* stored;
        const char* expression;
        const char* result;
    };
    // The rows run in order on one store, and the second depends on the first: 1234×5+ cannot be
    // evaluated, so it shows the 6,170 that 1234×5 left behind. Operators come back with a space
    // on both sides, even at the start or end of the text.
    const Row rows[]{
        {"1234\u00D75", "1,234 \u00D7 5", "6,170"},
        {"1234\u00D75+", "1,234 \u00D7 5 + ", "6,170"},  // does not evaluate: the result before stays
        {"-5", " - 5", "-5"},
        {"2\u00F74-1", "2 \u00F7 4 - 1", "-0.5"},
    };
    for (const Row& row : rows) {
        setEquation(row.stored);
        EXPECT_EQ(GetFormulaIntent().perform(defaults_, calculator_).value, row.expression) << row.stored;
        EXPECT_EQ(GetResultIntent().perform(defaults_, calculator_).value, row.result) << row.stored;
    }
}

TEST_F(IntentsTest, TheTimelineHoldsOneFreshEntryAndTheSnapshotMarksAPlacedWidget) {
    setEquation("0012+3");
    const auto timeline = provider_.timeline();
    ASSERT_EQ(timeline.size(), 1u);
    EXPECT_EQ(timeline[0].equation, "12+3");
    EXPECT_EQ(timeline[0].result, "15");
    EXPECT_EQ(stored(core::keys::equation), "12+3");
    const auto placeholder = provider_.placeholder();
    EXPECT_EQ(placeholder.equation, "0");
    // Checked between the two calls because the placeholder must leave the flag alone and the
    // snapshot sets it.
    EXPECT_FALSE(defaults_.boolean(core::keys::isWidgetLoaded));
    const auto snapshot = provider_.snapshot();
    // The snapshot shows "0" although the timeline just gave 15 for the stored equation.
    EXPECT_EQ(snapshot.result, "0");
    EXPECT_TRUE(defaults_.boolean(core::keys::isWidgetLoaded));
}

}  // namespace
}  // namespace zentaro::intents
