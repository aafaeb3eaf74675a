// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberExtractors.h"

namespace zentaro::engine {
namespace {

// Recognises number literals at the buffer's current index and cuts them out as raw tokens,
// without computing their values. In each extractor startsHere looks at the buffer without moving
// it, and readToken then advances over the literal and returns its text and range, or an error.
// Hexadecimal and octal literals share one reader that differs only in letter, digit test and
// error kind. Decimal literals follow a fixed grammar, while localized ones are found by asking
// the locale's format about ever longer texts.
bool isHexDigit(std::string_view c) {
    return c.size() == 1 &&
           ((c[0] >= '0' && c[0] <= '9') || (c[0] >= 'a' && c[0] <= 'f') || (c[0] >= 'A' && c[0] <= 'F'));
}

// The size test turns away characters of several bytes before c[0] is looked at.
bool isOctalDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '7'; }

// The letter is compared in lower case, so "0X" counts as well as "0x".
bool hasPrefix(const TokenCharacterBuffer& buffer, char letter) {
    return buffer.peek() == "0" && buffer.peekLowercase(1) == std::string_view(&letter, 1);
}

// Reads the prefix and at least one digit. For "0x1F" at index 4 the digits run from 6 to 8,
// giving the text "1F" and the range 6..8. On either failure the buffer stands where it began and
// the error has an empty range there.
template <typename IsDigit>
Either<RawToken> readPrefixedDigits(TokenCharacterBuffer& buffer, char letter, IsDigit isDigit,
                                    RawTokenClass tokenClass, MathParserError::Kind failure) {
    const std::size_t start = buffer.currentIndex();
    const auto at = static_cast<std::int64_t>(start);
    if (!hasPrefix(buffer, letter)) return MathParserError(failure, CharacterRange::empty(at));
    buffer.setCurrentIndex(start + 2);
    while (!buffer.isAtEnd() && isDigit(buffer.peek())) buffer.advance();
    if (buffer.currentIndex() == start + 2) {
        // A prefix without digits, as in "0xg", is given back whole, so the "0" can still be read
        // as something else.
        buffer.setCurrentIndex(start);
        return MathParserError(failure, CharacterRange::empty(at));
    }
    return RawToken{tokenClass,
                    std::string(buffer.text(start + 2, buffer.currentIndex())),
                    {at + 2, static_cast<std::int64_t>(buffer.currentIndex())}};
}

// May read nothing. There is no end test here, so the loop relies on peek() giving no digit at the
// end of the buffer.
void readDigits(TokenCharacterBuffer& buffer) {
    while (isAsciiDigit(buffer.peek())) buffer.advance();
}

}  // namespace

bool HexNumberExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return hasPrefix(buffer, 'x');
}

Either<RawToken> HexNumberExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    return readPrefixedDigits(buffer, 'x', isHexDigit, RawTokenClass::hexNumber,
                              MathParserError::Kind::cannotParseHexNumber);
}

bool OctalNumberExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return hasPrefix(buffer, 'o');
}

Either<RawToken> OctalNumberExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    return readPrefixedDigits(buffer, 'o', isOctalDigit, RawTokenClass::octalNumber,
                              MathParserError::Kind::cannotParseOctalNumber);
}

bool DecimalNumberExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::string_view c = buffer.peek();
    return isAsciiDigit(c) || c == ".";
}

Either<RawToken> DecimalNumberExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    readDigits(buffer);
    // Digits are optional on both sides of the point, so "5." and ".5" both pass; a lone "." is
    // refused at the end.
    if (buffer.peek() == ".") {
        buffer.advance();
        readDigits(buffer);
    }
    // An exponent needs a digit before it, so ".e5" is no number.
    const bool hasMantissaDigit = buffer.currentIndex() > start && buffer.text(start, buffer.currentIndex()) != ".";
    if (hasMantissaDigit && (buffer.peek() == "e" || buffer.peek() == "E")) {
        // The "e" belongs to the number only if digits follow. In "2e+x" the mark is 1, the "e"
        // and "+" are passed, no digit is found, and the buffer returns to 1 with the token "2".
        const std::size_t mark = buffer.currentIndex();
        buffer.advance();
        const std::string_view sign = buffer.peek();
        // The sign stays in the token's text as written, so a reader of the text must expect
        // U+2212 as well as "-".
        if (sign == "-" || sign == "\u2212" || sign == "+") buffer.advance();
        const std::size_t digitsStart = buffer.currentIndex();
        readDigits(buffer);
        if (buffer.currentIndex() == digitsStart) buffer.setCurrentIndex(mark);
    }
    const CharacterRange range{static_cast<std::int64_t>(start), static_cast<std::int64_t>(buffer.currentIndex())};
    const std::string_view text = buffer.text(start, buffer.currentIndex());
    if (text.empty() || text == ".") return MathParserError(MathParserError::Kind::cannotParseNumber, range);
    return RawToken{RawTokenClass::decimalNumber, std::string(text), range};
}

// Any character might begin a number in some locale, so the decision is left to readToken.
bool LocalizedNumberExtractor::startsHere(const TokenCharacterBuffer& buffer, const Configuration&) const {
    return !buffer.isAtEnd();
}

// Grows the text by one character at a time and has the format read the whole of it again at each
// step, stopping at the first text it refuses, at token space or at the end.
Either<RawToken> LocalizedNumberExtractor::readToken(TokenCharacterBuffer& buffer, const Configuration&) const {
    const std::size_t start = buffer.currentIndex();
    const std::string& separator = decimalNumberFormatter_.decimalSeparator();
    std::string soFar;
    std::optional<std::size_t> separatorIndex;
    while (!buffer.isAtEnd() && !isInTokenSpace(buffer.peek())) {
        std::string test = soFar;
        test += buffer.peek();
        // Noted before the buffer advances, so this is the index of the separator itself and not
        // the one after it.
        if (!separatorIndex && !separator.empty() && test.ends_with(separator)) separatorIndex = buffer.currentIndex();
        // At the very start of the text a separator may stand alone for now, so that ",5" gets the
        // chance to go on to its digit. If nothing follows, the step after the loop takes it back
        // and the read fails.
        if (decimalNumberFormatter_.read(test) || (start == 0 && test == separator)) {
            soFar = std::move(test);
            buffer.advance();
        } else {
            break;
        }
    }
    // A trailing decimal separator is left for the next token.
    if (separatorIndex && !separator.empty() && soFar.ends_with(separator)) {
        // With "," as separator, "12," yields the token "12" with the range 0..2, and the next
        // read starts at the comma.
        buffer.setCurrentIndex(*separatorIndex);
        soFar = std::string(buffer.text(start, *separatorIndex));
    }
    const auto at = static_cast<std::int64_t>(start);
    if (buffer.currentIndex() == start) {
        return MathParserError(MathParserError::Kind::cannotParseNumber, CharacterRange::empty(at));
    }
    return RawToken{
        RawTokenClass::localizedNumber, std::move(soFar), {at, static_cast<std::int64_t>(buffer.currentIndex())}};
}

}  // namespace zentaro::engine
