// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Cancellation.h"
#include "engine/TextEvaluation.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>

namespace zentaro::engine {
namespace {

// Long enough that every loop of the path takes thousands of steps.
std::string repeated(const std::string& head, const std::string& term, const std::string& tail, int count) {
    std::string text = head;
    for (int i = 0; i < count; ++i) text += term;
    return text + tail;
}

// The one-pass reading, the full parse with reduction and a call with many arguments, and texts each of
// them rejects.
const std::string texts[] = {
    repeated("1", "+1", "", 100'000),  repeated("1", "+2^1", "", 100'000), repeated("max(1", ",1", ")", 100'000),
    repeated("1", "+1", "+", 100'000), repeated("(", "1+", "", 100'000),
};

TEST(Cancellation, AStoppedScopeEndsEveryPathOfAnEvaluation) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    for (const std::string& text : texts) {
        std::stop_source stop;
        stop.request_stop();
        const CancellationScope scope(stop.get_token());
        EXPECT_THROW(evaluate(text, evaluator), EvaluationCancelled) << text.substr(0, 12);
    }
}

TEST(Cancellation, AnUnstoppedScopeOrAnEndedOneChangesNothing) {
    const Evaluator evaluator = Evaluator::defaultEvaluator();
    std::stop_source stop;
    {
        const CancellationScope scope(stop.get_token());
        const Either<double> sum = evaluate(texts[0], evaluator);
        ASSERT_TRUE(sum);
        EXPECT_EQ(sum.value(), 100'001);
        EXPECT_FALSE(evaluate(texts[3], evaluator));  // errors stay errors
    }
    stop.request_stop();
    const Either<double> after = evaluate(texts[2], evaluator);
    ASSERT_TRUE(after);
    EXPECT_EQ(after.value(), 1);
}

}  // namespace
}  // namespace zentaro::engine
