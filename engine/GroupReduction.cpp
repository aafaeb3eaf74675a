// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GroupReduction.h"

#include "engine/PrecedenceReduction.h"

namespace zentaro::engine {
namespace {

// Members are nodes of the grouped tree; applying an operator builds a function node named by its function.
class TreeBuilding {
public:
    using Member = std::uint32_t;
    using Operand = ExpressionPtr;

    // Keeps references to the tree and the builder and a view of the members, so all three must
    // outlive the reduction. reduceGroup runs it to the end before returning, which makes a
    // temporary builder acceptable.
    TreeBuilding(const GroupedTokenTree& tree, std::span<const std::uint32_t> members, const OperandBuilder& build)
        : tree_(tree), members_(members), build_(build) {}

    Member memberAt(std::size_t index) const { return members_[index]; }
    // Null tells the reduction that the member is an operand. The kind is tested first, so op is
    // read only from operator tokens.
    const Operator* operatorOf(Member member) const {
        const GroupedToken& token = tree_.node(member);
        return token.kind == GroupedToken::Kind::operatorToken ? token.op : nullptr;
    }
    CharacterRange tokenRange(Member member) const { return tree_.node(member).range; }
    // Passes the builder's error on unchanged. With the Expressionizer's builder, asking for a
    // group or call moves its finished tree out, so a member should be built once.
    Either<Operand> build(Member member) const { return build_(member); }
    Either<Operand> apply(const Operator& op, Operand* operands, std::size_t count, CharacterRange range) const {
        // Moves the operands into the new node instead of sharing them. The caller's array holds
        // moved-from pointers afterwards, so the range of the result is passed in and not taken
        // from the operands here.
        std::vector<ExpressionPtr> arguments(std::make_move_iterator(operands),
                                             std::make_move_iterator(operands + count));
        return Expression::function(op.function(), std::move(arguments), range);
    }
    // Dereferences the operand, so it must be called before apply has moved that operand away.
    static CharacterRange rangeOf(const Operand& operand) { return operand->range(); }

private:
    const GroupedTokenTree& tree_;
    std::span<const std::uint32_t> members_;
    const OperandBuilder& build_;
};

}  // namespace

Either<ExpressionPtr> reduceGroup(const GroupedTokenTree& tree, std::span<const std::uint32_t> members,
                                  const OperandBuilder& buildOperand) {
    TreeBuilding building(tree, members, buildOperand);
    // Member positions run from 0 to members.size() - 1 and are translated to node indices by
    // memberAt, so the reduction itself does not touch the tree's storage.
    return PrecedenceReduction<TreeBuilding>(building, members.size()).run();
}

}  // namespace zentaro::engine
