// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StoredNumberText.h"

namespace zentaro::core {
namespace {

// Each separator of one pair is swapped for its partner of the other at once, so that "," and "." can trade
// places ("1.234,5" in German is "1,234.5" in the stores).
std::string swapped(std::string_view text, std::string_view fromDecimal, std::string_view fromGrouping,
                    std::string_view toDecimal, std::string_view toGrouping) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (!fromDecimal.empty() && rest.starts_with(fromDecimal)) {
            out += toDecimal;
            i += fromDecimal.size();
        } else if (!fromGrouping.empty() && rest.starts_with(fromGrouping)) {
            out += toGrouping;
            i += fromGrouping.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

StoredNumberText::StoredNumberText(std::string decimalSeparator, std::string groupingSeparator)
    : decimalSeparator_(std::move(decimalSeparator)),
      groupingSeparator_(std::move(groupingSeparator)),
      same_(decimalSeparator_ == storedDecimalSeparator && groupingSeparator_ == storedGroupingSeparator) {}

std::string StoredNumberText::shown(std::string_view stored) const {
    if (same_) return std::string(stored);
    return swapped(stored, storedDecimalSeparator, storedGroupingSeparator, decimalSeparator_, groupingSeparator_);
}

std::string StoredNumberText::stored(std::string_view shown) const {
    if (same_) return std::string(shown);
    return swapped(shown, decimalSeparator_, groupingSeparator_, storedDecimalSeparator, storedGroupingSeparator);
}

std::string StoredNumberText::storedFormSql(std::string_view column) {
    // The decimal separator is parked on a byte no stored text holds while the grouping one is replaced.
    // SQLite's replace() leaves a text alone when what it looks for is empty.
    return "replace(replace(replace(" + std::string(column) + ", ?1, char(1)), ?2, ','), char(1), '.')";
}

}  // namespace zentaro::core
