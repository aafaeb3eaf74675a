// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ExpressionText.h"

#include <string_view>
#include <variant>
#include <vector>

namespace zentaro::engine {
namespace {

// What is still to print, last first: a node or a piece of text. A stack instead of recursion, so that a tree
// of any depth prints.
using Piece = std::variant<const Expression*, std::string_view>;

enum class Place { left, right, only };

// The operator a function node is written with: the first of the set with its function and number of
// operands that stands for itself in a text (not a parenthesis or comma, not the unary plus, which leaves no
// node); none for a node written as a call.
const Operator* writtenOperator(const ExpressionKind& kind, const OperatorSet& operators) {
    if (!kind.isFunction()) return nullptr;
    const std::size_t count = kind.arguments().size();
    if (count != 1 && count != 2) return nullptr;
    for (const OperatorPtr& op : operators.operators()) {
        if (op->role() != Operator::Role::none || !op->precedence() || op->tokens().empty()) continue;
        if (op->isBinary() == (count == 2) && op->function() == kind.name()) return op.get();
    }
    return nullptr;
}

// Whether an operand written with `child` must be put in parentheses to stay the operand of `parent`.
bool needsParentheses(const Operator& parent, const Operator* child, Place place) {
    if (!child) return false;
    const int parentLevel = *parent.precedence();
    const int childLevel = *child->precedence();
    if (parent.isUnary()) {
        // A chain of prefix (or of postfix) operators applies from its operand outwards, whatever their levels.
        if (child->isUnary() && child->associativity() == parent.associativity()) return false;
        return childLevel <= parentLevel;
    }
    if (childLevel != parentLevel) return childLevel < parentLevel;
    // At one level: a postfix chain on the left and a prefix chain on the right apply first; binary operators
    // keep their place only on the side their associativity (and the parent's) groups from.
    if (child->isUnary()) return place == Place::left ? !child->isPostfix() : !child->isPrefix();
    const Operator::Associativity kept =
        place == Place::left ? Operator::Associativity::left : Operator::Associativity::right;
    return parent.associativity() != kept || child->associativity() != kept;
}

// Pushes the pieces of a call, "name(a, b)", after its name has been written.
void pushArguments(const std::vector<ExpressionPtr>& arguments, std::vector<Piece>& pending) {
    pending.emplace_back(std::string_view(")"));
    for (std::size_t i = arguments.size(); i-- > 0;) {
        pending.emplace_back(arguments[i].get());
        if (i > 0) pending.emplace_back(std::string_view(", "));
    }
}

}  // namespace

std::string readableText(const Expression& tree, const OperatorSet& operators) {
    const Operator* const implicitMultiply = operators.implicitMultiplyOperator().get();
    std::string text;
    std::vector<Piece> pending{&tree};
    const auto pushOperand = [&](const Expression& operand, bool parenthesised) {
        if (parenthesised) pending.emplace_back(std::string_view(")"));
        pending.emplace_back(&operand);
        if (parenthesised) pending.emplace_back(std::string_view("("));
    };
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (const auto* literal = std::get_if<std::string_view>(&piece)) {
            text += *literal;
            continue;
        }
        const Expression& node = *std::get<const Expression*>(piece);
        const ExpressionKind& kind = node.kind();
        if (!kind.isFunction()) {
            text += node.description();
            continue;
        }
        const Operator* op = writtenOperator(kind, operators);
        if (!op) {
            text += kind.name();
            text += '(';
            pushArguments(kind.arguments(), pending);
            continue;
        }
        const std::vector<ExpressionPtr>& arguments = kind.arguments();
        const auto parenthesised = [&](std::size_t i, Place place) {
            return needsParentheses(*op, writtenOperator(arguments[i]->kind(), operators), place);
        };
        const std::string_view token = op->tokens().front();
        if (op == implicitMultiply) {
            // Read as a product because a value is followed by "(".
            pushOperand(*arguments[1], true);
            pushOperand(*arguments[0], parenthesised(0, Place::left));
        } else if (op->isBinary()) {
            pushOperand(*arguments[1], parenthesised(1, Place::right));
            pending.emplace_back(std::string_view(" "));
            pending.emplace_back(token);
            pending.emplace_back(std::string_view(" "));
            pushOperand(*arguments[0], parenthesised(0, Place::left));
        } else if (op->isPrefix()) {
            pushOperand(*arguments[0], parenthesised(0, Place::only));
            pending.emplace_back(token);
        } else {
            pending.emplace_back(token);
            pushOperand(*arguments[0], parenthesised(0, Place::only));
        }
    }
    return text;
}

std::string callText(const Expression& tree) {
    std::string text;
    std::vector<Piece> pending{&tree};
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (const auto* literal = std::get_if<std::string_view>(&piece)) {
            text += *literal;
            continue;
        }
        const Expression& node = *std::get<const Expression*>(piece);
        if (!node.kind().isFunction()) {
            text += node.description();
            continue;
        }
        text += node.kind().name();
        text += '(';
        pushArguments(node.kind().arguments(), pending);
    }
    return text;
}

}  // namespace zentaro::engine
