// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// A UTF-8 text cut into user-perceived characters (extended grapheme clusters).
// Invalid UTF-8 is replaced by U+FFFD so that every character is well-formed.
class CharacterString {
public:
    CharacterString() : starts_{0} {}
    explicit CharacterString(std::string_view utf8);

    std::size_t size() const { return starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t index) const {
        return std::string_view(text_).substr(starts_[index], starts_[index + 1] - starts_[index]);
    }
    // The characters from `from` up to (not including) `to`.
    std::string_view slice(std::size_t from, std::size_t to) const {
        return std::string_view(text_).substr(starts_[from], starts_[to] - starts_[from]);
    }
    const std::string& text() const { return text_; }

    // Each character lowercased on its own, so both strings have the same number of characters.
    CharacterString lowercasedPerCharacter() const;

private:
    CharacterString(std::string text, std::vector<std::uint32_t> starts)
        : text_(std::move(text)), starts_(std::move(starts)) {}

    std::string text_;
    std::vector<std::uint32_t> starts_;  // byte offset of each character, then the text's length
};

// Number of user-perceived characters in a text.
std::size_t characterCount(std::string_view utf8);

// Full Unicode lowercasing in the root locale (never the user's: "SIN" stays "sin" in Turkish).
std::string lowercased(std::string_view utf8);

// Canonical composition (NFC); names are compared in this form.
std::string nfc(std::string_view utf8);
bool canonicallyEqual(std::string_view a, std::string_view b);

// Separators skipped between tokens: white space and line breaks. A character is one when all its code points are.
bool isSeparator(std::string_view character);
// Spaces inside tokens: the separators without the line breaks.
bool isInTokenSpace(std::string_view character);

// Whether a character has the Unicode numeric property (digits of any script, fractions, numerals).
bool isNumericCharacter(std::string_view character);

inline bool isAsciiDigit(std::string_view character) {
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}
inline bool isAsciiLetter(std::string_view character) {
    return character.size() == 1 &&
           ((character[0] >= 'a' && character[0] <= 'z') || (character[0] >= 'A' && character[0] <= 'Z'));
}
inline bool isAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The text with invalid UTF-8 sequences replaced by U+FFFD (unchanged when already valid).
std::string validUtf8(std::string_view bytes);

}  // namespace zentaro::engine
