// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RewriteRule.h"

#include "engine/RuleTemplate.h"
#include "engine/Simplify.h"
#include "engine/TreeCopy.h"
#include "engine/UnicodeText.h"

#include <utility>
#include <vector>

namespace zentaro::engine {
namespace {

// Matches expression trees against a rule's pattern and builds the replacement. Matching collects
// the subtrees that the pattern's wildcards stand for, and these bindings are then put into the
// condition and, if it holds, into the template. A rule can be tried at a single node or
// throughout a tree, where simplification comes first and the subtrees are visited only if the top
// is left equal to the input.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The first use of a wildcard stores its subtree; each later use must meet an equal one. A pattern
// that adds a wildcard to itself thus matches 2+2 but not 2+3.
bool bind(const std::string& name, const ExpressionPtr& tree, Bindings& bindings) {
    const auto [entry, inserted] = bindings.try_emplace(name, tree);
    return inserted || equalTrees(entry->second, tree);
}

// Pattern and tree are walked together in order with an explicit stack, so neither may be too deep.
bool matchInto(const Expression& pattern, const ExpressionPtr& tree, Bindings& bindings) {
    // The stack holds plain pointers into both trees, so nothing is copied and both must stay
    // alive during the walk.
    std::vector<std::pair<const Expression*, const ExpressionPtr*>> pending{{&pattern, &tree}};
    while (!pending.empty()) {
        const auto [t, e] = pending.back();
        pending.pop_back();
        const ExpressionKind& want = t->kind();
        const ExpressionKind& have = (*e)->kind();
        switch (want.kindCase()) {
        case ExpressionKind::Case::number:
            if (!have.isNumber() || !(have.numberValue() == want.numberValue())) return false;
            continue;
        case ExpressionKind::Case::variable:
            if (!have.isVariable() || !canonicallyEqual(have.name(), want.name())) return false;
            continue;
        case ExpressionKind::Case::function:
            break;
        }
        const std::string& name = want.name();
        // Wildcards are recognised by prefix, before the name is compared as a function's, and
        // their own arguments are not looked at. The rest of the name tells apart wildcards of the
        // same sort in the bindings.
        if (startsWith(name, RuleTemplate::anyExpression) ||
            (startsWith(name, RuleTemplate::anyNumber) && have.isNumber()) ||
            (startsWith(name, RuleTemplate::anyVariable) && have.isVariable())) {
            if (!bind(name, *e, bindings)) return false;
            continue;
        }
        if (startsWith(name, RuleTemplate::anyFunction)) {
            if (!have.isFunction() || !bind(name, *e, bindings)) return false;
            continue;
        }
        const std::vector<ExpressionPtr>& wanted = want.arguments();
        if (!have.isFunction() || !canonicallyEqual(have.name(), name) || have.arguments().size() != wanted.size()) {
            return false;
        }
        // Pushed from last to first, so that the arguments are popped, and their wildcards bound,
        // from left to right.
        for (std::size_t i = wanted.size(); i-- > 0;) pending.emplace_back(wanted[i].get(), &have.arguments()[i]);
    }
    return true;
}

}  // namespace

ExpressionPtr applyBindings(const Expression& pattern, const Bindings& bindings) {
    // Bound subtrees are copied: the tree they came from keeps its nodes and their parent links.
    return copyTree(pattern, [&](const Expression& node) -> ExpressionPtr {
        const auto bound = bindings.find(node.kind().name());
        return bound != bindings.end() ? copyTree(*bound->second) : nullptr;
    });
}

RewriteRule::RewriteRule(ExpressionPtr predicate, ExpressionPtr condition, ExpressionPtr templateExpression)
    : predicate_(std::move(predicate)), condition_(std::move(condition)), template_(std::move(templateExpression)) {}

// A pattern without wildcards matches with empty bindings, which differs from no match. Bindings
// collected before a mismatch are dropped.
std::optional<Bindings> RewriteRule::match(const ExpressionPtr& tree) const {
    Bindings bindings;
    if (!matchInto(*predicate_, tree, bindings)) return std::nullopt;
    return bindings;
}

// Where the rule doesn't apply, the very pointer passed in comes back, which lets the walk below
// spot an untouched node cheaply.
ExpressionPtr RewriteRule::rewrite(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                                   const Evaluator& evaluator) const {
    const std::optional<Bindings> bindings = match(tree);
    if (!bindings) return tree;
    if (condition_) {
        const ExpressionPtr condition = applyBindings(*condition_, *bindings);
        // A condition that can't be evaluated counts as not met, just like one that gives 0.
        const Either<double> holds = evaluator.evaluate(*condition, substitutions);
        // NaN is not 0: it lets the rule apply.
        if (!holds || holds.value() == 0) return tree;
    }
    return applyBindings(*template_, *bindings);
}

ExpressionPtr RewriteRule::rewriteThroughout(const ExpressionPtr& tree, const SubstitutionMap& substitutions,
                                             const Evaluator& evaluator) const {
    const ExpressionPtr simplified = simplify(*tree, substitutions, evaluator);
    const ExpressionPtr top = rewrite(simplified, substitutions, evaluator);
    if (!equalTrees(top, tree)) return top;

    // The simplified tree equals the input, so each of its subtrees is already simplified: the rule is tried
    // on each from the top down, not below a node where it changed something.
    struct Pending {
        ExpressionPtr node;
        // The index of the argument to visit next.
        std::size_t next;
        // The size of the results when this node was entered: everything from there on belongs to
        // its arguments.
        std::size_t resultsBase;
    };
    struct Result {
        ExpressionPtr node;
        bool changed;
    };
    std::vector<Pending> pending;
    std::vector<Result> results;
    // Folds the results of a node's arguments into one for the node. In f(a, g(b)) with b
    // rewritten to c, g is entered with base 1, its result c becomes g(c) at index 1, and f with
    // base 0 then turns a and g(c) into f(a, g(c)).
    const auto finish = [&](const Pending& done) {
        bool changed = false;
        for (std::size_t i = done.resultsBase; i < results.size(); ++i) changed = changed || results[i].changed;
        // With no argument changed the node itself is kept, so nothing is rebuilt.
        if (!changed) {
            results.resize(done.resultsBase);
            results.push_back({done.node, false});
            return;
        }
        std::vector<ExpressionPtr> arguments;
        for (std::size_t i = done.resultsBase; i < results.size(); ++i) arguments.push_back(std::move(results[i].node));
        results.resize(done.resultsBase);
        results.push_back(
            {Expression::function(done.node->kind().name(), std::move(arguments), done.node->range()), true});
    };
    // The top has already been tried, so without arguments there is nothing left to visit.
    if (!top->kind().isFunction() || top->kind().arguments().empty()) return top;
    pending.push_back({top, 0, 0});
    while (!pending.empty()) {
        Pending& current = pending.back();
        const std::vector<ExpressionPtr>& arguments = current.node->kind().arguments();
        if (current.next < arguments.size()) {
            const ExpressionPtr& argument = arguments[current.next++];
            ExpressionPtr rewritten = rewrite(argument, substitutions, evaluator);
            // A rewrite that yields an equal tree counts as no change, so the walk still goes down
            // into it.
            if (rewritten != argument && !(*rewritten == *argument)) {
                results.push_back({std::move(rewritten), true});
            } else if (rewritten->kind().isFunction() && !rewritten->kind().arguments().empty()) {
                // The push may move the stack's storage, so the reference to the current entry
                // must not be used after it; its index was advanced beforehand.
                pending.push_back({std::move(rewritten), 0, results.size()});
            } else {
                results.push_back({std::move(rewritten), false});
            }
            continue;
        }
        // Copied before the pop, which destroys the entry the reference points to.
        const Pending done = current;
        pending.pop_back();
        finish(done);
    }
    // The top has base 0, so folding it leaves exactly one result.
    return results.back().node;
}

}  // namespace zentaro::engine
