// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Simplify.h"

#include "engine/EvaluationNesting.h"
#include "engine/TreeCopy.h"

#include <vector>

namespace zentaro::engine {
namespace {

// Rebuilds an expression tree from its leaves upward and replaces what can be computed by numbers.
// Leaves go straight to the result stack, while function nodes wait on a stack of their own until
// their arguments are done. Folding a function then swaps its arguments' results for a single one,
// so the last result left is the whole tree. Explicit stacks take the place of recursion within
// one tree; nesting arises only when a variable's substitution is simplified in turn.
struct Simplified {
    ExpressionPtr node;
    // A number, or a percentage kept whole so that the addition around it folds with its context.
    bool foldable;
};

class Simplifier {
public:
    Simplifier(const SubstitutionMap& substitutions, const Evaluator& evaluator)
        : substitutions_(substitutions), evaluator_(evaluator) {}

    ExpressionPtr run(const Expression& root) {
        // Set before the walk because fold treats the root apart: a percentage simplified as the
        // root gets its own value even if its parent is an addition.
        root_ = &root;
        visit(root);
        while (!pending_.empty()) {
            Pending& top = pending_.back();
            const std::vector<ExpressionPtr>& arguments = top.node->kind().arguments();
            if (top.next < arguments.size()) {
                // The index is advanced before visit runs, since visit may grow pending_ and leave
                // `top` dangling; nothing may use `top` after this call.
                visit(*arguments[top.next++]);
                continue;
            }
            const Pending done = pending_.back();
            pending_.pop_back();
            Simplified folded = fold(*done.node, done.resultsBase);
            // fold has moved the nodes out of these entries. For add(subtract(5, 3), x) the
            // results 5, 3 shrink to 2, then 2, x shrink to the one rebuilt addition.
            results_.resize(done.resultsBase);
            results_.push_back(std::move(folded));
        }
        return results_.back().node;
    }

private:
    struct Pending {
        const Expression* node;
        std::size_t next;
        // Size of results_ when the node was entered; the results of its arguments start at this
        // index.
        std::size_t resultsBase;
    };

    void visit(const Expression& node) {
        const ExpressionKind& kind = node.kind();
        switch (kind.kindCase()) {
        case ExpressionKind::Case::number:
            results_.push_back({Expression::number(kind.numberValue(), node.range()), true});
            return;
        case ExpressionKind::Case::variable:
            results_.push_back(variable(node));
            return;
        case ExpressionKind::Case::function:
            pending_.push_back({&node, 0, results_.size()});
            return;
        }
    }

    Simplified variable(const Expression& node) {
        const CharacterRange range = node.range();
        // An evaluation error is dropped here; the substitution may still simplify to a tree.
        const Either<double> value = evaluator_.evaluate(node, substitutions_);
        if (value) return {Expression::number(value.value(), range), true};
        if (const Substitution* substitution = substitutions_.find(node.kind().name())) {
            const SubstitutionGuard guard(substitutions_, *substitution);
            // On a cycle the variable keeps its name, which ends a chain such as x given as "x+1".
            if (!guard.isCycle()) {
                const SubstitutionPtr simplified = substitution->simplified(evaluator_, substitutions_);
                // Null for a substitution that is not a tree, such as text that does not parse;
                // the variable then stays.
                if (const ExpressionPtr tree = simplified ? simplified->expression() : nullptr) {
                    // The tree takes the variable's range, as its own refers to the substitution's
                    // text.
                    return {Expression::make(tree->kind(), range), tree->kind().isNumber()};
                }
            }
        }
        return {Expression::variable(node.kind().name(), range), false};
    }

    // The function node rebuilt over its simplified arguments, or its value when every argument folded.
    Simplified fold(const Expression& node, std::size_t resultsBase) {
        // The two flags differ for a percentage kept whole: it is foldable but not a number.
        // Without arguments both stay true, so such a function is evaluated.
        bool allNumbers = true;
        bool allFoldable = true;
        std::vector<ExpressionPtr> arguments;
        arguments.reserve(results_.size() - resultsBase);
        for (std::size_t i = resultsBase; i < results_.size(); ++i) {
            allNumbers = allNumbers && results_[i].node->kind().isNumber();
            allFoldable = allFoldable && results_[i].foldable;
            arguments.push_back(std::move(results_[i].node));
        }
        ExpressionPtr rebuilt = Expression::function(node.kind().name(), std::move(arguments), node.range());
        // The context is read from the original node, as the rebuilt one has no parent yet. In
        // 50+10% the percentage is kept but foldable, and the addition gives 55; in x+10% with x
        // unknown it stays as written.
        if (&node != root_ && isPercentageInContext(node)) return {std::move(rebuilt), allNumbers};
        if (!allFoldable) return {std::move(rebuilt), false};
        const Either<double> value = evaluator_.evaluate(*rebuilt, substitutions_);
        if (!value) return {std::move(rebuilt), false};
        return {Expression::number(value.value(), node.range()), true};
    }

    // A percentage whose value depends on the addition or subtraction it is the right operand of; folded on
    // its own it would lose that base (50+10% would become 50.1 instead of 55).
    bool isPercentageInContext(const Expression& node) const {
        const std::vector<ExpressionPtr>& arguments = node.kind().arguments();
        if (arguments.size() != 1 || arguments[0]->parent().get() != &node) return false;
        const Function* percent = Function::standardFunction("percent").get();
        // Compared by identity, so each name the evaluator's set maps to the standard function
        // counts.
        if (evaluator_.functionSet()->functionForName(node.kind().name()) != percent) return false;
        const ExpressionPtr context = node.parent();
        if (!context || !context->kind().isFunction()) return false;
        const std::string& name = context->kind().name();
        const std::vector<ExpressionPtr>& operands = context->kind().arguments();
        // Only the second operand qualifies: in 10%+50 the percentage folds on its own to 0.1.
        return (name == "add" || name == "subtract") && operands.size() >= 2 && operands[1].get() == &node;
    }

    const SubstitutionMap& substitutions_;
    const Evaluator& evaluator_;
    const Expression* root_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<Simplified> results_;
};

}  // namespace

ExpressionPtr simplify(const Expression& expression, const SubstitutionMap& substitutions, const Evaluator& evaluator) {
    // Nested only through substitutions that simplify to trees; past the bound the tree is kept as it is.
    const NestingGuard nesting;
    // A copy, because callers are promised a new tree.
    if (nesting.exceeded()) return copyTree(expression);
    return Simplifier(substitutions, evaluator).run(expression);
}

}  // namespace zentaro::engine
