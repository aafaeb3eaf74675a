// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/PressKeys.h"

#include "core/KeyNames.h"

#include <algorithm>
#include <array>

namespace zentaro::cli {
namespace {

// Checks typed words against the table of keys and turns them into keys to press; a separator word
// passes that check unlooked-up, since keysToPress swaps it for the locale's.
bool isDecimalSeparator(std::string_view word) { return word == "." || word == ","; }

}  // namespace

std::optional<std::string> firstWordThatIsNoKey(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (!isDecimalSeparator(word) &&
            std::ranges::find(core::keyNames::everyKey, word) == core::keyNames::everyKey.end())
            return word;
    }
    return std::nullopt;
}

std::vector<std::string> keysToPress(std::span<const std::string> words, std::string_view decimalSeparator) {
    std::vector<std::string> keys;
    keys.reserve(words.size());
    // With "," as separator, the words 1 . 5 become 1 , 5. Other words are copied unchecked, so
    // firstWordThatIsNoKey has to run before.
    for (const std::string& word : words) keys.emplace_back(isDecimalSeparator(word) ? decimalSeparator : word);
    return keys;
}

}  // namespace zentaro::cli
