// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/vobrel-search/SearchAnswer.h"

#include "engine/Cancellation.h"
#include "engine/ExpressionParser.h"
#include "engine/UnicodeText.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace zentaro::search {
namespace {

// The text as a paste reads it: without white space, line breaks and grouping separators.
std::string withoutSeparators(const engine::CharacterString& characters, const std::string& grouping) {
    std::string text;
    text.reserve(characters.text().size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view character = characters[i];
        if (engine::isSeparator(character)) continue;
        if (!grouping.empty() && character == grouping) continue;
        text += character;
    }
    return text;
}

// Whether the tree computes something: an operator or a function applied to a value, other than a sign
// in front of a lone number. A number, a constant or a name alone is no sum to answer.
bool computesSomething(const engine::Expression& root) {
    std::vector<const engine::Expression*> pending{&root};
    while (!pending.empty()) {
        const engine::Expression* node = pending.back();
        pending.pop_back();
        const engine::ExpressionKind& kind = node->kind();
        if (!kind.isFunction() || kind.arguments().empty()) continue;
        const bool signOfNumber = kind.arguments().size() == 1 && kind.arguments()[0]->kind().isNumber() &&
                                  (kind.name() == "negate" || kind.name() == "positive");
        if (!signOfNumber) return true;
        for (const engine::ExpressionPtr& argument : kind.arguments()) pending.push_back(argument.get());
    }
    return false;
}

// Stops the evaluations of this thread once `limit` has passed, unless it ends first.
class EvaluationDeadline {
public:
    explicit EvaluationDeadline(std::chrono::milliseconds limit)
        : watcher_([this, limit](std::stop_token finished) {
              std::unique_lock lock(mutex_);
              wake_.wait_for(lock, finished, limit, [] { return false; });
              if (!finished.stop_requested()) stop_.request_stop();
          }),
          scope_(stop_.get_token()) {}

private:
    std::stop_source stop_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread watcher_;  // after what it uses; asked to stop and joined first
    engine::CancellationScope scope_;
};

// A run of digits and points with two points or more is a version, an address or a date ("1.2.3",
// "192.168.1.1"), which the engine would read as numbers multiplied: not a sum anyone searches for.
bool hasDottedRun(std::string_view engineText) {
    int points = 0;
    for (const char c : engineText) {
        if (c == '.') {
            if (++points == 2) return true;
        } else if (c < '0' || c > '9') {
            points = 0;
        }
    }
    return false;
}

// A result that reads back as a number: "NaN" and "∞" have no digit.
bool hasDigit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

}  // namespace

std::optional<SearchAnswer> answerQuery(std::string_view text, core::Calculator& calculator, std::int64_t decimals) {
    if (text.size() > longestQuery || engine::validUtf8(text) != text) return std::nullopt;
    const engine::CharacterString characters(text);
    std::string expression = withoutSeparators(characters, calculator.groupingSeparator());
    if (expression.empty()) return std::nullopt;
    try {
        const EvaluationDeadline deadline(evaluationLimit);
        const std::string engineText = calculator.prepareForEngine(expression);
        if (hasDottedRun(engineText)) return std::nullopt;
        const engine::Either<engine::ExpressionPtr> tree = engine::parseExpression(engineText);
        if (!tree || !computesSomething(*tree.value())) return std::nullopt;
        core::PreparedCalculation prepared = calculator.prepare(expression, decimals);
        if (!prepared.result || !hasDigit(*prepared.result)) return std::nullopt;
        return SearchAnswer{std::move(expression), std::move(prepared.equation), std::move(*prepared.result)};
    } catch (const engine::EvaluationCancelled&) {
        return std::nullopt;
    }
}

}  // namespace zentaro::search
