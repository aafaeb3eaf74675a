// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Evaluator.h"
#include "engine/Expression.h"
#include "engine/RewriteRule.h"
#include "engine/Substitution.h"

#include <cstdint>
#include <vector>

namespace zentaro::engine {

// Applies an ordered list of rules in passes until a pass changes nothing or the pass limit is reached.
class ExpressionRewriter {
public:
    ExpressionRewriter(std::vector<RewriteRule> rules, std::uint64_t maxIterationCount);

    // The default rules with a limit of 256 passes, once per process.
    static const ExpressionRewriter& defaultRewriter();

    const std::vector<RewriteRule>& rules() const { return rules_; }
    std::uint64_t maxIterationCount() const { return maxIterationCount_; }
    void addRule(RewriteRule rule) { rules_.push_back(std::move(rule)); }

    // Never fails. Reaching the limit only writes the log line "replacement limit reached".
    ExpressionPtr rewrite(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                          const Evaluator& evaluator) const;

private:
    std::vector<RewriteRule> rules_;
    std::uint64_t maxIterationCount_;
};

// The tree rewritten by `rewriter`.
ExpressionPtr rewrite(const ExpressionPtr& expression, const SubstitutionMap& substitutions,
                      const ExpressionRewriter& rewriter, const Evaluator& evaluator);

}  // namespace zentaro::engine
