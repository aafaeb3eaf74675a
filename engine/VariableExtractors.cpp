// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/VariableExtractors.h"

namespace zentaro::engine {

// Reads variables in two spellings: a dollar sign followed by a name, and a name between quotes.
// Each readToken takes the buffer's current character as the opening marker and steps over it
// before reading the name. The dollar form hands the name to the identifier extractor, while the
// quoted form collects it character by character. The token's text leaves the marker out, but its
// range includes it. Both forms consult allowZeroLengthVariables when no name is found.
bool VariableExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return buffer.peek() == "$";
}

Either<RawToken> VariableExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const {
    const std::size_t start = buffer.currentIndex();
    const auto at = static_cast<std::int64_t>(start);
    const RawToken emptyName{RawTokenClass::variable, std::string(), {at, at + 1}};
    buffer.advance();
    if (identifierExtractor_.startsHere(buffer, configuration)) {
        Either<RawToken> identifier = identifierExtractor_.readToken(buffer, configuration);
        if (identifier) {
            return RawToken{
                RawTokenClass::variable, std::move(identifier.value().string), {at, identifier.value().range.upper}};
        }
        // The identifier extractor accepts some first characters that its reading then refuses: in
        // "$+", with "+" used by an operator, it takes nothing. The buffer is put right behind the
        // dollar sign so that the "+" is left for the next token.
        if (configuration.allowZeroLengthVariables) {
            buffer.setCurrentIndex(start + 1);
            return emptyName;
        }
        return MathParserError(MathParserError::Kind::cannotParseVariable, {at, at + 1});
    }
    // Reached when no identifier can start here, as in "$1" or a "$" at the end of the text.
    if (configuration.allowZeroLengthVariables) return emptyName;
    return MathParserError(MathParserError::Kind::cannotParseVariable, CharacterRange::empty(at));
}

bool QuotedVariableExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::string_view c = buffer.peek();
    return c == "\"" || c == "'";
}

Either<RawToken> QuotedVariableExtractor::readToken(TokenCharacterBuffer& buffer,
                                                    const Configuration& configuration) const {
    const std::size_t start = buffer.currentIndex();
    // Only the character that opened the name closes it, so an apostrophe inside double quotes is
    // ordinary text.
    const std::string quote(buffer.peek());
    buffer.advance();
    std::string name;
    bool escaping = false;
    bool closed = false;
    while (!buffer.isAtEnd()) {
        const std::string_view c = buffer.peek();
        if (!escaping) {
            if (c == "\\") {
                escaping = true;
            } else if (c == quote) {
                closed = true;
                break;
            } else {
                name += c;
            }
        } else {
            // Without unescaping, the backslash stays in the name, yet the character after it
            // still cannot close the quote. With unescaping, a backslash before anything but n, r
            // or t is simply dropped.
            if (!configuration.unescapesQuotedVariables) {
                name += '\\';
                name += c;
            } else if (c == "n") {
                name += '\n';
            } else if (c == "r") {
                name += '\r';
            } else if (c == "t") {
                name += '\t';
            } else {
                name += c;
            }
            escaping = false;
        }
        buffer.advance();
    }
    const auto at = static_cast<std::int64_t>(start);
    // Also reached when the text ends right after a backslash. The error range runs from the
    // opening quote to the end of the buffer.
    if (!closed) {
        return MathParserError(MathParserError::Kind::cannotParseQuotedVariable,
                               {at, static_cast<std::int64_t>(buffer.size())});
    }
    // The loop stops on the closing quote, so stepping over it brings both quotes into the range:
    // "ab" with its quotes at the start of a text gives 0..4.
    buffer.advance();
    const CharacterRange range{at, static_cast<std::int64_t>(buffer.currentIndex())};
    if (name.empty() && !configuration.allowZeroLengthVariables) {
        return MathParserError(MathParserError::Kind::zeroLengthVariable, range);
    }
    return RawToken{RawTokenClass::variable, std::move(name), range};
}

}  // namespace zentaro::engine
