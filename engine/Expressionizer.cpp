// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expressionizer.h"

#include "engine/Cancellation.h"
#include "engine/GroupReduction.h"

#include <unordered_map>

namespace zentaro::engine {

// Turns the grouped tokens into one expression tree with a single pass over the token store. Each
// group is handed to reduceGroup and each function call collects its arguments; the result or the
// error is kept under the node until its parent asks for it through buildOperand. For "2 * (3 +
// 4)" the inner group is built first, and the root group then picks it up as its right operand.
// The pass relies on children being stored before their parents, and an error from the grouper
// ends the work before it starts.
Either<ExpressionPtr> Expressionizer::expression() {
    Either<GroupedTokenTree> grouped = grouper_.group();
    if (!grouped) return grouped.error();
    const GroupedTokenTree& tree = grouped.value();

    // Calls and groups are built bottom-up in store order (children come first), so no depth of nesting
    // recurses. A failure is kept with its node and raised only when a parent uses that node, which reports
    // the same first error as building each operand at the moment it is needed.
    std::vector<ExpressionPtr> built(tree.compositeCount());
    // Keyed by node index, while built is indexed by compositeIndex. A failed node leaves its slot
    // in built null, so this map has to be consulted before the slot is read.
    std::unordered_map<std::uint32_t, MathParserError> failures;

    const OperandBuilder buildOperand = [&](std::uint32_t index) -> Either<ExpressionPtr> {
        const GroupedToken& token = tree.node(index);
        switch (token.kind) {
        case GroupedToken::Kind::number:
            return Expression::number(token.number, token.range);
        case GroupedToken::Kind::variable:
            return Expression::variable(tree.name(token), token.range);
        case GroupedToken::Kind::operatorToken: {
            const std::uint32_t single[] = {index};
            // A lone operator used as an operand is reduced as a group of one member. The inner
            // builder gives an error for whatever it is asked to build, since that group holds no
            // operand.
            return reduceGroup(tree, single, [](std::uint32_t) -> Either<ExpressionPtr> {
                return MathParserError(MathParserError::Kind::invalidFormat, {});
            });
        }
        case GroupedToken::Kind::function:
        case GroupedToken::Kind::group:
            if (const auto failure = failures.find(index); failure != failures.end()) return failure->second;
            // Moving empties the slot, so a finished node can be taken once, by its one parent.
            return std::move(built[token.compositeIndex]);
        }
        return MathParserError(MathParserError::Kind::invalidFormat, token.range);
    };

    for (std::uint32_t index = 0; index < tree.size(); ++index) {
        checkCancellation();
        const GroupedToken& token = tree.node(index);
        if (token.kind == GroupedToken::Kind::group) {
            Either<ExpressionPtr> reduced = reduceGroup(tree, tree.children(token), buildOperand);
            if (reduced) {
                built[token.compositeIndex] = std::move(reduced).value();
            } else {
                failures.emplace(index, reduced.error());
            }
        } else if (token.kind == GroupedToken::Kind::function) {
            std::vector<ExpressionPtr> arguments;
            arguments.reserve(token.childCount);
            std::optional<MathParserError> failure;
            for (const std::uint32_t argument : tree.children(token)) {
                Either<ExpressionPtr> operand = buildOperand(argument);
                if (!operand) {
                    failure = operand.error();
                    // Arguments are taken left to right and the first failure wins; later
                    // arguments are not asked for.
                    break;
                }
                arguments.push_back(std::move(operand).value());
            }
            if (failure) {
                failures.emplace(index, *failure);
            } else {
                built[token.compositeIndex] = Expression::function(tree.name(token), std::move(arguments), token.range);
            }
        }
    }
    // The root may be a plain number or variable that the loop skips, so it goes through
    // buildOperand too, which also brings out a failure stored for the root.
    return buildOperand(tree.rootIndex());
}

}  // namespace zentaro::engine
