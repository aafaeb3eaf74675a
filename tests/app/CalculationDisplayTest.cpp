// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CalculatorModel.h"
#include "keypad/CalculationDisplay.h"
#include "keypad/DisplayReadings.h"
#include "keypad/KeyPress.h"
#include "platform/GroupContainer.h"
#include "tests/support/TestSessions.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace zentaro::keypad {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Holds every reading that has passed it until it is opened.
class Gate {
public:
    void pass() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int waiting() {
        const std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int waiting_ = 0;
};

// Each test runs in a process of its own over a fresh shared folder, with the sessions main would build.
class CalculationDisplayTest : public ::testing::Test {
protected:
    core::UserDefaults& store() { return sessions.core().userDefaults(); }
    void press(const QString& keys) {
        for (const QChar key : keys) sessions.surfaces().keyPress().press(key, false);
    }
    DisplayReading appReading() {
        return calculatedDisplayReading(store(), storedCalculation(store(), sessions.core().calculator()));
    }
    // The app's reading, held at the gate after it has calculated.
    DisplayReading gatedAppReading(const std::shared_ptr<Gate>& gate) {
        return [gate, calculated = appReading()] {
            DisplayState state = calculated();
            gate->pass();
            return state;
        };
    }

    zentaro::testing::TestSessions sessions{platform::openGroupContainer()};
};

bool settlesAt(const CalculationDisplay& model, const QString& equation, const QString& result) {
    return QTest::qWaitFor(
        [&] { return !model.calculating() && model.equation() == equation && model.result() == result; }, 5000);
}

TEST_F(CalculationDisplayTest, ShowsAPressAtOnceAndDropsTheEvaluationOfTheTextBeforeIt) {
    store().set(core::keys::equation, std::string("2×3"));
    auto gate = std::make_shared<Gate>();
    CalculationDisplay model(gatedAppReading(gate), QStringLiteral("."));
    model.followPresses(sessions.surfaces().keyPress(), false, true);
    QStringList shown;
    QObject::connect(&model, &CalculationDisplay::changed, [&] { shown << model.equation(); });

    model.refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting() == 1; }, 5000));  // "2×3" is evaluated, not yet shown
    press(QStringLiteral("+1"));
    // The presses reach the screen while that evaluation is still held.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.equation() == "2×3+1"; }, 5000)) << model.equation().toStdString();
    EXPECT_TRUE(model.calculating());
    EXPECT_EQ(gate->waiting(), 1);

    gate->open();
    EXPECT_TRUE(settlesAt(model, "2×3+1", "7"))
        << model.equation().toStdString() << " " << model.result().toStdString();
    EXPECT_THAT(shown, Not(Contains(QStringLiteral("2×3"))));
    EXPECT_EQ(shown.first(), "2×3+");
}

TEST_F(CalculationDisplayTest, WritesAndShowsPressesInTheOrderPressed) {
    app::CalculatorModel model(sessions.surfaces());
    QStringList shown;
    QObject::connect(&model, &CalculationDisplay::changed, [&] { shown << model.equation(); });
    QString keys;
    for (int i = 1; i <= 30; ++i) {
        const QString digit = QString::number(i % 9 + 1);
        keys += digit + (i < 30 ? QStringLiteral("+") : QString());
    }
    press(keys);  // all at once, without waiting for any of them
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.calculating() && model.equation() == keys; }, 10000))
        << model.equation().toStdString();
    EXPECT_EQ(QString::fromStdString(store().string(core::keys::equation).value_or("")), keys);
    // Each expression shown is the one before it with the next keys added.
    for (qsizetype i = 1; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].startsWith(shown[i - 1]))
            << shown[i - 1].toStdString() << " then " << shown[i].toStdString();
    }
    EXPECT_EQ(model.result(), "144");  // 2+3+…+9, then 1 to 9 twice, then 1+2+3+4
}

struct ErrorCase {
    const char* storedResult;
    const char* resultLine;
    const char* topLine;
    bool isError;
};

// The result line and the top line follow one rule whichever surface reads the calculation.
TEST_F(CalculationDisplayTest, SaysErrorOnlyForAStoredError) {
    const ErrorCase cases[] = {
        {"Error", "Error", "Error", true},
        {"15", "15", "", false},
        {"error", "error", "", false},
        {"0", "0", "", false},
    };
    for (const ErrorCase& errorCase : cases) {
        SCOPED_TRACE(errorCase.storedResult);
        // An expression that does not evaluate leaves the stored result as it is.
        store().set(core::keys::equation, std::string("5÷0"));
        store().set(core::keys::result, std::string(errorCase.storedResult));
        CalculationDisplay calculated(appReading(), ".");
        CalculationDisplay stored(storedDisplayReading(store(), "en_US"), ".");
        for (CalculationDisplay* model : {&calculated, &stored}) {
            model->refresh();
            EXPECT_TRUE(settlesAt(*model, "5÷0", errorCase.resultLine)) << model->result().toStdString();
            EXPECT_EQ(model->topLine(), errorCase.topLine);
            EXPECT_EQ(model->isError(), errorCase.isError);
        }
    }
}

}  // namespace
}  // namespace zentaro::keypad
