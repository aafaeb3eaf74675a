// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/StoredTextOutput.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace zentaro::cli {
namespace {

// Rewrites text so that control characters and broken bytes show as visible escapes, in one pass
// that decodes a code point at a time and appends to one string.
constexpr char hexDigits[] = "0123456789abcdef";

void appendHex(std::string& out, unsigned value) {
    out += hexDigits[(value >> 4) & 0xF];
    out += hexDigits[value & 0xF];
}

}  // namespace

std::string escapedForOutput(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 codePoint = 0;
        // Moves `at` past what it read, even for a broken sequence, so the loop ends; `start`
        // keeps where the sequence began.
        U8_NEXT(text.data(), at, length, codePoint);
        if (codePoint < 0) {
            // Not UTF-8: each byte of the broken sequence on its own.
            for (std::int32_t byte = start; byte < at; ++byte) {
                escaped += "\\x";
                appendHex(escaped, static_cast<unsigned char>(text[static_cast<std::size_t>(byte)]));
            }
            continue;
        }
        switch (codePoint) {
        case '\t':
            escaped += "\\t";
            continue;
        case '\n':
            escaped += "\\n";
            continue;
        case '\r':
            escaped += "\\r";
            continue;
        case '\\':
            // Doubled so that a stored backslash followed by n reads differently from an escaped
            // line feed.
            escaped += "\\\\";
            continue;
        default:
            break;
        }
        if (codePoint < 0x20 || codePoint == 0x7F) {
            escaped += "\\x";
            // Two digits are enough below 0x80: escape, 0x1B, becomes \x1b.
            appendHex(escaped, static_cast<unsigned>(codePoint));
        } else if (codePoint >= 0x80 && codePoint <= 0x9F) {
            escaped += "\\u{";
            appendHex(escaped, static_cast<unsigned>(codePoint));
            escaped += '}';
        } else {
            escaped.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
        }
    }
    return escaped;
}

}  // namespace zentaro::cli
