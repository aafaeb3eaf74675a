// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorModel.h"
#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "platform/qt/Clipboard.h"
#include "tests/support/TestSessions.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zentaro::app {
namespace {

// The session's Calculator is made in a German locale, as a process started in one would make it.
TEST(CommaLocale, TheDecimalKeyTypesAndSendsTheComma) {
    zentaro::testing::TestSessions sessions(platform::openGroupContainer(), "de_DE");
    CalculatorModel model(sessions.surfaces());
    ASSERT_EQ(model.decimalSeparator(), ",");
    for (const char* key : {"1", ",", "5", "+", "1"})
        sessions.surfaces().keyPress().press(QString::fromUtf8(key), false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1,5+1" && model.result() == "2,5"; }, 5000))
        << model.equation().toStdString() << " / " << model.result().toStdString();
    EXPECT_TRUE(model.typeKey(Qt::Key_Comma, ",", 0));
    // The typed comma is the decimal separator here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1,5+1,"; }, 5000)) << model.equation().toStdString();
    // The point types the decimal separator too, which the number already has.
    EXPECT_TRUE(model.typeKey(Qt::Key_Period, ".", 0));
    EXPECT_TRUE(model.typeKey(Qt::Key_2, "2", 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1,5+1,2"; }, 5000)) << model.equation().toStdString();

    platform::Clipboard::system().setText("1.234,5");  // the grouping point goes
    EXPECT_TRUE(model.typeKey(Qt::Key_Escape, "", 0));
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1234,5"; }, 5000)) << model.equation().toStdString();
    EXPECT_EQ(sessions.core().userDefaults().string("equation"), "1234,5");
}

}  // namespace
}  // namespace zentaro::app
