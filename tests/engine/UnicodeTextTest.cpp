// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UnicodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

// Checks the text functions on which the engine's positions rest: splitting into user-perceived
// characters, lowercasing, recognizing separators and comparing canonically equivalent texts.
// charactersOf copies the pieces of a CharacterString into a vector so that a whole split can be
// compared at once. The remaining tests call the functions directly with short texts from several
// scripts.
std::vector<std::string> charactersOf(std::string_view text) {
    const CharacterString characters(text);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < characters.size(); ++i) out.emplace_back(characters[i]);
    return out;
}

TEST(UnicodeTextTest, CharactersAreUserPerceived) {
    struct Row {
        std::string text;
        std::vector<std::string> characters;
    };
    const std::vector<Row> rows{
        {"", {}},
        {"ab1", {"a", "b", "1"}},
        {"a\r\nb", {"a", "\r\n", "b"}},
        {"e\u0301x", {"e\u0301", "x"}},                                        // combining accent stays with its letter
        {"\U0001F469\u200D\U0001F4BB+", {"\U0001F469\u200D\U0001F4BB", "+"}},  // one emoji sequence
        {"\U0001F1E9\U0001F1EA1", {"\U0001F1E9\U0001F1EA", "1"}},              // a flag is one character
        {"2\u00D73", {"2", "\u00D7", "3"}},
        {"sin\u207B\u00B9", {"s", "i", "n", "\u207B", "\u00B9"}},
        {"\u00F7", {"\u00F7"}},  // texts of one code point
        {"\u0301", {"\u0301"}},  // even a lone combining mark
        {"\U0001F469", {"\U0001F469"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(charactersOf(row.text), row.characters) << row.text;
        // Counting must agree with splitting, since a count serves as the upper limit of positions
        // in a text.
        EXPECT_EQ(characterCount(row.text), row.characters.size()) << row.text;
    }
}

TEST(UnicodeTextTest, InvalidUtf8BecomesReplacementCharacters) {
    // The two invalid bytes are a stray 0xFF and a lead byte cut off by the end of the text. Each
    // becomes one character, so the valid "+" between them keeps its position.
    const CharacterString characters(std::string("1\xff+\xc3", 4));
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0], "1");
    EXPECT_EQ(characters[1], "\uFFFD");
    EXPECT_EQ(characters[2], "+");
    EXPECT_EQ(characters[3], "\uFFFD");
}

TEST(UnicodeTextTest, LowercasingIsPerCharacterInTheRootLocale) {
    const CharacterString text("SIN\u0130\u00C9X\u03A3");
    const CharacterString lower = text.lowercasedPerCharacter();
    ASSERT_EQ(lower.size(), text.size());
    EXPECT_EQ(lower.text(), "sini\u0307\u00E9x\u03C3");
    EXPECT_EQ(lowercased("MOD"), "mod");
    EXPECT_EQ(lowercased("\u0130"), "i\u0307");                         // never the dotless Turkish rule
    EXPECT_EQ(lowercased("\u221A\u03C0\u00DF"), "\u221A\u03C0\u00DF");  // nothing to lowercase
    EXPECT_EQ(lowercased("\u00D7\u03A3"), "\u00D7\u03C3");
}

TEST(UnicodeTextTest, SeparatorsRequireEveryCodePointToBeOne) {
    for (const char* separator : {" ", "\t", "\n", "\r\n", "\u00A0", "\u2028", "\u3000", "\u200B", "\u0085"}) {
        EXPECT_TRUE(isSeparator(separator)) << separator;
    }
    for (const char* inToken : {" ", "\t", "\u00A0", "\u2009"}) EXPECT_TRUE(isInTokenSpace(inToken)) << inToken;
    for (const char* lineBreak : {"\n", "\r\n", "\u2028", "\u0085"}) EXPECT_FALSE(isInTokenSpace(lineBreak));
    // A space with a combining accent is one character, but the accent is no separator, so the
    // whole is none. The empty text does not count as one either.
    for (const char* other : {"a", " \u0301", "\u200C", ""}) EXPECT_FALSE(isSeparator(other)) << other;
}

TEST(UnicodeTextTest, CanonicalEquivalence) {
    // The accented letter may be one code point or a letter with a combining mark, and both
    // spellings are equal. A difference in case still counts.
    EXPECT_TRUE(canonicallyEqual("caf\u00E9", "cafe\u0301"));
    EXPECT_FALSE(canonicallyEqual("sin", "Sin"));
    EXPECT_EQ(nfc("e\u0301"), "\u00E9");
}

}  // namespace
}  // namespace zentaro::engine
