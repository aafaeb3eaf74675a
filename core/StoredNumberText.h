// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zentaro::core {

// The stores keep the numbers of a calculation in one format whatever the locale of the process that wrote
// them: "." before the fraction and "," between groups. A process shows them with its own separators and
// turns what it writes back into the stores' format, so processes in different locales can take turns on
// one calculation and one history.
class StoredNumberText {
public:
    // The stores' own separators: nothing to turn.
    StoredNumberText() = default;
    // A process whose texts use these separators. An empty grouping separator writes numbers ungrouped.
    StoredNumberText(std::string decimalSeparator, std::string groupingSeparator);

    static constexpr std::string_view storedDecimalSeparator = ".";
    static constexpr std::string_view storedGroupingSeparator = ",";

    // A stored text with this process's separators.
    std::string shown(std::string_view stored) const;
    // A text of this process in the stores' format.
    std::string stored(std::string_view shown) const;

    const std::string& decimalSeparator() const { return decimalSeparator_; }
    const std::string& groupingSeparator() const { return groupingSeparator_; }

    // An SQL expression that turns the text column `column` (a name of our own) from this process's
    // separators into the stores', with ?1 and ?2 bound to the decimal and grouping separator.
    static std::string storedFormSql(std::string_view column);

private:
    std::string decimalSeparator_{storedDecimalSeparator};
    std::string groupingSeparator_{storedGroupingSeparator};
    bool same_ = true;
};

}  // namespace zentaro::core
