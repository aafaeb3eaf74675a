// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetEntryModel.h"

#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "tests/support/TestSessions.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class WidgetEntryModelTest : public ::testing::Test {
protected:
    // Writes the store directly instead of pressing keys, so a test then asks for a new entry with
    // reload() or reloadTimelines().
    void storeEquation(const std::string& text) { sessions.core().userDefaults().set(core::keys::equation, text); }
    keypad::KeyPress& keyPress() { return sessions.surfaces().keyPress(); }

    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

// Waits until the model shows this entry with nothing left to read.
bool shows(const keypad::CalculationDisplay& model, const char* equation, const char* result) {
    // qWaitFor keeps the event loop running until the condition holds or five seconds pass. Both
    // texts and calculating() are tested together, so a new equation still beside its old result
    // does not count as shown.
    const bool shown = QTest::qWaitFor(
        [&] { return !model.calculating() && model.equation() == equation && model.result() == result; }, 5000);
    // ADD_FAILURE records what the model showed instead but does not stop the test; callers that
    // cannot go on without the entry wrap the call in ASSERT_TRUE.
    if (!shown) ADD_FAILURE() << model.equation().toStdString() << " / " << model.result().toStdString();
    return shown;
}

TEST_F(WidgetEntryModelTest, DrawsTheTimelineOfTheSharedCalculation) {
    storeEquation("12+3");
    WidgetEntryModel model(sessions.surfaces());
    model.reload();
    EXPECT_TRUE(shows(model, "12+3", "15"));
    // The result is also written back to the shared store, not just kept in the model.
    EXPECT_EQ(sessions.core().userDefaults().string(core::keys::result), "15");
}

// The first entry has to be evaluated so that there is a last result to keep. "12+3×" ends in an
// operator and has no value, so the equation changes while 15 stays.
TEST_F(WidgetEntryModelTest, KeepsTheLastResultForAnExpressionThatDoesNotEvaluate) {
    storeEquation("12+3");
    WidgetEntryModel model(sessions.surfaces());
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    storeEquation("12+3×");
    model.reload();
    EXPECT_TRUE(shows(model, "12+3×", "15"));
}

TEST_F(WidgetEntryModelTest, RedrawsAfterEveryKeyPressedOnAWidget) {
    storeEquation("0");
    WidgetEntryModel model(sessions.surfaces());
    model.reload();
    ASSERT_TRUE(shows(model, "0", "0"));
    keyPress().press(QStringLiteral("7"), true);
    EXPECT_TRUE(shows(model, "7", "7"));
    // The two keys follow each other without a wait; the entry to wait for is the one after both,
    // 7×6 with 42.
    keyPress().press(QStringLiteral("×"), true);
    keyPress().press(QStringLiteral("6"), true);
    EXPECT_TRUE(shows(model, "7×6", "42"));
    // A key of the app's own keypad is not a widget intent: no new timeline is asked for. The test hears of
    // the press on the interface thread after the model has.
    QObject listener;
    int heard = 0;
    // With listener as the context object, the lambda runs in the thread listener belongs to, so
    // the counter needs no lock.
    QObject::connect(&keyPress(), &keypad::KeyPress::pressed, &listener, [&] { ++heard; });
    keyPress().press(QStringLiteral("1"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard == 1; }, 5000));
    // The store has taken the key and holds 7×61, while the model still shows 7×6: the press
    // worked and only the redraw was left out.
    EXPECT_EQ(sessions.core().userDefaults().string(core::keys::equation), "7×61");
    EXPECT_EQ(model.equation(), "7×6");
    EXPECT_FALSE(model.calculating());
}

// Neither model is reloaded by itself. Both exist before the equation changes, and one
// reloadTimelines() call has to reach them both.
TEST_F(WidgetEntryModelTest, RedrawsWhenTheHostReloadsAllTimelines) {
    storeEquation("1");
    WidgetEntryModel first(sessions.surfaces());
    WidgetEntryModel second(sessions.surfaces());
    storeEquation("2+2");  // as another process would
    sessions.surfaces().reloadTimelines();
    EXPECT_TRUE(shows(first, "2+2", "4"));
    EXPECT_TRUE(shows(second, "2+2", "4"));
}

TEST_F(WidgetEntryModelTest, ShowsZerosInItsPreviewAndMarksThatAWidgetWasLoaded) {
    storeEquation("12+3");
    WidgetEntryModel model(sessions.surfaces());
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    // Drawing a real entry leaves the flag unset; it is showSnapshot() that sets it, and a second
    // call keeps it set rather than toggling it.
    EXPECT_FALSE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_TRUE(shows(model, "0", "0"));
    EXPECT_TRUE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_TRUE(shows(model, "0", "0"));
    EXPECT_TRUE(sessions.core().userDefaults().boolean(core::keys::isWidgetLoaded));
    // The zeros belong to the preview alone: the stored equation is untouched, so the next reload
    // brings 12+3 back.
    EXPECT_EQ(sessions.core().userDefaults().string(core::keys::equation), "12+3");
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    model.showPlaceholder();
    // Nothing is waited for here: the placeholder has to be in place when showPlaceholder()
    // returns.
    EXPECT_EQ(model.equation(), "0");
    EXPECT_EQ(model.result(), "0");
}

TEST_F(WidgetEntryModelTest, GivesTheCalculatorsDecimalSeparator) {
    // The separator is there without any entry having been loaded.
    EXPECT_EQ(WidgetEntryModel(sessions.surfaces()).decimalSeparator(), ".");
}

}  // namespace
}  // namespace zentaro::widgetui
