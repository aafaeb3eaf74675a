// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Expression.h"

#include "engine/NumberText.h"
#include "engine/Operator.h"
#include "engine/ProgramDefect.h"
#include "engine/UnicodeText.h"

#include <utility>
#include <variant>

namespace zentaro::engine {

// Builds, compares, prints and destroys expression trees. The kind factories set the case and just
// the fields that belong to it, leaving the others at their defaults, and the node factories all
// go through make, which links arguments back to their parent. Comparison, printing and
// destruction each walk the tree with a vector of pending work, so a deep tree costs heap memory
// rather than call stack. That vector is last in, first out, so printing pushes its pieces in
// reverse.
ExpressionKind ExpressionKind::number(double value) {
    ExpressionKind kind;
    kind.case_ = Case::number;
    kind.number_ = value;
    return kind;
}

ExpressionKind ExpressionKind::variable(std::string name) {
    ExpressionKind kind;
    kind.case_ = Case::variable;
    kind.name_ = std::move(name);
    return kind;
}

ExpressionKind ExpressionKind::function(std::string name, std::vector<ExpressionPtr> arguments) {
    ExpressionKind kind;
    kind.case_ = Case::function;
    kind.name_ = std::move(name);
    kind.arguments_ = std::move(arguments);
    return kind;
}

std::optional<double> ExpressionKind::number() const {
    if (case_ != Case::number) return std::nullopt;
    return number_;
}

// The view points into name_, so it must not outlive this ExpressionKind.
std::optional<std::string_view> ExpressionKind::variable() const {
    if (case_ != Case::variable) return std::nullopt;
    return std::string_view(name_);
}

std::optional<std::string_view> ExpressionKind::functionName() const {
    if (case_ != Case::function) return std::nullopt;
    return std::string_view(name_);
}

// Null tells a number or variable apart from a function that was given an empty argument list.
const std::vector<ExpressionPtr>* ExpressionKind::functionArguments() const {
    return case_ == Case::function ? &arguments_ : nullptr;
}

// make_shared needs a public constructor; the private tag type keeps ordinary construction inside
// the class, so that nodes come from make.
Expression::Expression(PrivateTag, ExpressionKind kind, CharacterRange range) : kind_(std::move(kind)), range_(range) {}

ExpressionPtr Expression::make(ExpressionKind kind, CharacterRange range) {
    auto node = std::make_shared<Expression>(PrivateTag{}, std::move(kind), range);
    // Done here and not in the constructor, because the weak link needs the finished shared_ptr.
    // An argument already used in another function node is relinked, so its parent is the node
    // built last. Null arguments are not allowed, since each one is dereferenced.
    for (const ExpressionPtr& argument : node->kind_.arguments_) argument->parent_ = node;
    return node;
}

ExpressionPtr Expression::number(double value, CharacterRange range) {
    return make(ExpressionKind::number(value), range);
}

ExpressionPtr Expression::variable(std::string name, CharacterRange range) {
    return make(ExpressionKind::variable(std::move(name)), range);
}

ExpressionPtr Expression::function(std::string name, std::vector<ExpressionPtr> arguments, CharacterRange range) {
    return make(ExpressionKind::function(std::move(name), std::move(arguments)), range);
}

Expression::~Expression() {
    if (kind_.arguments_.empty()) return;
    // Take over the subtrees that only this node holds, so that no destructor recurses into a deep tree.
    std::vector<ExpressionPtr> pending = std::move(kind_.arguments_);
    kind_.arguments_.clear();
    while (!pending.empty()) {
        ExpressionPtr node = std::move(pending.back());
        pending.pop_back();
        // A count of 1 means this pointer is the last owner, so the node dies at the end of this
        // turn. Its arguments are moved out first, and its own destructor then finds an empty list
        // and returns at once. For f(g(h(1))) the loop frees g, then h, then 1, one after another.
        // A node still held elsewhere just loses one reference and keeps its arguments.
        if (node && node.use_count() == 1) {
            std::vector<ExpressionPtr>& arguments = node->kind_.arguments_;
            for (ExpressionPtr& argument : arguments) pending.push_back(std::move(argument));
            arguments.clear();
        }
    }
}

bool operator==(const Expression& a, const Expression& b) {
    std::vector<std::pair<const Expression*, const Expression*>> pending{{&a, &b}};
    while (!pending.empty()) {
        const auto [left, right] = pending.back();
        pending.pop_back();
        const ExpressionKind& l = left->kind();
        const ExpressionKind& r = right->kind();
        if (l.kindCase() != r.kindCase()) return false;
        switch (l.kindCase()) {
        case ExpressionKind::Case::number:
            // Floating-point equality: 0.0 matches -0.0, and a NaN matches nothing, not even
            // itself.
            if (!(l.numberValue() == r.numberValue())) return false;
            break;
        case ExpressionKind::Case::variable:
            if (!canonicallyEqual(l.name(), r.name())) return false;
            break;
        case ExpressionKind::Case::function:
            // The sizes must agree before the loop below, which indexes both lists with the same
            // i.
            if (!canonicallyEqual(l.name(), r.name()) || l.arguments().size() != r.arguments().size()) {
                return false;
            }
            for (std::size_t i = 0; i < l.arguments().size(); ++i) {
                pending.emplace_back(l.arguments()[i].get(), r.arguments()[i].get());
            }
            break;
        }
    }
    return true;
}

bool equalTrees(const ExpressionPtr& a, const ExpressionPtr& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

std::string Expression::description() const {
    // Printed in order with an explicit stack of pending pieces, so a deep tree cannot exhaust the call stack.
    using Piece = std::variant<const Expression*, std::string_view>;
    std::string text;
    std::vector<Piece> pending{this};
    while (!pending.empty()) {
        const Piece piece = pending.back();
        pending.pop_back();
        if (const auto* literal = std::get_if<std::string_view>(&piece)) {
            text += *literal;
            continue;
        }
        const Expression& node = *std::get<const Expression*>(piece);
        const ExpressionKind& kind = node.kind();
        switch (kind.kindCase()) {
        case ExpressionKind::Case::number:
            text += shortestNumberTextWithFraction(kind.numberValue());
            break;
        case ExpressionKind::Case::variable:
            if (kind.name().find(' ') != std::string::npos) {
                text += '"';
                text += kind.name();
                text += '"';
            } else {
                text += '$';
                text += kind.name();
            }
            break;
        case ExpressionKind::Case::function: {
            const std::vector<ExpressionPtr>& arguments = kind.arguments();
            if (const auto builtIn = builtInOperatorFromRawValue(kind.name())) {
                // Built once, on first use, and indexed by enumerator value, so the
                // BuiltInOperator values must run from 0 to builtInOperatorCount - 1 without gaps.
                static const std::vector<Operator> operators = [] {
                    std::vector<Operator> all;
                    for (int i = 0; i < builtInOperatorCount; ++i) all.emplace_back(static_cast<BuiltInOperator>(i));
                    return all;
                }();
                const Operator& op = operators[static_cast<std::size_t>(*builtIn)];
                if (op.tokens().empty()) programDefect("Built-in operator doesn't have any tokens");
                const std::string_view token = op.tokens().front();
                // The operator form needs an argument count that fits the operator; with any other
                // count the node falls through to the call form below.
                if (arguments.size() == 1 && op.isUnary()) {
                    // Right associativity marks a prefix operator here. Its token is pushed last
                    // so that it is popped, and printed, before the operand.
                    if (op.associativity() == Operator::Associativity::right) {
                        pending.emplace_back(arguments[0].get());
                        pending.emplace_back(token);
                    } else {
                        pending.emplace_back(token);
                        pending.emplace_back(arguments[0].get());
                    }
                    break;
                }
                if (arguments.size() == 2 && op.isBinary()) {
                    pending.emplace_back(arguments[1].get());
                    pending.emplace_back(std::string_view(" "));
                    pending.emplace_back(token);
                    pending.emplace_back(std::string_view(" "));
                    pending.emplace_back(arguments[0].get());
                    break;
                }
            }
            text += kind.name();
            text += '(';
            pending.emplace_back(std::string_view(")"));
            // Counts down so that the first argument ends on top; testing before the decrement
            // keeps the unsigned index from wrapping. For max(a, b) the pushes are ")", b, ", ",
            // a, and they print as a, b and the closing parenthesis.
            for (std::size_t i = arguments.size(); i-- > 0;) {
                pending.emplace_back(arguments[i].get());
                if (i > 0) pending.emplace_back(std::string_view(", "));
            }
            break;
        }
        }
    }
    return text;
}

}  // namespace zentaro::engine
