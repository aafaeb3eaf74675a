// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TreeCopy.h"

#include <vector>

namespace zentaro::engine {

// Copies an expression tree with explicit stacks instead of recursion, so a deep tree cannot
// exhaust the call stack. Finished copies wait on one stack while open function nodes wait on
// another. When a function's last argument is done, the copies above its base are its arguments in
// order, and they collapse into one node.
ExpressionPtr copyTree(const Expression& root) { return copyTree(root, nullptr); }

ExpressionPtr copyTree(const Expression& root, const NodeReplacement& replacement) {
    struct Pending {
        const Expression* node;
        std::size_t next;
        std::size_t copiesBase;
    };
    std::vector<Pending> pending;
    std::vector<ExpressionPtr> copies;
    const auto visit = [&](const Expression& node) {
        if (!node.kind().isFunction()) {
            copies.push_back(Expression::make(node.kind(), node.range()));
        } else if (ExpressionPtr replaced = replacement ? replacement(node) : nullptr) {
            copies.push_back(std::move(replaced));
        } else {
            // For f(a, b) opened with 2 copies waiting, the base is 2 and the arguments end up at
            // 2 and 3.
            pending.push_back({&node, 0, copies.size()});
        }
    };
    visit(root);
    while (!pending.empty()) {
        Pending& top = pending.back();
        const std::vector<ExpressionPtr>& arguments = top.node->kind().arguments();
        if (top.next < arguments.size()) {
            // visit() may grow pending and leave top dangling, so next is advanced first and top
            // is fetched anew in the next round.
            visit(*arguments[top.next++]);
            continue;
        }
        // Copied, because pop_back() destroys the element that top refers to.
        const Pending done = top;
        pending.pop_back();
        std::vector<ExpressionPtr> copiedArguments(std::make_move_iterator(copies.begin() + done.copiesBase),
                                                   std::make_move_iterator(copies.end()));
        copies.resize(done.copiesBase);
        copies.push_back(
            Expression::function(done.node->kind().name(), std::move(copiedArguments), done.node->range()));
    }
    return copies.back();
}

}  // namespace zentaro::engine
