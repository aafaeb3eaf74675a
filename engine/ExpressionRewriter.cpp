// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionRewriter.h"

#include "engine/EngineLog.h"

namespace zentaro::engine {
namespace {

// Rewrites a tree in passes, where each rule works on the result of the rule before it, until a
// pass changes nothing or the limit stops the loop. Change is judged by comparing trees, not
// pointers.
constexpr std::string_view limitReached = "replacement limit reached";

}  // namespace

ExpressionRewriter::ExpressionRewriter(std::vector<RewriteRule> rules, std::uint64_t maxIterationCount)
    : rules_(std::move(rules)), maxIterationCount_(maxIterationCount) {}

ExpressionPtr ExpressionRewriter::rewrite(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                                          const Evaluator& evaluator) const {
    if (rules_.empty()) {
        if (maxIterationCount_ == 0) logLine(limitReached);
        return tree;
    }
    // A limit of 0 still allows one pass.
    const std::uint64_t limit = maxIterationCount_ >= 1 ? maxIterationCount_ : 1;
    ExpressionPtr current = tree;
    std::uint64_t passes = 0;
    for (;;) {
        bool changed = false;
        for (const RewriteRule& rule : rules_) {
            ExpressionPtr candidate = rule.rewriteThroughout(current, substitutions, evaluator);
            // An equal candidate is dropped, so a tree that no rule changes comes back as the same
            // pointer.
            if (!equalTrees(candidate, current)) {
                changed = true;
                current = std::move(candidate);
            }
        }
        if (!changed) {
            // True only for a limit of 0: with a higher one, the check below has already returned
            // once passes reaches it.
            if (passes >= maxIterationCount_) logLine(limitReached);
            return current;
        }
        ++passes;
        // Only passes that changed something are counted. With a limit of 2, the second such pass
        // ends the loop without a third to see whether the tree has settled.
        if (passes >= limit) {
            logLine(limitReached);
            return current;
        }
    }
}

ExpressionPtr rewrite(const ExpressionPtr& expression, const SubstitutionMap& substitutions,
                      const ExpressionRewriter& rewriter, const Evaluator& evaluator) {
    return rewriter.rewrite(expression, substitutions, evaluator);
}

}  // namespace zentaro::engine
