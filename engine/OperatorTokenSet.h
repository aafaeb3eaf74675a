// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TextSet.h"

#include <bitset>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// The operator texts of a set and every character they use, as the tokenizer needs them.
// Each text is present as written and lowercased.
class OperatorTokenSet {
public:
    explicit OperatorTokenSet(const std::vector<std::string>& tokens);

    const TextSet& tokens() const { return tokens_; }
    const TextSet& characters() const { return characters_; }

    bool containsToken(std::string_view text) const { return tokens_.find(text) != tokens_.end(); }
    bool containsCharacter(std::string_view character) const {
        if (character.size() == 1) return asciiCharacters_.test(static_cast<unsigned char>(character[0]));
        return characters_.find(character) != characters_.end();
    }
    // Whether some token begins with these characters (compared at character boundaries).
    bool isTokenPrefix(std::string_view text) const { return prefixes_.find(text) != prefixes_.end(); }
    // Whether some token begins with this ASCII character, lowercased.
    bool beginsToken(char c) const { return tokenStarts_.test(static_cast<unsigned char>(c)); }
    // Whether this ASCII character ends a name: a space, or a character of an operator other than a letter.
    bool endsName(char c) const { return nameEnds_.test(static_cast<unsigned char>(c)); }
    // Whether this ASCII character, lowercased, is a token that no longer token begins with.
    bool isWholeAsciiToken(char c) const { return wholeAsciiTokens_.test(static_cast<unsigned char>(c)); }
    // Whether this one code point outside ASCII is a whole token wherever it stands: no longer token begins
    // with it, it is its own lowercase, and no other kind of token (a fraction, a superscript) begins with it.
    bool isStandaloneGlyph(std::string_view codePoint) const {
        return standaloneGlyphs_.find(codePoint) != standaloneGlyphs_.end();
    }

private:
    TextSet tokens_;
    TextSet characters_;
    TextSet prefixes_;
    TextSet standaloneGlyphs_;
    std::bitset<256> asciiCharacters_;
    std::bitset<128> wholeAsciiTokens_;
    std::bitset<256> tokenStarts_;
    std::bitset<256> nameEnds_;
};

}  // namespace zentaro::engine
