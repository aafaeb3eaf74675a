// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OperatorTokenSet.h"
#include "engine/RawToken.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zentaro::engine {

// A place in a text: its byte offset and its index in user-perceived characters.
struct TextPlace {
    std::size_t byte = 0;
    std::size_t character = 0;
};

// Reads the tokens of nearly every calculation straight from the bytes of a text, without cutting the text
// into characters first: numbers, operators and names, exactly as the extractors would read them. Usable only
// on a text in which every code point is a character of its own (`suits`). Anything else it leaves to the
// extractors, at the same place.
class DirectTokenReader {
public:
    explicit DirectTokenReader(const OperatorTokenSet& operators) : operators_(operators) {}

    // Valid UTF-8 without code points that join their neighbours into one character (CR LF is read as one).
    static bool suits(std::string_view text);

    enum class Reading { token, end, forExtractors };
    // Moves past the separators at `at`, then past the token there, which becomes `token` (a view of the text).
    // Reads nothing, leaving `at` before the token, at the end of the text or where the extractors must read.
    // Numbers and operators of one ASCII character are read here, inline, for they make up most calculations.
    [[gnu::always_inline]] Reading read(std::string_view text, TextPlace& at, RawTokenView& token) const {
        std::size_t byte = at.byte;
        std::size_t character = at.character;
        for (;; ++character) {
            if (byte == text.size()) {
                at = TextPlace{byte, character};
                return Reading::end;
            }
            const char c = text[byte];
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                byte += c == '\r' && byte + 1 < text.size() && text[byte + 1] == '\n' ? 2 : 1;
            } else if (isAscii(c) || !skipSeparatorOutsideAscii(text, byte)) {
                break;
            }
        }
        at = TextPlace{byte, character};
        const char c = text[byte];
        if (isDigit(c)) return readNumber(text, at, token) ? Reading::token : Reading::forExtractors;
        if (readsAloneAsOperator(c)) {
            token = RawTokenView{RawTokenClass::operatorText,
                                 text.substr(byte, 1),
                                 {static_cast<std::int64_t>(character), static_cast<std::int64_t>(character + 1)}};
            at = TextPlace{byte + 1, character + 1};
            return Reading::token;
        }
        if (const std::size_t end = plainNameEnd(text, byte)) {
            token = RawTokenView{
                RawTokenClass::identifier,
                text.substr(byte, end - byte),
                {static_cast<std::int64_t>(character), static_cast<std::int64_t>(character + end - byte)}};
            at = TextPlace{end, character + end - byte};
            return Reading::token;
        }
        return readOther(text, at, token) ? Reading::token : Reading::forExtractors;
    }

    // Where the name of ASCII characters that begins at `byte` ends, up to a space or an operator: a name that
    // begins with a letter no operator begins with. 0 where there is none, or where CR or a character outside
    // ASCII ends it, which readOther reads.
    std::size_t plainNameEnd(std::string_view text, std::size_t byte) const {
        if (!isLetter(text[byte]) || operators_.beginsToken(text[byte])) return 0;
        const auto plain = [&](std::size_t place) { return isAscii(text[place]) && text[place] != '\r'; };
        std::size_t end = byte + 1;
        while (end < text.size() && plain(end) && !operators_.endsName(text[end])) ++end;
        return end == text.size() || plain(end) ? end : 0;
    }

    // Whether a token that begins with this byte is the byte alone, an operator: an ASCII character that no
    // longer token begins with and that is no letter.
    bool readsAloneAsOperator(char c) const { return isAscii(c) && !isLetter(c) && operators_.isWholeAsciiToken(c); }

private:
    static bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // Moves `byte` past the separator outside ASCII there; false when there is none.
    static bool skipSeparatorOutsideAscii(std::string_view text, std::size_t& byte);
    // <number> = digits ["." digits] [("e" | "E") ["+" | "-" | "−"] digits], as the decimal extractor reads it.
    [[gnu::always_inline]] bool readNumber(std::string_view text, TextPlace& at, RawTokenView& token) const {
        const std::size_t size = text.size();
        std::size_t end = at.byte;
        // "0x" and "0o" begin numbers of other bases.
        if (text[end] == '0' && end + 1 < size && ((text[end + 1] | 0x20) == 'x' || (text[end + 1] | 0x20) == 'o')) {
            return false;
        }
        const auto skipDigits = [&](std::size_t from) {
            while (from < size && isDigit(text[from])) ++from;
            return from;
        };
        end = skipDigits(end);
        if (end < size && text[end] == '.') end = skipDigits(end + 1);
        // A lone "." is no number; what it is instead is for the extractors to find.
        if (end - at.byte == 1 && text[at.byte] == '.') return false;
        std::size_t characters = end - at.byte;
        if (end < size && (text[end] == 'e' || text[end] == 'E')) {
            std::size_t next = end + 1;
            std::size_t signCharacters = 0;
            if (next < size && (text[next] == '-' || text[next] == '+')) {
                next += 1;
                signCharacters = 1;
            } else if (text.substr(next, 3) == "\u2212") {
                next += 3;
                signCharacters = 1;
            }
            const std::size_t digits = next;
            next = skipDigits(next);
            if (next > digits) {
                characters += 1 + signCharacters + (next - digits);
                end = next;
            }
        }
        token = RawTokenView{
            RawTokenClass::decimalNumber,
            text.substr(at.byte, end - at.byte),
            {static_cast<std::int64_t>(at.character), static_cast<std::int64_t>(at.character + characters)}};
        at = TextPlace{end, at.character + characters};
        return true;
    }
    // Every other token that starts at `at`: "." numbers, operators, names.
    bool readOther(std::string_view text, TextPlace& at, RawTokenView& token) const;
    bool readOperator(std::string_view text, TextPlace& at, RawTokenView& token) const;
    bool readIdentifier(std::string_view text, TextPlace& at, RawTokenView& token) const;

    const OperatorTokenSet& operators_;
};

}  // namespace zentaro::engine
