#include "widgetui/TodayCalculatorModel.h"

#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "keypad/KeyPress.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

void store(std::string_view key, const std::string& text) {
    core::UserDefaultsController::shared();  // registers the defaults
    core::sharedUserDefaults().set(key, text);
}

bool showsExpression(const TodayCalculatorModel& model, const QString& equation) {
    const bool shown = QTest::qWaitFor([&] { return !model.calculating() && model.equation() == equation; }, 5000);
    if (!shown) ADD_FAILURE() << model.equation().toStdString();
    return shown;
}

// The panel never evaluates, yet a press shows what every other surface shows after it.
TEST(TodayCalculatorModel, ShowsTheNormalisedExpressionAfterAPressOnAFreshCalculation) {
    store(core::keys::equation, "0");
    TodayCalculatorModel model;
    ASSERT_TRUE(showsExpression(model, "0"));
    keypad::KeyPress::instance().press(QStringLiteral("7"), true);
    EXPECT_TRUE(showsExpression(model, "7"));
    EXPECT_EQ(core::sharedUserDefaults().string(core::keys::equation), "7");
    // The next keys extend "7", so a fraction typed after it has no leading zero either.
    for (const char* key : {"0", "0", "0", ".", "5"}) keypad::KeyPress::instance().press(QString::fromUtf8(key), true);
    EXPECT_TRUE(showsExpression(model, "7,000.5"));
    EXPECT_EQ(model.topLine(), "");
    EXPECT_EQ(model.result(), "0");  // nothing evaluated
}

TEST(TodayCalculatorModel, ShowsTheErrorLineOfAFailedCalculation) {
    store(core::keys::equation, "5");
    TodayCalculatorModel model;
    ASSERT_TRUE(showsExpression(model, "5"));
    for (const char* key : {"÷", "0", "="}) keypad::KeyPress::instance().press(QString::fromUtf8(key), true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.topLine() == "Error"; }, 5000));
    EXPECT_TRUE(model.isError());
    EXPECT_EQ(model.equation(), "5÷0");
}

TEST(TodayCalculatorModel, FollowsTheStoreWhenAnotherProgramChangesIt) {
    store(core::keys::equation, "1");
    TodayCalculatorModel model;
    ASSERT_TRUE(showsExpression(model, "1"));
    store(core::keys::equation, "0012+3");  // as another program would write it
    EXPECT_TRUE(showsExpression(model, "12+3"));
}

}  // namespace
}  // namespace zentaro::widgetui
