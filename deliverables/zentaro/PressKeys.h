// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::cli {

// "0 1 2 … =": the keys `zentaro press` takes, as its help and its refusal list them. "." and "," both stand
// for the locale's decimal separator, as on a keyboard.
inline constexpr std::string_view pressableKeysText = "0 1 2 3 4 5 6 7 8 9 . , + - \u00D7 \u00F7 % +/- \u232B AC C =";

// The first word that is no key; none when every word is one.
std::optional<std::string> firstWordThatIsNoKey(std::span<const std::string> words);

// The keys to press for words that are all keys, "." and "," as the locale's decimal separator.
std::vector<std::string> keysToPress(std::span<const std::string> words, std::string_view decimalSeparator);

}  // namespace zentaro::cli
