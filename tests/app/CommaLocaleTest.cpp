#include "app/CalculatorModel.h"
#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "keypad/KeyPress.h"
#include "platform/qt/Clipboard.h"
#include "tests/platform/ChildTestRun.h"
#include "tests/support/TemporaryFolder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zentaro::app {
namespace {

// The process locale is read once, when the shared Calculator is made, so the test runs in a child
// process started with a German locale.
TEST(CommaLocale, TheDecimalKeyTypesAndSendsTheComma) {
    if (!testing::inChildTestRun()) {
        const testing::TemporaryFolder folder;
        const testing::ChildTestRun child = testing::rerunCurrentTestInChild(folder.path(), {{"LC_ALL", "de_DE.UTF-8"}});
        EXPECT_TRUE(child.passed()) << child.output;
        return;
    }
    CalculatorModel model;
    ASSERT_EQ(model.decimalSeparator(), ",");
    for (const char* key : {"1", ",", "5", "+", "1"}) keypad::KeyPress::instance().press(QString::fromUtf8(key), false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1,5+1" && model.result() == "2,5"; }, 5000))
        << model.equation().toStdString() << " / " << model.result().toStdString();
    EXPECT_TRUE(model.typeKey(Qt::Key_Comma, ",", 0));
    // The typed comma is the decimal separator here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1,5+1,"; }, 5000)) << model.equation().toStdString();
    EXPECT_FALSE(model.typeKey(Qt::Key_Period, ".", 0));

    platform::Clipboard::system().setText("1.234,5");  // the grouping point goes
    EXPECT_TRUE(model.typeKey(Qt::Key_Escape, "", 0));
    EXPECT_TRUE(model.paste());
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "1234,5"; }, 5000)) << model.equation().toStdString();
    EXPECT_EQ(core::sharedUserDefaults().string("equation"), "1234,5");
}

}  // namespace
}  // namespace zentaro::app
