// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberReading.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

namespace zentaro::engine {
namespace {

// Converts text to doubles independently of the program's current locale. The "C" locale object is
// made on first use and kept for the life of the process, and both public functions reach strtod
// through it. One takes a well-formed numeral and always gives a value; the other takes any text
// and refuses what strtod does not consume completely.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

double cLocaleStrtod(const std::string& text, std::size_t* consumed) {
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, cLocale());
    *consumed = static_cast<std::size_t>(end - text.c_str());
    return value;
}

}  // namespace

double decimalNumeralValue(std::string_view numeral) {
    std::string text;
    text.reserve(numeral.size());
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        // U+2212 is three bytes in UTF-8; the loop's own step skips the third.
        if (numeral.substr(i, 3) == "\u2212") {
            text += '-';
            i += 2;
        } else {
            text += numeral[i];
        }
    }
    // from_chars leaves this untouched when the result is out of range, so "1e999" needs the
    // second conversion to become infinity.
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return value;
    // Out of range: strtod rounds to infinity, zero or the nearest subnormal as the numeral requires.
    std::size_t consumed = 0;
    return cLocaleStrtod(text, &consumed);
}

std::optional<double> wholeTextAsCNumber(std::string_view text) {
    // strtod consumes nothing of an empty text, which would match its size of 0 and pass as the
    // number 0.
    if (text.empty()) return std::nullopt;
    // strtod skips leading white space and counts it as consumed, so " 1" would otherwise pass the
    // size test below.
    switch (text.front()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case '\0':
        return std::nullopt;
    default:
        break;
    }
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    std::size_t consumed = 0;
    const double value = cLocaleStrtod(copy, &consumed);
    if (consumed != copy.size()) return std::nullopt;
    return value;
}

}  // namespace zentaro::engine
