// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UnicodeText.h"

#include "engine/UnicodeLibrary.h"

// The UTF-8 macros only, which need none of the library's code.
#include <unicode/utf8.h>

namespace zentaro::engine {
namespace {

// Answers questions about characters, case and normal forms of UTF-8 text, deciding simple cases
// here and leaving the rest to unicodeLibrary. A CharacterString first repairs its text and then
// records where each character starts. Its list of starts closes with the text's length, so n
// characters have n + 1 entries and each one ends where the next begins. A character may hold
// several code points, and the separator tests require all of them to match.
bool isValidUtf8(std::string_view bytes) {
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(bytes.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    while (i < length) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

// The text must not be empty, since U8_NEXT reads a byte before it compares the index with the
// length.
bool isOneCodePoint(std::string_view bytes) {
    std::int32_t i = 0;
    const auto length = static_cast<std::int32_t>(bytes.size());
    UChar32 c;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(bytes.data()), i, length, c);
    return c >= 0 && i == length;
}

std::vector<std::uint32_t> characterStarts(std::string_view text) {
    std::vector<std::uint32_t> starts;
    starts.reserve(text.size() + 1);
    if (isAscii(text)) {
        // In ASCII every byte is a character, except that CR LF is one.
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The LF gets no start of its own: "a\r\nb" gives 0, 1, 3 and 4, which is three
            // characters.
            if (i > 0 && text[i] == '\n' && text[i - 1] == '\r') continue;
            starts.push_back(static_cast<std::uint32_t>(i));
        }
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        return starts;
    }
    if (isOneCodePoint(text)) {
        // One code point is one character: most operator glyphs, read without loading the break rules.
        starts.push_back(0);
        starts.push_back(static_cast<std::uint32_t>(text.size()));
        return starts;
    }
    return unicodeLibrary::characterStarts(text);
}

template <typename Predicate>
bool allCodePoints(std::string_view character, Predicate predicate) {
    // Without this an empty text would pass every predicate. Malformed UTF-8 fails as well.
    if (character.empty()) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(character.data());
    const auto length = static_cast<std::int32_t>(character.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0 || !predicate(c)) return false;
    }
    return true;
}

// Contains no line breaks, which isSeparatorCodePoint() adds. A line break therefore separates
// tokens but does not count as a space within one.
bool isInTokenSpaceCodePoint(UChar32 c) {
    return c == 0x20 || c == 0x09 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool isSeparatorCodePoint(UChar32 c) {
    return isInTokenSpaceCodePoint(c) || (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

// Valid text comes back byte for byte; only a text with a malformed sequence is sent through the
// library.
std::string validUtf8(std::string_view bytes) {
    if (isAscii(bytes) || isValidUtf8(bytes)) return std::string(bytes);
    return unicodeLibrary::repairedUtf8(bytes);
}

// The starts are offsets into the repaired text, not into utf8, so text_ has to be initialised
// before starts_.
CharacterString::CharacterString(std::string_view utf8) : text_(validUtf8(utf8)), starts_(characterStarts(text_)) {}

// Character i of the result is the lowercase of character i here, even if its byte length differs.
// When U+0130 grows from 2 to 3 bytes, the starts after it shift by one, but the indexes stay the
// same.
CharacterString CharacterString::lowercasedPerCharacter() const {
    std::string lower;
    lower.reserve(text_.size());
    std::vector<std::uint32_t> starts;
    starts.reserve(starts_.size());
    for (std::size_t i = 0; i < size(); ++i) {
        // Taken before the character is appended, while the size is still its offset.
        starts.push_back(static_cast<std::uint32_t>(lower.size()));
        const std::string_view character = (*this)[i];
        if (character.size() == 1) {
            const char c = character[0];
            lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        } else {
            lower += unicodeLibrary::lowercased(character);
        }
    }
    starts.push_back(static_cast<std::uint32_t>(lower.size()));
    return CharacterString(std::move(lower), std::move(starts));
}

// The last entry is the text's length and not a character, hence the subtraction.
std::size_t characterCount(std::string_view utf8) { return characterStarts(validUtf8(utf8)).size() - 1; }

std::string lowercased(std::string_view utf8) {
    if (isAscii(utf8)) {
        std::string lower(utf8);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lower;
    }
    // Most non-ASCII names (operator glyphs, Greek small letters) have nothing to lowercase: ICU's case mapping
    // would hand them back unchanged.
    if (allCodePoints(utf8, [](UChar32 c) { return !unicodeLibrary::changesWhenLowercased(static_cast<char32_t>(c)); })) {
        return std::string(utf8);
    }
    return unicodeLibrary::lowercased(utf8);
}

std::string nfc(std::string_view utf8) {
    // Composition leaves ASCII as it is.
    if (isAscii(utf8)) return std::string(utf8);
    return unicodeLibrary::nfc(utf8);
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Two different ASCII texts cannot be equivalent. If only one is ASCII they still can be: the
    // Kelvin sign U+212A composes to "K".
    if (isAscii(a) && isAscii(b)) return false;
    return nfc(a) == nfc(b);
}

// Beyond one byte only the first code point is examined, so a "5" followed by a combining mark
// still counts as numeric.
bool isNumericCharacter(std::string_view character) {
    if (character.size() == 1) return character[0] >= '0' && character[0] <= '9';
    if (character.empty()) return false;
    const auto* data = reinterpret_cast<const std::uint8_t*>(character.data());
    std::int32_t i = 0;
    UChar32 c;
    U8_NEXT(data, i, static_cast<std::int32_t>(character.size()), c);
    return c >= 0 && unicodeLibrary::isNumeric(static_cast<char32_t>(c));
}

// CR LF, a single character, is a separator because both of its code points are.
bool isSeparator(std::string_view character) { return allCodePoints(character, isSeparatorCodePoint); }

bool isInTokenSpace(std::string_view character) { return allCodePoints(character, isInTokenSpaceCodePoint); }

}  // namespace zentaro::engine
