// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GlyphExtractors.h"

#include "engine/GlyphTables.h"

namespace zentaro::engine {

// Reads fraction and superscript glyphs from the character buffer as raw tokens. Each extractor
// answers from the glyph tables whether its token starts at the current character, and then
// consumes it. A fraction takes exactly one character, whereas an exponent runs on for as long as
// superscripts follow.
bool FractionNumberExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return fractionGlyphValue(buffer.peek()).has_value();
}

Either<RawToken> FractionNumberExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    // Copies the glyph before the buffer moves on. The token keeps the glyph itself, not its
    // value. There is no check here, so startsHere must have accepted this character.
    std::string glyph(buffer.peek());
    buffer.advance();
    return RawToken{RawTokenClass::fractionNumber,
                    std::move(glyph),
                    {static_cast<std::int64_t>(start), static_cast<std::int64_t>(start + 1)}};
}

bool ExponentExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return superscriptCharacter(buffer.peek()).has_value();
}

Either<RawToken> ExponentExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    std::string text;
    // Stops at the first character without a superscript entry. "⁻²" becomes "-2" with a range of
    // two buffer positions, counted in characters and not in bytes.
    while (const auto ordinary = superscriptCharacter(buffer.peek())) {
        text += *ordinary;
        buffer.advance();
    }
    const CharacterRange range{static_cast<std::int64_t>(start), static_cast<std::int64_t>(buffer.currentIndex())};
    // Reached only if the method is called where no superscript stands; nothing has been consumed
    // then, and the error points at the starting position with an empty range.
    if (text.empty())
        return MathParserError(MathParserError::Kind::cannotParseExponent, CharacterRange::empty(range.lower));
    return RawToken{RawTokenClass::exponent, std::move(text), range};
}

}  // namespace zentaro::engine
