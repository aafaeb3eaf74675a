// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/TodayCalculatorModel.h"

#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "tests/support/TestSessions.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace zentaro::widgetui {
namespace {

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class TodayCalculatorModelTest : public ::testing::Test {
protected:
    void store(std::string_view key, const std::string& text) { sessions.core().userDefaults().set(key, text); }
    void press(const char* key) { sessions.surfaces().keyPress().press(QString::fromUtf8(key), true); }

    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

bool showsExpression(const TodayCalculatorModel& model, const QString& equation) {
    const bool shown = QTest::qWaitFor([&] { return !model.calculating() && model.equation() == equation; }, 5000);
    if (!shown) ADD_FAILURE() << model.equation().toStdString();
    return shown;
}

// The panel never evaluates, yet a press shows what every other surface shows after it.
TEST_F(TodayCalculatorModelTest, ShowsTheNormalisedExpressionAfterAPressOnAFreshCalculation) {
    store(core::keys::equation, "0");
    TodayCalculatorModel model(sessions.surfaces());
    ASSERT_TRUE(showsExpression(model, "0"));
    press("7");
    EXPECT_TRUE(showsExpression(model, "7"));
    EXPECT_EQ(sessions.core().userDefaults().string(core::keys::equation), "7");
    // The next keys extend "7", so a fraction typed after it has no leading zero either.
    for (const char* key : {"0", "0", "0", ".", "5"}) press(key);
    EXPECT_TRUE(showsExpression(model, "7,000.5"));
    EXPECT_EQ(model.topLine(), "");
    EXPECT_EQ(model.result(), "0");  // nothing evaluated
}

TEST_F(TodayCalculatorModelTest, ShowsTheErrorLineOfAFailedCalculation) {
    store(core::keys::equation, "5");
    TodayCalculatorModel model(sessions.surfaces());
    ASSERT_TRUE(showsExpression(model, "5"));
    for (const char* key : {"÷", "0", "="}) press(key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.topLine() == "Error"; }, 5000));
    EXPECT_TRUE(model.isError());
    EXPECT_EQ(model.equation(), "5÷0");
}

TEST_F(TodayCalculatorModelTest, FollowsTheStoreWhenAnotherProgramChangesIt) {
    store(core::keys::equation, "1");
    TodayCalculatorModel model(sessions.surfaces());
    ASSERT_TRUE(showsExpression(model, "1"));
    store(core::keys::equation, "0012+3");  // as another program would write it
    EXPECT_TRUE(showsExpression(model, "12+3"));
}

}  // namespace
}  // namespace zentaro::widgetui
