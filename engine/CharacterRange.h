// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>

namespace zentaro::engine {

// A half-open range of user-perceived characters in a source text; lower == upper marks a point.
struct CharacterRange {
    std::int64_t lower = 0;
    std::int64_t upper = 0;

    static constexpr CharacterRange empty(std::int64_t at) { return {at, at}; }
    constexpr bool isEmpty() const { return lower == upper; }
    constexpr std::int64_t length() const { return upper - lower; }
    friend constexpr bool operator==(const CharacterRange&, const CharacterRange&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const CharacterRange& range) {
    return out << range.lower << ".." << range.upper;
}

}  // namespace zentaro::engine
