// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

class Expression;
using ExpressionPtr = std::shared_ptr<Expression>;

// What a node is: a number, a variable or a function applied to argument nodes.
class ExpressionKind {
public:
    enum class Case { number, variable, function };

    static ExpressionKind number(double value);
    static ExpressionKind variable(std::string name);
    static ExpressionKind function(std::string name, std::vector<ExpressionPtr> arguments);

    Case kindCase() const { return case_; }
    bool isNumber() const { return case_ == Case::number; }
    bool isVariable() const { return case_ == Case::variable; }
    bool isFunction() const { return case_ == Case::function; }

    std::optional<double> number() const;
    std::optional<std::string_view> variable() const;
    std::optional<std::string_view> functionName() const;
    // The argument list of a function; null for the other cases.
    const std::vector<ExpressionPtr>* functionArguments() const;

    // Direct access for code that has already checked the case.
    double numberValue() const { return number_; }
    const std::string& name() const { return name_; }
    const std::vector<ExpressionPtr>& arguments() const { return arguments_; }

private:
    friend class Expression;
    Case case_ = Case::number;
    double number_ = 0;
    std::string name_;
    std::vector<ExpressionPtr> arguments_;
};

// A node of an expression tree. Nodes are shared; a function node owns its arguments and each
// argument keeps a non-owning link back to the node whose list holds it.
class Expression {
public:
    // Builds a node; a function node becomes the parent of each of its arguments.
    static ExpressionPtr make(ExpressionKind kind, CharacterRange range);
    static ExpressionPtr number(double value, CharacterRange range);
    static ExpressionPtr variable(std::string name, CharacterRange range);
    static ExpressionPtr function(std::string name, std::vector<ExpressionPtr> arguments, CharacterRange range);

    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    // Releases deep trees without recursion.
    ~Expression();

    const ExpressionKind& kind() const { return kind_; }
    CharacterRange range() const { return range_; }
    ExpressionPtr parent() const { return parent_.lock(); }

    // The printed form, e.g. "2.0 + 3.0", "sin($x)", "max(1.0, 2.0, 3.0)".
    std::string description() const;

private:
    struct PrivateTag {};

public:
    Expression(PrivateTag, ExpressionKind kind, CharacterRange range);

private:
    ExpressionKind kind_;
    CharacterRange range_;
    std::weak_ptr<Expression> parent_;
};

// Compares kinds only (ranges and parents are ignored); numbers by value, names canonically.
bool operator==(const Expression& a, const Expression& b);
// Null-safe comparison of two node pointers by the rule above.
bool equalTrees(const ExpressionPtr& a, const ExpressionPtr& b);

}  // namespace zentaro::engine
