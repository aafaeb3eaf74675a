// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/OperatorTokenSet.h"

#include "engine/GlyphTables.h"
#include "engine/UnicodeLibrary.h"
#include "engine/UnicodeText.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace zentaro::engine {
namespace {

// Turns a list of operator texts into lookup sets and per-character tables, so that questions
// asked while reading a text are answered by a lookup. The constructor first gathers the texts,
// their characters and their prefixes, and only then derives the standalone glyphs and the ASCII
// tables, since these depend on whether a longer token exists anywhere in the set.
bool isStandalone(const std::string& token, const TextSet& tokens) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(token.data());
    const auto size = static_cast<std::int32_t>(token.size());
    std::int32_t length = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, length, size, c);
    // U8_NEXT moves length past one code point, so a difference from size means that more follows.
    // Malformed UTF-8 gives a negative c, which the first test turns away as well.
    if (c < 0x80 || length != size || unicodeLibrary::joinsCharacters(static_cast<char32_t>(c))) {
        return false;
    }
    if (lowercased(token) != token || fractionGlyphValue(token) || superscriptCharacter(token)) return false;
    for (const std::string& other : tokens) {
        if (other.size() > token.size() && other.starts_with(token)) return false;
    }
    return true;
}

}  // namespace

OperatorTokenSet::OperatorTokenSet(const std::vector<std::string>& tokens) {
    for (const std::string& token : tokens) {
        for (const std::string& form : {token, lowercased(token)}) {
            tokens_.insert(form);
            const CharacterString characters(form);
            for (std::size_t i = 0; i < characters.size(); ++i) {
                const std::string_view character = characters[i];
                characters_.emplace(character);
                if (character.size() == 1) asciiCharacters_.set(static_cast<unsigned char>(character[0]));
                // Prefixes grow by whole characters: "mod" adds "m", "mo" and "mod", and a
                // multi-byte character is never split.
                prefixes_.emplace(characters.slice(0, i + 1));
            }
        }
    }
    for (const std::string& token : tokens_) {
        if (isStandalone(token, tokens_)) standaloneGlyphs_.insert(token);
    }
    for (int code = 0; code < 128; ++code) {
        const auto c = static_cast<char>(code);
        // Upper-case codes are looked up by their lowercase letter, so 'M' and 'm' get the same
        // answers.
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const std::string_view text(&lower, 1);
        const bool extended = std::any_of(tokens_.begin(), tokens_.end(), [&](const std::string& token) {
            return token.size() > 1 && token.starts_with(text);
        });
        // Numbers, variables and quoted names are read before operators, whatever the set holds.
        const bool startsOtherToken = (c >= '0' && c <= '9') || c == '.' || c == '$' || c == '"' || c == '\'';
        // If both "*" and "**" were tokens, "*" would be left out here, because reading it alone
        // could cut the longer one short.
        if (containsToken(text) && !extended && !startsOtherToken) {
            wholeAsciiTokens_.set(static_cast<std::size_t>(code));
        }
        if (isTokenPrefix(text)) tokenStarts_.set(static_cast<std::size_t>(code));
        // Letters are excluded because a token such as "mod" would otherwise end names at every m,
        // o or d.
        const bool letter = lower >= 'a' && lower <= 'z';
        if (c == ' ' || c == '\t' || (!letter && asciiCharacters_.test(static_cast<std::size_t>(code)))) {
            nameEnds_.set(static_cast<std::size_t>(code));
        }
    }
}

}  // namespace zentaro::engine
