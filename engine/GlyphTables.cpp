// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GlyphTables.h"

#include <array>
#include <utility>

namespace zentaro::engine {
namespace {

// Thirds and sixths carry the double nearest their exact value, so that 3×⅓ is 1.
constexpr std::array<std::pair<std::string_view, double>, 15> fractionGlyphs{{
    {"\u00BD", 0.5},
    {"\u2153", 1.0 / 3.0},
    {"\u2154", 2.0 / 3.0},
    {"\u00BC", 0.25},
    {"\u00BE", 0.75},
    {"\u2155", 0.2},
    {"\u2156", 0.4},
    {"\u2157", 0.6},
    {"\u2158", 0.8},
    {"\u2159", 1.0 / 6.0},
    {"\u215A", 5.0 / 6.0},
    {"\u215B", 0.125},
    {"\u215C", 0.375},
    {"\u215D", 0.625},
    {"\u215E", 0.875},
}};

// The code points are not contiguous: 1, 2 and 3 lie apart from the other digits, so a table is
// used instead of arithmetic on the code point. The superscript equals sign has no entry and
// therefore ends an exponent.
constexpr std::array<std::pair<std::string_view, char>, 14> superscripts{{
    {"\u2070", '0'},
    {"\u00B9", '1'},
    {"\u00B2", '2'},
    {"\u00B3", '3'},
    {"\u2074", '4'},
    {"\u2075", '5'},
    {"\u2076", '6'},
    {"\u2077", '7'},
    {"\u2078", '8'},
    {"\u2079", '9'},
    {"\u207A", '+'},
    {"\u207B", '-'},
    {"\u207D", '('},
    {"\u207E", ')'},
}};

}  // namespace

std::optional<double> fractionGlyphValue(std::string_view character) {
    // Each glyph in the table takes two or three bytes in UTF-8, so an empty or one-byte character
    // is turned away without a search. This spares the scan for ordinary ASCII text.
    if (character.size() < 2) return std::nullopt;
    for (const auto& [glyph, value] : fractionGlyphs) {
        // The whole character must match: a glyph followed by a combining mark in the same view
        // has no value.
        if (glyph == character) return value;
    }
    return std::nullopt;
}

std::optional<char> superscriptCharacter(std::string_view character) {
    // The same shortcut as for fractions, and the reason an ordinary "2" is not taken for an
    // exponent while "²" gives '2'.
    if (character.size() < 2) return std::nullopt;
    for (const auto& [glyph, ordinary] : superscripts) {
        if (glyph == character) return ordinary;
    }
    return std::nullopt;
}

}  // namespace zentaro::engine
