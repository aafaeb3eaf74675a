// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UnicodeText.h"

#include <cstddef>
#include <string_view>

namespace zentaro::engine {

// The text being tokenized, as user-perceived characters and their lowercase forms, with a read position.
// Shared by the tokenizer and its extractors for one tokenization.
class TokenCharacterBuffer {
public:
    explicit TokenCharacterBuffer(std::string_view text)
        : characters_(text), lowercaseCharacters_(characters_.lowercasedPerCharacter()) {}

    const CharacterString& characters() const { return characters_; }

    std::size_t currentIndex() const { return currentIndex_; }
    void setCurrentIndex(std::size_t index) { currentIndex_ = index; }
    void advance() { ++currentIndex_; }
    bool isAtEnd() const { return currentIndex_ >= characters_.size(); }
    std::size_t size() const { return characters_.size(); }

    // The character at currentIndex + offset; empty when past the end.
    std::string_view peek(std::size_t offset = 0) const { return characterAt(currentIndex_ + offset); }
    std::string_view peekLowercase(std::size_t offset = 0) const {
        const std::size_t index = currentIndex_ + offset;
        return index < lowercaseCharacters_.size() ? lowercaseCharacters_[index] : std::string_view();
    }
    std::string_view characterAt(std::size_t index) const {
        return index < characters_.size() ? characters_[index] : std::string_view();
    }
    // The characters from `from` up to `to`, as written.
    std::string_view text(std::size_t from, std::size_t to) const { return characters_.slice(from, to); }

private:
    CharacterString characters_;
    CharacterString lowercaseCharacters_;
    std::size_t currentIndex_ = 0;
};

}  // namespace zentaro::engine
