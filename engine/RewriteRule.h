// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Configuration.h"
#include "engine/Either.h"
#include "engine/Evaluator.h"
#include "engine/Expression.h"
#include "engine/Substitution.h"
#include "engine/TextSet.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// Placeholder name -> the subtree it matched.
using Bindings = TextMap<ExpressionPtr>;

// A pattern, an optional condition and a replacement. Placeholders of the pattern bind subtrees; the
// condition and the replacement use them.
class RewriteRule {
public:
    // `condition` may be null: the rule then applies whenever the pattern matches.
    RewriteRule(ExpressionPtr predicate, ExpressionPtr condition, ExpressionPtr templateExpression);

    // Parses the pattern, the condition (if any) and the replacement in that order; the first parse error is
    // the result.
    static Either<RewriteRule> fromTexts(std::string_view predicate, std::optional<std::string_view> condition,
                                         std::string_view templateText,
                                         const Configuration& configuration = Configuration::defaultConfiguration());

    // The default configuration with the spellings rule texts are written in: "**" for power and the
    // comparisons "==", "!=", ">=", "<=", ">", "<", "&&", "||" for the logical built-ins.
    static const Configuration& ruleConfiguration();
    // The built-in rules, parsed with ruleConfiguration(), once per process.
    static const std::vector<RewriteRule>& defaultRules();

    const ExpressionPtr& predicate() const { return predicate_; }
    const ExpressionPtr& condition() const { return condition_; }
    const ExpressionPtr& templateExpression() const { return template_; }

    // The bindings under which the pattern matches `tree`, if it does.
    std::optional<Bindings> match(const ExpressionPtr& tree) const;

    // The rule applied at the root of `tree`: the replacement when the pattern matches and the condition holds,
    // otherwise `tree` itself. Never fails.
    ExpressionPtr rewrite(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                          const Evaluator& evaluator) const;

    // The tree simplified, then the rule applied at the highest nodes where it changes something.
    ExpressionPtr rewriteThroughout(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                                    const Evaluator& evaluator) const;

private:
    ExpressionPtr predicate_;
    ExpressionPtr condition_;
    ExpressionPtr template_;
};

// A new tree: `pattern` with each placeholder that `bindings` holds replaced by a copy of its subtree.
ExpressionPtr applyBindings(const Expression& pattern, const Bindings& bindings);

}  // namespace zentaro::engine
