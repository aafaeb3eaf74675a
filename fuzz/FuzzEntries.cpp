// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzEntries.h"

#include "core/Calculator.h"
#include "core/History.h"
#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"
#include "engine/ExpressionParser.h"
#include "engine/NumberText.h"
#include "engine/TextEvaluation.h"
#include "engine/UnicodeText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace zentaro::fuzz {
namespace {

using engine::CharacterRange;
using engine::Either;

// Runs arbitrary input through the engine and the core and returns a description of the first
// broken rule, or nothing. Parsing and evaluation are checked directly on the engine: ranges must
// lie inside the text, counted in characters rather than bytes, and two ways of evaluating must
// agree. The calculation and key-press checks share one container, whose stores live in a
// temporary directory. It is built on first use and outlives the single input, so its state
// carries over unless it is cleared.
Finding rangeOutside(std::string_view what, CharacterRange range, std::int64_t characters) {
    if (range.lower < 0 || range.lower > range.upper || range.upper > characters) {
        return std::string(what) + " range " + std::to_string(range.lower) + ".." + std::to_string(range.upper) +
               " outside a text of " + std::to_string(characters) + " characters";
    }
    return std::nullopt;
}

// Makes two outcomes comparable as plain strings. NaN becomes a fixed word because it is unequal
// to itself as a number, and the sign mark tells -0 from 0 whatever the number text shows. An
// error is compared by its description.
std::string outcomeText(const Either<double>& outcome) {
    if (!outcome) return "error " + outcome.error().description();
    if (std::isnan(outcome.value())) return "nan";
    return engine::shortestNumberText(outcome.value()) + (std::signbit(outcome.value()) ? " (-)" : "");
}

// A container of its own for the whole run, removed when the process ends.
class TemporaryContainer {
public:
    TemporaryContainer() {
        // mkdtemp creates the directory and replaces the six X in place, so it needs a writable
        // string, and path_ can only be taken from it afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "zentaro-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        // The order matters: the calculator and the controller are given references to objects
        // that must already exist.
        defaults_ = std::make_unique<core::UserDefaults>(path_ / "defaults.sqlite");
        core::UserDefaultsController::registerStandardDefaults(*defaults_);
        history_ = std::make_unique<core::HistoryStore>(path_ / "history.sqlite");
        calculator_ = std::make_unique<core::Calculator>(*defaults_, "en_US");
        controller_ = std::make_unique<core::UserDefaultsController>(*defaults_, *calculator_, nullptr, *history_);
    }
    ~TemporaryContainer() {
        // Released by hand, users before what they use, because members are otherwise destroyed
        // only after this body, when the directory has already been removed.
        controller_.reset();
        calculator_.reset();
        history_.reset();
        defaults_.reset();
        // With an error code, remove_all reports a file system failure there instead of throwing;
        // an exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryContainer(const TemporaryContainer&) = delete;
    TemporaryContainer& operator=(const TemporaryContainer&) = delete;

    core::UserDefaults& defaults() { return *defaults_; }
    core::Calculator& calculator() { return *calculator_; }
    core::UserDefaultsController& controller() { return *controller_; }
    core::HistoryStore& history() { return *history_; }

    // The local static is built on the first call, so an entry point that never asks for it
    // creates no directory.
    static TemporaryContainer& instance() {
        static TemporaryContainer container;
        return container;
    }

private:
    std::filesystem::path path_;
    std::unique_ptr<core::UserDefaults> defaults_;
    std::unique_ptr<core::HistoryStore> history_;
    std::unique_ptr<core::Calculator> calculator_;
    std::unique_ptr<core::UserDefaultsController> controller_;
};

// A missing value is treated like an empty one, so both count as a finding.
Finding checkCalculation(TemporaryContainer& container) {
    const std::string equation = container.defaults().string(core::keys::equation).value_or("");
    if (equation.empty()) return std::string("the expression became empty");
    if (engine::validUtf8(equation) != equation) return "the expression is no valid UTF-8: " + equation;
    if (container.defaults().string(core::keys::result).value_or("").empty()) {
        return std::string("the result became empty");
    }
    return std::nullopt;
}

}  // namespace

Finding parseText(std::string_view text) {
    // Built once and reused for later inputs. The third configuration allows variables without a
    // name, so a lone "$" can become a token there instead of an error.
    static const std::array<engine::Configuration, 3> configurations = [] {
        engine::Configuration german;
        german.locale = "de_DE";
        engine::Configuration percent;
        percent.operatorSet = std::make_shared<engine::OperatorSet>(false);
        percent.allowZeroLengthVariables = true;
        return std::array<engine::Configuration, 3>{engine::Configuration(), german, percent};
    }();
    const auto characters = static_cast<std::int64_t>(engine::characterCount(text));
    for (const engine::Configuration& configuration : configurations) {
        const Either<engine::ExpressionPtr> parsed = engine::parseExpression(text, configuration);
        if (!parsed) {
            // Failing to parse is a normal outcome for arbitrary text; only an error that points
            // outside the text is a finding.
            if (auto finding = rangeOutside("error", parsed.error().range(), characters)) return finding;
            continue;
        }
        if (auto finding = rangeOutside("tree", parsed.value()->range(), characters)) return finding;
        if (parsed.value()->description().empty()) return std::string("a tree printed as nothing");
    }
    return std::nullopt;
}

Finding evaluateText(std::string_view text) {
    const engine::Evaluator evaluator = engine::Evaluator::defaultEvaluator();
    const auto characters = static_cast<std::int64_t>(engine::characterCount(text));
    // random() draws on the process's shared sequence: each way of evaluating starts from the same seed.
    srand48(1);
    const Either<double> oneShot = engine::evaluate(text, evaluator);
    if (!oneShot) {
        if (auto finding = rangeOutside("error", oneShot.error().range(), characters)) return finding;
    }
    // The one-shot entry and the plain walk over the parsed tree agree exactly.
    const Either<engine::ExpressionPtr> parsed = engine::parseExpression(text);
    srand48(1);
    // A parse error is carried on as the outcome, so text that does not parse must give the same
    // error description on both paths.
    const Either<double> plain = parsed ? evaluator.evaluate(*parsed.value()) : Either<double>(parsed.error());
    if (outcomeText(plain) != outcomeText(oneShot)) {
        return "one-shot gives " + outcomeText(oneShot) + ", the parsed tree " + outcomeText(plain);
    }
    return std::nullopt;
}

Finding calculateText(std::string_view input) {
    if (input.empty()) return std::nullopt;
    TemporaryContainer& container = TemporaryContainer::instance();
    // Going through signed char gives -128 to 127 whether or not plain char is signed: byte 0xFF
    // becomes -1 and 0x80 becomes -128. The empty check above has to come first, since front()
    // needs a character.
    const auto decimals = static_cast<std::int64_t>(static_cast<signed char>(input.front()));
    const core::Calculation calculation = container.calculator().calculate(input.substr(1), decimals);
    if (calculation.result.empty()) return std::string("an empty result");
    if (engine::validUtf8(calculation.equation) != calculation.equation) {
        return "the expression is no valid UTF-8: " + calculation.equation;
    }
    return std::nullopt;
}

Finding pressKeys(std::string_view input) {
    // Each byte is one key of the keypad; 0xFF starts a pasted text that runs to the next 0xFF.
    static constexpr std::array<std::string_view, 24> keypad = {
        "0", "1",      "2",      "3", "4", "5",  "6", "7",      "8",   "9", ".", "+",
        "-", "\u00D7", "\u00F7", "%", "=", "AC", "C", "\u232B", "+/-", "(", ")", ","};
    TemporaryContainer& container = TemporaryContainer::instance();
    container.controller().clearCalculation();
    std::size_t presses = 0;
    // The limit of 256 counts presses, not bytes, and a pasted text is one press. The body moves i
    // itself because the two kinds of key differ in length.
    for (std::size_t i = 0; i < input.size() && presses < 256; ++presses) {
        std::string_view key;
        if (static_cast<unsigned char>(input[i]) == 0xFF) {
            // Without a closing 0xFF, find returns npos and min cuts it to the input's size. The
            // bytes FF 31 32 FF give end 3, the key "12" and i 4; unclosed, i ends up past the
            // size and the loop stops. Two adjacent 0xFF give an empty key.
            const std::size_t end = std::min(input.find('\xFF', i + 1), input.size());
            key = input.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            // The modulo maps every byte to one of the 24 keys, and the unsigned cast keeps the
            // index from going negative. Byte 48 gives index 0, the key "0"; byte 35 gives index
            // 11, the key "+".
            key = keypad[static_cast<unsigned char>(input[i]) % keypad.size()];
            ++i;
        }
        // A store that takes no key is a finding of its own, reported by the checks below.
        static_cast<void>(container.controller().handleButton(key, presses % 2 == 0));
        // Checked after the key and again after the recalculation, so that a bad text left by the
        // key is reported before the second step can replace it.
        if (auto finding = checkCalculation(container)) return finding;
        core::calculateStored(container.defaults(), container.calculator());
        if (auto finding = checkCalculation(container)) return finding;
    }
    // Finished calculations pile up otherwise.
    container.history().removeAll();
    return std::nullopt;
}

}  // namespace zentaro::fuzz
