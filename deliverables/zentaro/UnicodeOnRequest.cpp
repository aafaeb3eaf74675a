// SPDX-License-Identifier: GPL-3.0-or-later
// The front program's answers to the engine's Unicode questions: from a table made from ICU at build time
// for the code points the built-in names and glyphs use, so that starting and reading ASCII never loads ICU.
// A question the table cannot answer goes on in the full program, which answers it with ICU itself.
#include "deliverables/zentaro/FullProgram.h"
#include "engine/UnicodeLibrary.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace zentaro::engine::unicodeLibrary {
namespace {

#include "unicode_property_table.inc"

enum Property : unsigned char { joins = 1, lowercases = 2, numeric = 4, staysNfc = 8 };

unsigned char propertiesOf(char32_t c) {
    if (c < firstTabled || c > lastTabled) cli::continueInFullProgram();
    return tabledProperties[c - firstTabled];
}

// Calls `each` with every code point of valid UTF-8.
template <typename Each>
void forEachCodePoint(std::string_view utf8, Each each) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) cli::continueInFullProgram();
        each(static_cast<char32_t>(c), static_cast<std::uint32_t>(start));
    }
}

}  // namespace

std::string repairedUtf8(std::string_view) { cli::continueInFullProgram(); }

std::string lowercased(std::string_view) { cli::continueInFullProgram(); }

bool changesWhenLowercased(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return (propertiesOf(c) & lowercases) != 0;
}

std::string nfc(std::string_view utf8) {
    forEachCodePoint(utf8, [](char32_t c, std::uint32_t) {
        if (c >= 0x80 && !(propertiesOf(c) & staysNfc)) cli::continueInFullProgram();
    });
    return std::string(utf8);
}

bool isNumeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return (propertiesOf(c) & numeric) != 0;
}

bool joinsCharacters(char32_t c) {
    if (c < 0x80) return c < 0x20 || c == 0x7F;
    return (propertiesOf(c) & joins) != 0;
}

std::vector<std::uint32_t> characterStarts(std::string_view utf8) {
    // Where no code point joins another (controls included), each is a character of its own.
    std::vector<std::uint32_t> starts;
    forEachCodePoint(utf8, [&](char32_t c, std::uint32_t start) {
        if (joinsCharacters(c)) cli::continueInFullProgram();
        starts.push_back(start);
    });
    starts.push_back(static_cast<std::uint32_t>(utf8.size()));
    return starts;
}

}  // namespace zentaro::engine::unicodeLibrary
