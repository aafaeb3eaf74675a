// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NumberConversionStep.h"

#include "core/SqliteDatabase.h"

#include <string_view>

namespace zentaro::core {

// Reads both separators when the step is made, not when it runs. They are bound by position, so
// `update` must take the decimal separator as ?1 and the grouping separator as ?2.
std::function<void(SqliteDatabase&)> numberConversionStep(const StoredNumberText& numbers, std::string update) {
    return [update = std::move(update), decimal = numbers.decimalSeparator(),
            grouping = numbers.groupingSeparator()](SqliteDatabase& database) {
        database.statement(update).bind(1, std::string_view(decimal)).bind(2, std::string_view(grouping)).run();
    };
}

}  // namespace zentaro::core
