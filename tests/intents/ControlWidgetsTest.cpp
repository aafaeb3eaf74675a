// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"
#include "core/UserDefaultsController.h"
#include "intents/ControlWidgets.h"
#include "intents/WidgetBundles.h"
#include "platform/testing/RecordingFeedback.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace zentaro::intents {
namespace {

// Checks the key controls, the display controls and the bundles that gather them, mostly by
// position, so the order of the returned lists is part of what is tested. The tests that press or
// draw a control work on a defaults store in a temporary folder. A press goes through the
// controller and changes the stored equation; an active display calculates from that same store
// and writes the formatted equation back.
TEST(ControlWidgetsTest, TwentyKeyControlsInKeypadOrderWithTheirIcons) {
    const auto controls = standardKeyControls(".");
    // A wrong count ends the test here, because the loop uses positions in `controls` to index
    // `expected`.
    ASSERT_EQ(controls.size(), 20u);
    // Columns are title, button, icon name and whether the icon is an image. The last is true for
    // the two "custom." icons and for the separator's "dot".
    const std::vector<std::tuple<std::string, std::string, std::string, bool>> expected{
        {"Clear", "AC", "c.circle.fill", false},
        {"Percent", "%", "custom.percent.circle.fill", true},
        {"Delete", "\u232B", "custom.delete.left.circle.fill", true},
        {"Divide", "\u00F7", "divide.circle.fill", false},
        {"Seven", "7", "7.circle.fill", false},
        {"Eight", "8", "8.circle.fill", false},
        {"Nine", "9", "9.circle.fill", false},
        {"Multiply", "\u00D7", "multiply.circle.fill", false},
        {"Four", "4", "4.circle.fill", false},
        {"Five", "5", "5.circle.fill", false},
        {"Six", "6", "6.circle.fill", false},
        {"Minus", "-", "minus.circle.fill", false},
        {"One", "1", "1.circle.fill", false},
        {"Two", "2", "2.circle.fill", false},
        {"Three", "3", "3.circle.fill", false},
        {"Plus", "+", "plus.circle.fill", false},
        {"Plus/Minus", "+/-", "plusminus.circle.fill", false},
        {"Zero", "0", "0.circle.fill", false},
        {"Decimal Separator", ".", "dot", true},
        {"Equal", "=", "equal.circle.fill", false},
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [title, button, icon, isImage] = expected[i];
        EXPECT_EQ(controls[i].title, title);
        EXPECT_EQ(controls[i].button, button) << title;
        EXPECT_EQ(controls[i].iconName(), icon) << title;
        EXPECT_EQ(controls[i].iconIsImage(), isImage) << title;
        EXPECT_EQ(controls[i].action().button, button);
    }
    // Position 18 is the decimal separator. The text passed in becomes its button, and its icon
    // follows: "dot" for a point, "comma" for a comma.
    const auto comma = standardKeyControls(",");
    EXPECT_EQ(comma[18].button, ",");
    EXPECT_EQ(comma[18].iconName(), "comma");
    EXPECT_EQ(CControlWidget{}.title, "");
    EXPECT_FALSE(CControlWidget{}.image.has_value());
}

TEST(ControlWidgetsTest, DisplayControlsShowTheFreshCalculationOnlyWhileActive) {
    zentaro::testing::TemporaryFolder folder;
    core::UserDefaults defaults(folder / "defaults.sqlite");
    core::UserDefaultsController::registerStandardDefaults(defaults);
    core::Calculator calculator(defaults, "en_US");
    // The leading zero and the missing grouping reveal whether a calculation has run: 01234×2 is
    // stored as typed, then becomes 1,234×2 with the result 2,468.
    defaults.set(core::keys::equation, std::string("01234\u00D72"));

    const auto displays = standardDisplayControls();
    ASSERT_EQ(displays.size(), 2u);
    const CControlWidgetDisplay& result = displays[0];
    const CControlWidgetDisplay& equation = displays[1];
    EXPECT_STREQ(result.kind(), "Result");
    EXPECT_STREQ(result.displayName(), "Display Result");
    EXPECT_STREQ(result.iconSymbol(), "r.circle.fill");
    EXPECT_STREQ(result.labelText(), "Result");
    EXPECT_STREQ(equation.kind(), "Equation");
    EXPECT_STREQ(equation.displayName(), "Display Expression");
    EXPECT_STREQ(equation.iconSymbol(), "e.circle.fill");
    EXPECT_STREQ(equation.labelText(), "Expression");
    EXPECT_EQ(result.action().button, "");

    // The inactive call has to come first: the active ones rewrite the stored equation, after
    // which nothing would show that drawing was skipped.
    EXPECT_FALSE(result.actionLabel(false, defaults, calculator).has_value());
    EXPECT_EQ(defaults.string(core::keys::equation), "01234\u00D72");  // not drawn, not calculated
    EXPECT_EQ(result.actionLabel(true, defaults, calculator), "2,468");
    EXPECT_EQ(equation.actionLabel(true, defaults, calculator), "1,234\u00D72");
    EXPECT_EQ(defaults.string(core::keys::equation), "1,234\u00D72");
}

TEST(ControlWidgetsTest, TouchingAKeyControlTwicePressesItTwice) {
    zentaro::testing::TemporaryFolder folder;
    core::UserDefaults defaults(folder / "defaults.sqlite");
    core::HistoryStore history(folder / "history.sqlite");
    // The comma expression registers the standard defaults and then yields the same store, so they
    // are in place before the calculator's constructor runs. The extra parentheses keep it one
    // argument.
    core::Calculator calculator((core::UserDefaultsController::registerStandardDefaults(defaults), defaults), "en_US");
    core::UserDefaultsController controller(defaults, calculator,
                                            std::make_shared<platform::testing::RecordingFeedback>(), history);
    const CControlWidget seven = standardKeyControls(".")[4];
    // A toggle sends true on one touch and false on the next. Both have to press the key, so the
    // value must not decide whether anything happens.
    for (const bool value : {true, false}) {
        CSetValueAppIntent intent = seven.action();
        intent.value = value;
        EXPECT_TRUE(intent.perform(controller).written());
    }
    // The stored equation starts as "0" and each press appends: 0, 07, 077. The leading zero stays
    // until a calculation formats the text.
    EXPECT_EQ(defaults.string(core::keys::equation), "077");
    // Position 0 is Clear, which brings the equation back to its starting "0".
    EXPECT_TRUE(standardKeyControls(".")[0].action().perform(controller).written());
    EXPECT_EQ(defaults.string(core::keys::equation), "0");
    // A member of the class rather than of one control, so the presses above leave no on state
    // behind.
    EXPECT_FALSE(CControlWidget::isOn);
}

TEST(ControlWidgetsTest, BundlesFollowTheSystemVersionAndFamiliesTheDevice) {
    const auto older = widgetBundleBody(17, ".");
    // Version 17 gets the widget alone, without controls.
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(std::get<CWidget>(older[0]).kind, "CWidget");
    const auto current = widgetBundleBody(18, ",");
    // From version 18 on the bundle holds 20 key controls, 2 displays and the widget, 20 + 2 + 1 =
    // 23, in that order: positions 0 to 19, 20 and 21, then 22. std::get throws when an element
    // holds another type, so each line below checks the kind of element as well as its content.
    ASSERT_EQ(current.size(), 23u);
    EXPECT_EQ(std::get<CControlWidget>(current[0]).title, "Clear");
    EXPECT_EQ(std::get<CControlWidget>(current[18]).button, ",");
    EXPECT_EQ(std::get<CControlWidget>(current[19]).title, "Equal");
    EXPECT_EQ(std::get<CControlWidgetDisplay>(current[20]).displayType, CControlWidgetDisplay::DisplayType::result);
    EXPECT_EQ(std::get<CControlWidgetDisplay>(current[21]).displayType, CControlWidgetDisplay::DisplayType::equation);
    EXPECT_EQ(std::get<CWidget>(current[22]).kind, "CWidget");
    EXPECT_EQ(widgetBundleBody(19, ".").size(), 23u);
    // The comparison includes the order, so large has to come before small where both are offered.
    EXPECT_EQ(CWidget::supportedFamilies(true), (std::vector<CWidget::Family>{CWidget::Family::large}));
    EXPECT_EQ(CWidget::supportedFamilies(false),
              (std::vector<CWidget::Family>{CWidget::Family::large, CWidget::Family::small}));
    EXPECT_STREQ(ConfigurationAppIntent::traits.title, "Configuration");
    EXPECT_STREQ(CounterControlConfiguration::traits.title, "Configuration");
}

}  // namespace
}  // namespace zentaro::intents
