// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DirectTokenReader.h"

#include "engine/UnicodeLibrary.h"
#include "engine/UnicodeText.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace zentaro::engine {
namespace {

// The code point that starts at `byte` of a valid UTF-8 text.
std::string_view codePointAt(std::string_view text, std::size_t byte) {
    const auto lead = static_cast<unsigned char>(text[byte]);
    // The lead byte alone gives the length: 0x41 means one byte, 0xC3 two, 0xE2 three and 0xF0
    // four. A continuation byte would be taken for a lead of two, so `byte` must stand at the
    // start of a code point.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(byte, length);
}

// The character that starts at `byte`: one code point, or CR LF.
std::string_view characterAt(std::string_view text, std::size_t byte) {
    if (text[byte] == '\r' && byte + 1 < text.size() && text[byte + 1] == '\n') return text.substr(byte, 2);
    return codePointAt(text, byte);
}

// The token's text is a slice of `text`, so it is valid only as long as those bytes are; its range
// counts characters, not bytes.
void setToken(RawTokenView& token, RawTokenClass tokenClass, std::string_view text, const TextPlace& from,
              const TextPlace& to) {
    token = RawTokenView{tokenClass,
                         text.substr(from.byte, to.byte - from.byte),
                         {static_cast<std::int64_t>(from.character), static_cast<std::int64_t>(to.character)}};
}

// Whether the eight bytes hold a byte outside ASCII.
bool holdsNonAscii(std::uint64_t word) { return (word & 0x8080808080808080) != 0; }

}  // namespace

bool DirectTokenReader::suits(std::string_view text) {
    // The scan below uses 32-bit indices; this bound keeps the cast of the size from losing
    // anything.
    if (text.size() > INT32_MAX) return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < size;) {
        // Eight ASCII bytes at a time: calculations are ASCII nearly always.
        if (size - i >= 8) {
            std::uint64_t word = 0;
            // Copied because `bytes + i` need not be aligned for a 64-bit read. Byte order does
            // not matter, as the mask tests the same bit in every byte.
            std::memcpy(&word, bytes + i, sizeof word);
            if (!holdsNonAscii(word)) {
                i += 8;
                continue;
            }
        }
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        // Code points of the class Other break from each other and from ASCII: each is a character of its own.
        UChar32 c = 0;
        // Moves i past the code point and makes c negative for ill-formed bytes, which the next
        // line refuses.
        U8_NEXT(bytes, i, size, c);
        if (c < 0 || unicodeLibrary::joinsCharacters(static_cast<char32_t>(c))) return false;
    }
    return true;
}

// Moves only `byte`; the loop in read counts the separator as one character when it goes round
// again.
bool DirectTokenReader::skipSeparatorOutsideAscii(std::string_view text, std::size_t& byte) {
    const std::string_view character = codePointAt(text, byte);
    if (!isSeparator(character)) return false;
    byte += character.size();
    return true;
}

bool DirectTokenReader::readOther(std::string_view text, TextPlace& at, RawTokenView& token) const {
    const char c = text[at.byte];
    if (!isAscii(c)) {
        const std::string_view glyph = codePointAt(text, at.byte);
        if (!operators_.isStandaloneGlyph(glyph)) return false;
        const TextPlace end{at.byte + glyph.size(), at.character + 1};
        setToken(token, RawTokenClass::operatorText, text, at, end);
        at = end;
        return true;
    }
    if (c == '.') return readNumber(text, at, token);
    // Left to the extractors, and tested before the readers below could take the character as an
    // operator or as part of a name.
    if (c == '$' || c == '"' || c == '\'') return false;
    // A failed readOperator leaves `at` unmoved, so readIdentifier starts at the same character.
    return readOperator(text, at, token) || readIdentifier(text, at, token);
}

bool DirectTokenReader::readOperator(std::string_view text, TextPlace& at, RawTokenView& token) const {
    const char first = text[at.byte];
    // Setting 0x20 lowers a letter, 'A' (0x41) to 'a' (0x61), but would turn '[' into '{', hence
    // the letter test.
    const char lowerFirst = isLetter(first) ? static_cast<char>(first | 0x20) : first;
    if (!operators_.containsCharacter(std::string_view(&lowerFirst, 1))) return false;
    // The longest token, compared in lowercase, as the operator extractor reads it.
    std::string candidate;
    // `place` runs ahead while the candidate can still grow into a token; `match` stays at the end
    // of the last complete one. If the only tokens were "<" and "<<=", the text "<<1" would be
    // followed through "<<", break at "<<1" and yield "<".
    TextPlace place = at;
    TextPlace match = at;
    while (place.byte < text.size()) {
        const std::string_view character = characterAt(text, place.byte);
        if (character.size() == 1) {
            candidate += isLetter(character[0]) ? static_cast<char>(character[0] | 0x20) : character[0];
        } else {
            candidate += lowercased(character);
        }
        if (!operators_.isTokenPrefix(candidate)) break;
        place = TextPlace{place.byte + character.size(), place.character + 1};
        if (operators_.containsToken(candidate)) match = place;
    }
    if (match.byte == at.byte) return false;
    // A letter operator glued to further letters is part of a word.
    if (isLetter(first) && match.byte < text.size() && isLetter(text[match.byte])) return false;
    setToken(token, RawTokenClass::operatorText, text, at, match);
    at = match;
    return true;
}

bool DirectTokenReader::readIdentifier(std::string_view text, TextPlace& at, RawTokenView& token) const {
    TextPlace place = at;
    while (place.byte < text.size()) {
        const char c = text[place.byte];
        std::size_t length = 1;
        if (isAscii(c)) {
            if (operators_.endsName(c)) break;
            // CR LF takes two bytes but advances the character index by one, as in characterAt.
            if (c == '\r' && place.byte + 1 < text.size() && text[place.byte + 1] == '\n') length = 2;
        } else {
            const std::string_view character = codePointAt(text, place.byte);
            if (isInTokenSpace(character) || operators_.containsCharacter(character)) break;
            length = character.size();
        }
        // For "é1" the bytes advance by 2 and then 1, the characters by 1 each time, so the slice
        // is three bytes long and the range two characters.
        place = TextPlace{place.byte + length, place.character + 1};
    }
    // The first character already ended the name, so no empty token is made.
    if (place.byte == at.byte) return false;
    setToken(token, RawTokenClass::identifier, text, at, place);
    at = place;
    return true;
}

}  // namespace zentaro::engine
