// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"

#include <string>
#include <string_view>

namespace zentaro::engine {

// The class of a raw token tells the resolver how to read its text.
enum class RawTokenClass {
    hexNumber,        // digits only, without "0x"; the range covers the digits
    octalNumber,      // digits only, without "0o"
    decimalNumber,    // the number as written
    fractionNumber,   // one fraction glyph
    localizedNumber,  // the number as written in the configuration's locale
    exponent,         // superscripts translated to ordinary characters
    variable,         // the name without "$" or quotes, escapes translated
    operatorText,     // the operator text as written
    identifier,       // the identifier as written
};

std::string_view rawTokenClassName(RawTokenClass tokenClass);

// A piece of text cut out by the tokenizer, before it has a meaning.
struct RawToken {
    RawTokenClass tokenClass;
    std::string string;
    CharacterRange range;

    friend bool operator==(const RawToken&, const RawToken&) = default;
};

// A raw token whose text is held by the tokenizer that read it, until it reads the next one: what a reader that
// only looks at each token takes, without a copy of its text.
struct RawTokenView {
    RawTokenClass tokenClass;
    std::string_view string;
    CharacterRange range;

    RawToken token() const { return RawToken{tokenClass, std::string(string), range}; }
};

}  // namespace zentaro::engine
