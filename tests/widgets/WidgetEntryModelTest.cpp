#include "widgetui/WidgetEntryModel.h"

#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"
#include "widgetui/TimelineReloads.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

void storeEquation(const std::string& text) {
    core::UserDefaultsController::shared();  // registers the defaults
    core::sharedUserDefaults().set(core::keys::equation, text);
}

TEST(WidgetEntryModel, DrawsTheTimelineOfTheSharedCalculation) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    EXPECT_EQ(model.equation(), "12+3");
    EXPECT_EQ(model.result(), "15");
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::result), "15");
}

TEST(WidgetEntryModel, KeepsTheLastResultForAnExpressionThatDoesNotEvaluate) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    storeEquation("12+3×");
    model.reload();
    EXPECT_EQ(model.equation(), "12+3×");
    EXPECT_EQ(model.result(), "15");
}

TEST(WidgetEntryModel, RedrawsAfterEveryKeyPressedOnAWidget) {
    storeEquation("0");
    WidgetEntryModel model;
    model.reload();
    const int before = model.redraws();
    keypad::KeyPress::instance().press(QStringLiteral("7"), true);
    EXPECT_EQ(model.redraws(), before + 1);
    EXPECT_EQ(model.equation(), "7");
    keypad::KeyPress::instance().press(QStringLiteral("×"), true);
    keypad::KeyPress::instance().press(QStringLiteral("6"), true);
    EXPECT_EQ(model.equation(), "7×6");
    EXPECT_EQ(model.result(), "42");
    // A key of the app's own keypad is not a widget intent: no new timeline is asked for.
    const int afterWidgetKeys = model.redraws();
    keypad::KeyPress::instance().press(QStringLiteral("1"), false);
    EXPECT_EQ(model.redraws(), afterWidgetKeys);
}

TEST(WidgetEntryModel, RedrawsWhenTheHostReloadsAllTimelines) {
    storeEquation("1");
    WidgetEntryModel first;
    WidgetEntryModel second;
    storeEquation("2+2");  // as another process would
    TimelineReloads::instance().reloadAll();
    EXPECT_EQ(first.equation(), "2+2");
    EXPECT_EQ(second.result(), "4");
}

TEST(WidgetEntryModel, ShowsZerosInItsPreviewAndMarksThatAWidgetWasLoaded) {
    storeEquation("12+3");
    WidgetEntryModel model;
    model.reload();
    EXPECT_FALSE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_EQ(model.equation(), "0");
    EXPECT_EQ(model.result(), "0");
    EXPECT_TRUE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    model.showSnapshot();
    EXPECT_TRUE(core::sharedUserDefaults().boolean(core::keys::isWidgetLoaded));
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::equation), "12+3");
    model.showPlaceholder();
    EXPECT_EQ(model.equation(), "0");
}

TEST(WidgetEntryModel, GivesTheCalculatorsDecimalSeparator) {
    EXPECT_EQ(WidgetEntryModel().decimalSeparator(), ".");
}

}  // namespace
}  // namespace zentaro::widgetui
