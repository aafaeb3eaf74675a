#include "deliverables/zentaro/PressKeys.h"

#include <algorithm>
#include <array>

namespace zentaro::cli {
namespace {

constexpr std::array<std::string_view, 20> operationKeys{"0", "1",   "2",      "3",  "4", "5",      "6",
                                                         "7", "8",   "9",      "+",  "-", "\u00D7", "\u00F7",
                                                         "%", "+/-", "\u232B", "AC", "C", "="};

bool isDecimalSeparator(std::string_view word) { return word == "." || word == ","; }

}  // namespace

std::optional<std::string> firstWordThatIsNoKey(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (!isDecimalSeparator(word) && std::ranges::find(operationKeys, word) == operationKeys.end()) return word;
    }
    return std::nullopt;
}

std::vector<std::string> keysToPress(std::span<const std::string> words, std::string_view decimalSeparator) {
    std::vector<std::string> keys;
    keys.reserve(words.size());
    for (const std::string& word : words) keys.emplace_back(isDecimalSeparator(word) ? decimalSeparator : word);
    return keys;
}

}  // namespace zentaro::cli
