// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WordExtractors.h"

namespace zentaro::engine {

// Reads operators and plain names, both guided by a shared set of operator tokens. An operator is
// found by lengthening a lowercase candidate while the set accepts it as a prefix, then falling
// back to the longest complete token. A name runs on until a space or an operator character stops
// it. A successful read leaves the buffer behind the token; a read that takes nothing returns an
// error.
bool OperatorExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    // Lowercase, like the reading itself, so that "MOD" is found as the operator "mod".
    const std::string_view c = buffer.peekLowercase();
    return !c.empty() && operatorTokens_->isTokenPrefix(c);
}

Either<RawToken> OperatorExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    // End of the longest complete token so far; the buffer may run past it. With only "<" and
    // "<<=" in the set, "<<1" is read up to index 2 and then put back to 1.
    std::size_t matchEnd = start;
    std::string candidate;
    while (!buffer.isAtEnd()) {
        candidate += buffer.peekLowercase();
        if (!operatorTokens_->isTokenPrefix(candidate)) break;
        buffer.advance();
        if (operatorTokens_->containsToken(candidate)) matchEnd = buffer.currentIndex();
    }
    buffer.setCurrentIndex(matchEnd);
    // A letter operator glued to further letters is part of a word, not an operator ("mod" in "model").
    if (isAsciiLetter(buffer.characterAt(start)) && isAsciiLetter(buffer.characterAt(matchEnd))) {
        buffer.setCurrentIndex(start);
    }
    const auto at = static_cast<std::int64_t>(start);
    // When nothing matched, matchEnd equals start and the error range is empty. A match given up
    // as part of a word keeps its matchEnd, so "mod" in "model" reports 0..3.
    if (buffer.currentIndex() == start) {
        return MathParserError(MathParserError::Kind::cannotParseOperator, {at, static_cast<std::int64_t>(matchEnd)});
    }
    return RawToken{RawTokenClass::operatorText,
                    std::string(buffer.text(start, matchEnd)),
                    {at, static_cast<std::int64_t>(matchEnd)}};
}

bool IdentifierExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::string_view c = buffer.peek();
    return !c.empty() && c != "$" && c != "\"" && c != "'" && !isAsciiDigit(c);
}

Either<RawToken> IdentifierExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    while (!buffer.isAtEnd()) {
        const std::string_view c = buffer.peek();
        // Letters are exempt because an operator such as "mod" would otherwise end every name at
        // an m, o or d.
        if (isInTokenSpace(c) || (!isAsciiLetter(c) && operatorTokens_->containsCharacter(c))) break;
        buffer.advance();
    }
    const CharacterRange range{static_cast<std::int64_t>(start), static_cast<std::int64_t>(buffer.currentIndex())};
    // Happens when the very first character ends the name: startsHere does not test for operator
    // characters or spaces.
    if (range.isEmpty()) return MathParserError(MathParserError::Kind::cannotParseIdentifier, range);
    return RawToken{RawTokenClass::identifier, std::string(buffer.text(start, buffer.currentIndex())), range};
}

}  // namespace zentaro::engine
