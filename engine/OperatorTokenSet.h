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

private:
    TextSet tokens_;
    TextSet characters_;
    TextSet prefixes_;
    std::bitset<256> asciiCharacters_;
};

}  // namespace zentaro::engine
