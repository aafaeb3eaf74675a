// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the engine asks of the Unicode library (ICU) for text outside ASCII, and nothing else. ASCII text never
// comes here (UnicodeText.h answers it alone), so a program that reads only ASCII can be built with an
// implementation of these functions that never loads the library.
namespace zentaro::engine::unicodeLibrary {

// The byte offset of each user-perceived character of valid UTF-8, then the text's length.
std::vector<std::uint32_t> characterStarts(std::string_view utf8);
// Invalid UTF-8 sequences replaced by U+FFFD.
std::string repairedUtf8(std::string_view bytes);
// Full lowercasing in the root locale.
std::string lowercased(std::string_view utf8);
bool changesWhenLowercased(char32_t c);
// Canonical composition.
std::string nfc(std::string_view utf8);
// Whether the code point has the Unicode numeric property.
bool isNumeric(char32_t c);
// Whether the code point has a grapheme cluster break class other than Other, so that it may join its
// neighbours into one character.
bool joinsCharacters(char32_t c);

}  // namespace zentaro::engine::unicodeLibrary
