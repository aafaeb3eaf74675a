#include "widgetui/WidgetEntryModel.h"

#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"
#include "widgetui/TimelineReloads.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

void storeEquation(const std::string& text) {
    core::UserDefaultsController::shared();  // registers the defaults
    core::sharedUserDefaults().set(core::keys::equation, text);
}

// Waits until the model shows this entry with nothing left to read.
bool shows(const keypad::CalculationDisplay& model, const char* equation, const char* result) {
    const bool shown = QTest::qWaitFor(
        [&] { return !model.calculating() && model.equation() == equation && model.result() == result; }, 5000);
    if (!shown) ADD_FAILURE() << model.equation().toStdString() << " / " << model.result().toStdString();
    return shown;
}

TEST(WidgetEntryModel, DrawsTheTimelineOfTheSharedCalculation) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    EXPECT_TRUE(shows(model, "12+3", "15"));
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::result), "15");
}

TEST(WidgetEntryModel, KeepsTheLastResultForAnExpressionThatDoesNotEvaluate) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    storeEquation("12+3×");
    model.reload();
    EXPECT_TRUE(shows(model, "12+3×", "15"));
}

TEST(WidgetEntryModel, RedrawsAfterEveryKeyPressedOnAWidget) {
    storeEquation("0");
    WidgetEntryModel model;
    model.reload();
    ASSERT_TRUE(shows(model, "0", "0"));
    keypad::KeyPress::instance().press(QStringLiteral("7"), true);
    EXPECT_TRUE(shows(model, "7", "7"));
    keypad::KeyPress::instance().press(QStringLiteral("×"), true);
    keypad::KeyPress::instance().press(QStringLiteral("6"), true);
    EXPECT_TRUE(shows(model, "7×6", "42"));
    // A key of the app's own keypad is not a widget intent: no new timeline is asked for. The test hears of
    // the press on the interface thread after the model has.
    QObject listener;
    int heard = 0;
    QObject::connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, &listener, [&] { ++heard; });
    keypad::KeyPress::instance().press(QStringLiteral("1"), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard == 1; }, 5000));
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::equation), "7×61");
    EXPECT_EQ(model.equation(), "7×6");
    EXPECT_FALSE(model.calculating());
}

TEST(WidgetEntryModel, RedrawsWhenTheHostReloadsAllTimelines) {
    storeEquation("1");
    WidgetEntryModel first;
    WidgetEntryModel second;
    storeEquation("2+2");  // as another process would
    TimelineReloads::instance().reloadAll();
    EXPECT_TRUE(shows(first, "2+2", "4"));
    EXPECT_TRUE(shows(second, "2+2", "4"));
}

TEST(WidgetEntryModel, ShowsZerosInItsPreviewAndMarksThatAWidgetWasLoaded) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    EXPECT_FALSE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_TRUE(shows(model, "0", "0"));
    EXPECT_TRUE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_TRUE(shows(model, "0", "0"));
    EXPECT_TRUE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::equation), "12+3");
    model.reload();
    ASSERT_TRUE(shows(model, "12+3", "15"));
    model.showPlaceholder();
    EXPECT_EQ(model.equation(), "0");
    EXPECT_EQ(model.result(), "0");
}

TEST(WidgetEntryModel, GivesTheCalculatorsDecimalSeparator) {
    EXPECT_EQ(WidgetEntryModel().decimalSeparator(), ".");
}

}  // namespace
}  // namespace zentaro::widgetui
