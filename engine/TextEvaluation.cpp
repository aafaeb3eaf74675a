// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TextEvaluation.h"

#include "engine/ExpressionParser.h"
#include "engine/ExpressionSubstitution.h"
#include "engine/NumberReading.h"
#include "engine/QuickTextEvaluation.h"
#include "engine/Simplify.h"

namespace zentaro::engine {

// Turns expression text into a value or a simplified substitution, trying a cheap reading before
// the full parser. Variables given as text come back here through TextSubstitution, so one text
// can lead to further ones by way of the substitution map.
Either<double> evaluate(std::string_view text, const Evaluator& evaluator, const SubstitutionMap& substitutions) {
    if (const std::optional<double> value = QuickTextEvaluation::value(text, evaluator)) return *value;
    const Either<ExpressionPtr> parsed = parseExpression(text, Configuration::defaultConfiguration());
    if (!parsed) return parsed.error();
    return evaluator.evaluate(*parsed.value(), substitutions);
}

SubstitutionPtr simplified(std::string_view text, const Evaluator& evaluator, const SubstitutionMap& substitutions) {
    if (const auto number = wholeTextAsCNumber(text)) return numberSubstitution(*number);
    const Either<ExpressionPtr> parsed = parseExpression(text, Configuration::defaultConfiguration());
    // The parse error is dropped and the text kept; having no expression(), it makes the
    // simplifier leave the variable in place.
    if (!parsed) return textSubstitution(std::string(text));
    return expressionSubstitution(simplify(*parsed.value(), substitutions, evaluator));
}

SubstitutionPtr textSubstitution(std::string text) { return std::make_shared<TextSubstitution>(std::move(text)); }

}  // namespace zentaro::engine
