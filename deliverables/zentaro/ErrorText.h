// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MathParserError.h"

#include <string>
#include <string_view>

namespace zentaro::cli {

// How an expression error is written on standard error.
enum class ErrorFormat {
    words,  // "error: unknown function “x” at 3": for people
    code,   // "error: unknownFunction(x) 2..3": the engine's kind and range, for scripts
};

// The error of `text` in words with the place marked by its first character, counted from 1:
// "unknown function “x” at 3".
std::string errorInWords(const engine::MathParserError& error, std::string_view text);

// Two lines for a terminal: the text, and a caret under each column of the error's characters. Empty when the
// text is empty or does not show on one short line (line breaks, control characters, too long).
std::string caretLines(std::string_view text, engine::CharacterRange range);

}  // namespace zentaro::cli
