#include "deliverables/zentaro/PressKeys.h"

#include <algorithm>
#include <array>

namespace zentaro::cli {
namespace {

constexpr std::array<std::string_view, 20> operationKeys{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", "\u00D7", "\u00F7", "%", "+/-", "\u232B", "AC", "C", "="};

}  // namespace

std::optional<std::vector<std::string>> keysToPress(std::span<const std::string> words,
                                                    std::string_view decimalSeparator, std::string& refused) {
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string& word : words) {
        if (word == "." || word == "," || word == decimalSeparator) {
            keys.emplace_back(decimalSeparator);
        } else if (std::ranges::find(operationKeys, word) != operationKeys.end()) {
            keys.push_back(word);
        } else {
            refused = word;
            return std::nullopt;
        }
    }
    return keys;
}

}  // namespace zentaro::cli
