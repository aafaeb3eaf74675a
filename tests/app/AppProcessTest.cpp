// The app as a user runs it, in a process of its own over a shared folder that another program has filled.
#include "core/UserDefaults.h"
#include "tests/support/ControlledProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using zentaro::testing::ControlledProcess;

class AppProcessTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment() const {
        return {
            {"ZENTARO_GROUP_DIR", folder_.path().string()},
            {"XDG_RUNTIME_DIR", folder_.path().string()},
            {"QT_QPA_PLATFORM", "offscreen"},
            {"QT_QUICK_BACKEND", "software"},
            {"LC_ALL", "en_US.UTF-8"},
        };
    }

    zentaro::testing::TemporaryFolder folder_;
};

// A sum of millions of terms, as a script might have stored it, takes the app seconds to evaluate.
TEST_F(AppProcessTest, KeysReachTheScreenWhileAHugeStoredExpressionIsEvaluated) {
    {
        std::string sum;
        constexpr int terms = 5'000'000;
        sum.reserve(2 * terms);
        for (int i = 0; i < terms; ++i) sum += i == 0 ? "1" : "+1";
        zentaro::core::UserDefaults store(folder_ / "defaults.sqlite");
        store.set("equation", sum);
        // Not the first start, which opens the widget instructions over the calculator.
        store.set("launchCount", std::int64_t{1});
    }
    ControlledProcess app(environment(), VOBREL_PATH, {QStringLiteral("--test-control")});
    ASSERT_TRUE(app.started());
    ASSERT_EQ(app.ask("calculating"), "yes");  // the sum is being evaluated

    // The last "1" goes: the shorter expression is on screen with the result stored before, so the press
    // was written while the sum was still evaluated (its result is never stored, since the text it read
    // has changed), and the reading the press asked for still waits behind that evaluation.
    ASSERT_EQ(app.ask("key Backspace"), "ok");
    EXPECT_EQ(app.askUntil("display-end 4", "1+1+\t0"), "1+1+\t0");
    EXPECT_EQ(app.ask("calculating"), "yes");

    ASSERT_EQ(app.ask("key Escape"), "ok");
    ASSERT_EQ(app.ask("type 5"), "ok");
    EXPECT_EQ(app.askUntil("display-end 4", "5\t5"), "5\t5");
    EXPECT_EQ(app.stop(), 0);
}

}  // namespace
