// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deliverables/zentaro/ErrorText.h"

#include <istream>
#include <ostream>
#include <string_view>

namespace zentaro::cli {

// Where the engine commands write, and how they write an expression's error.
struct EngineOutput {
    std::ostream& out;
    std::ostream& err;
    ErrorFormat errorFormat = ErrorFormat::words;
    // Under an error in words, the text and a caret line marking the place (for a terminal).
    bool marksPlace = false;
};

// zentaro tree [--calls] TEXT: the parsed tree as a text that reads back as it, or as nested calls.
int printTree(std::string_view text, bool asCalls, const EngineOutput& output);

// zentaro eval TEXT: the value as the shortest text that reads back as the same double.
int printValue(std::string_view text, const EngineOutput& output);

// zentaro eval (standard input): each line's value on a line of its own, in order, as soon as it is known;
// a blank line is passed over. An error names its line; the result is 1 when any line failed.
int printValuesOfLines(std::istream& in, const EngineOutput& output);

}  // namespace zentaro::cli
