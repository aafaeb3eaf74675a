// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Evaluator.h"

#include <optional>
#include <string_view>

namespace zentaro::engine {

// The common case of a typed calculation read and computed in one pass, without building a tree: a text in the
// default configuration, cut into tokens by the parser's own tokenizer, evaluated by built-in functions that need
// nothing but their argument values. Whenever it gives a value, that value is exactly what parsing the text and
// evaluating the tree gives. It gives none for everything it leaves to the full parser and evaluator: any error
// (whose kind and position only the full path knows), texts with code points that join their neighbours or
// invalid UTF-8, variables, quoted names, hex and octal numbers, fractions and superscripts, names it cannot
// vouch for (functions a caller registered, lazy ones, random numbers,
// percentages), an evaluator with a function overrider.
class QuickTextEvaluation {
public:
    static std::optional<double> value(std::string_view text, const Evaluator& evaluator);

private:
    class Computation;
    class Reading;
};

}  // namespace zentaro::engine
