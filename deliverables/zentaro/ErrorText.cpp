// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/ErrorText.h"

#include "deliverables/zentaro/StoredTextOutput.h"
#include "engine/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace zentaro::cli {
namespace {

using Kind = engine::MathParserError::Kind;

// Longest text a terminal is shown with carets under it; a longer one would wrap and the carets miss.
constexpr std::size_t longestMarkedText = 160;

// A piece of the text in quotes, escaped as stored texts are: a text read from a file may hold anything.
std::string quoted(std::string_view text) { return "\u201C" + escapedForOutput(text) + "\u201D"; }

// What the error says without its place.
std::string whatWentWrong(const engine::MathParserError& error, std::string_view marked) {
    switch (error.kind()) {
    case Kind::missingLeftOperand:
        return "nothing before " + quoted(marked);
    case Kind::missingRightOperand:
        return "nothing after " + quoted(marked);
    case Kind::unknownFunction:
        return "unknown function " + quoted(error.payloadName());
    case Kind::unknownVariable:
        return "unknown variable " + quoted(error.payloadName());
    case Kind::cannotParseNumber:
    case Kind::cannotParseLocalizedNumber:
        return "cannot read the number " + quoted(marked);
    case Kind::cannotParseHexNumber:
        return "cannot read the hexadecimal number " + quoted(marked);
    case Kind::cannotParseOctalNumber:
        return "cannot read the octal number " + quoted(marked);
    case Kind::cannotParseFractionalNumber:
        return "cannot read the fraction " + quoted(marked);
    case Kind::cannotParseExponent:
        return "cannot read the exponent " + quoted(marked);
    case Kind::cannotParseIdentifier:
        return "cannot read the name " + quoted(marked);
    case Kind::cannotParseVariable:
        return "cannot read the variable " + quoted(marked);
    case Kind::cannotParseQuotedVariable:
        return "the quoted name is not closed";
    case Kind::cannotParseOperator:
        return "cannot read the operator " + quoted(marked);
    case Kind::zeroLengthVariable:
        return "a variable without a name";
    case Kind::unknownOperator:
        return "unknown operator " + quoted(marked);
    case Kind::ambiguousOperator:
        return "cannot tell what " + quoted(marked) + " stands for here";
    case Kind::missingOpenParenthesis:
        return quoted(")") + " without its " + quoted("(");
    case Kind::missingCloseParenthesis:
        return quoted("(") + " without its " + quoted(")");
    case Kind::emptyFunctionArgument:
        return "a function argument is empty";
    case Kind::emptyGroup:
        return error.range().isEmpty() && error.range().lower == 0 ? "nothing to calculate" : "empty parentheses";
    case Kind::invalidFormat:
        return "the expression is not well formed";
    case Kind::divideByZero:
        return "division by zero";
    case Kind::invalidArguments:
        return "a function or operator cannot take these values";
    }
    return std::string(kindName(error.kind()));
}

// The columns a character takes on a terminal: two for wide East Asian characters, else one; none for a
// control character, which the caret line cannot follow.
int columnsOf(std::string_view character) {
    std::int32_t offset = 0;
    UChar32 codePoint = 0;
    U8_NEXT(character.data(), offset, static_cast<std::int32_t>(character.size()), codePoint);
    if (codePoint < 0 || u_iscntrl(codePoint)) return 0;
    const int width = u_getIntPropertyValue(codePoint, UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

std::string errorInWords(const engine::MathParserError& error, std::string_view text) {
    const engine::CharacterString characters(engine::validUtf8(text));
    const auto clamp = [&](std::int64_t at) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, static_cast<std::int64_t>(characters.size())));
    };
    const std::size_t lower = clamp(error.range().lower);
    const std::size_t upper = std::max(lower, clamp(error.range().upper));
    return whatWentWrong(error, characters.slice(lower, upper)) + " at " + std::to_string(lower + 1);
}

std::string caretLines(std::string_view text, engine::CharacterRange range) {
    const engine::CharacterString characters(engine::validUtf8(text));
    const auto size = static_cast<std::int64_t>(characters.size());
    if (size == 0 || characters.size() > longestMarkedText || range.lower < 0 || range.upper < range.lower ||
        range.lower > size) {
        return {};
    }
    std::size_t before = 0;  // columns in front of the place
    std::size_t under = 0;   // columns of the place's characters
    for (std::int64_t i = 0; i < size; ++i) {
        const int columns = columnsOf(characters[static_cast<std::size_t>(i)]);
        if (columns == 0) return {};
        if (i < range.lower) {
            before += static_cast<std::size_t>(columns);
        } else if (i < range.upper) {
            under += static_cast<std::size_t>(columns);
        }
    }
    // An empty place (something missing there) still gets its caret.
    return characters.text() + "\n" + std::string(before, ' ') + std::string(std::max<std::size_t>(under, 1), '^') +
           "\n";
}

}  // namespace zentaro::cli
