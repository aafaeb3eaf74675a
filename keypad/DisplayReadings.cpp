// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/DisplayReadings.h"

#include "core/StoredCalculation.h"
#include "core/UserDefaultsController.h"
#include "keypad/DisplayNormaliser.h"

#include <memory>
#include <optional>
#include <tuple>

namespace zentaro::keypad {

// Builds the readings that a display runs to get its state from the store. storedDisplayReading
// only reads and normalises what is stored; calculatedDisplayReading runs a calculation, such as
// the one storedCalculation wraps, and keeps its last state to skip work when nothing has changed.
// The store and the calculator are held by reference, so both must outlive the functions returned
// here.
DisplayState makeDisplayState(std::string equation, std::string result, std::string storedResult,
                              std::int64_t decimals) {
    DisplayState state;
    state.equation = std::move(equation);
    state.result = std::move(result);
    state.storedResult = std::move(storedResult);
    state.decimals = decimals;
    return state;
}

DisplayReading storedDisplayReading(core::UserDefaults& userDefaults, std::string localeName) {
    // Made once and shared by copies of the reading, so two copies must not run on different
    // threads at the same time.
    auto normaliser = std::make_shared<DisplayNormaliser>(localeName);
    return [&userDefaults, normaliser] {
        // Plain reads: a write transaction here would wait for every writer of the store.
        const std::string equation = userDefaults.string(core::keys::equation).value_or("0");
        std::string result = userDefaults.string(core::keys::result).value_or("0");
        const std::int64_t decimals = userDefaults.integer(core::keys::decimals);
        std::string shown = normaliser->normalised(equation, decimals);
        if (shown.empty()) shown.assign(1, '0');  // what a cleared calculation shows
        // Copied before result is moved away below; in this reading both fields hold the same
        // text.
        std::string storedResult = result;
        return makeDisplayState(std::move(shown), std::move(result), std::move(storedResult), decimals);
    };
}

DisplayReading calculatedDisplayReading(core::UserDefaults& userDefaults, StoredCalculation calculate) {
    auto last = std::make_shared<std::optional<DisplayState>>();
    return [&userDefaults, calculate = std::move(calculate), last] {
        const auto stored = [&userDefaults] {
            return std::tuple(userDefaults.string(core::keys::equation).value_or("0"),
                              userDefaults.integer(core::keys::decimals),
                              userDefaults.string(core::keys::result).value_or("0"));
        };
        if (*last) {
            const DisplayState& shown = **last;
            // All three must match, so a change of decimals alone is enough to calculate again. On
            // the first call there is no last state and the calculation runs.
            if (std::tie(shown.equation, shown.decimals, shown.storedResult) == stored()) return shown;
        }
        auto [equation, result] = calculate();
        // Read again after calculate, which may have written to the store; values taken before it
        // could fail to match on the next call and force a needless calculation.
        const auto [storedEquation, decimals, storedResult] = stored();
        *last = makeDisplayState(std::move(equation), std::move(result), storedResult, decimals);
        return **last;
    };
}

StoredCalculation storedCalculation(core::UserDefaults& userDefaults, core::Calculator& calculator) {
    return [&userDefaults, &calculator] {
        core::Calculation calculation = core::calculateStored(userDefaults, calculator);
        return std::pair(std::move(calculation.equation), std::move(calculation.result));
    };
}

}  // namespace zentaro::keypad
