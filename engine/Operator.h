// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// The operator functions the engine knows; the raw value is the function name.
enum class BuiltInOperator {
    minus,
    add,
    divide,
    multiply,
    implicitMultiply,
    modulo,
    factorial,
    degree,
    percent,
    power,
    parenthesisOpen,
    parenthesisClose,
    comma,
    unaryMinus,
    unaryPlus,
    squareRoot,
    cubeRoot,
};

inline constexpr int builtInOperatorCount = 17;

// The precedence levels of the default operator set, loosest first. Operators added beside a reference operator
// later take that level or the one above it, moving the tighter levels up.
enum class Precedence : int {
    sum = 2,            // + -
    product,            // * /
    implicitProduct,    // "2x", "2(3)"
    prefix,             // - + √ ∛ in front of their operand
    postfix,            // ! ° after their operand
    power,              // ^
    mixedFraction,      // the + that joins a whole number to the fraction glyph after it
    grouping,           // ( )
    argumentSeparator,  // ,
};

std::string_view rawValue(BuiltInOperator op);
std::optional<BuiltInOperator> builtInOperatorFromRawValue(std::string_view functionName);

// Ties operator texts to a function name, an arity, an associativity and (once placed in a set) a precedence.
// Shared by reference: parsed tokens point at the very operators of their set.
class Operator {
public:
    enum class Arity { unary, binary };
    // For unary operators the side of the operand: left = postfix, right = prefix.
    enum class Associativity { left, right };
    // What reading a text makes of an operator besides applying its function: the structure of groups and
    // calls, and a unary plus that leaves no node. Set with the built-in operators; others are plain.
    enum class Role : std::uint8_t { none, openGroup, closeGroup, argumentSeparator, unaryPlus };

    Operator(std::string function, Arity arity, Associativity associativity, std::vector<std::string> tokens,
             Role role = Role::none);
    explicit Operator(BuiltInOperator builtIn);

    // Power is right-associative: this platform has no expression evaluator to ask.
    static constexpr Associativity defaultPowerAssociativity = Associativity::right;

    const std::string& function() const { return function_; }
    Arity arity() const { return arity_; }
    Associativity associativity() const { return associativity_; }
    Role role() const { return role_; }
    // The texts in the order they were given; duplicates are kept once.
    const std::vector<std::string>& tokens() const { return tokens_; }
    bool hasToken(std::string_view token) const;
    void addToken(std::string token);
    std::optional<int> precedence() const { return precedence_; }
    void setPrecedence(std::optional<int> precedence) { precedence_ = precedence; }
    void setPrecedence(Precedence level) { precedence_ = static_cast<int>(level); }

    bool isUnary() const { return arity_ == Arity::unary; }
    bool isBinary() const { return arity_ == Arity::binary; }
    bool isPrefix() const { return isUnary() && associativity_ == Associativity::right; }
    bool isPostfix() const { return isUnary() && associativity_ == Associativity::left; }

    std::string description() const;

    // Function, arity and associativity; tokens and precedence are not compared.
    friend bool operator==(const Operator& a, const Operator& b) {
        return a.function_ == b.function_ && a.arity_ == b.arity_ && a.associativity_ == b.associativity_;
    }

private:
    std::string function_;
    Arity arity_;
    Associativity associativity_;
    Role role_;
    std::vector<std::string> tokens_;
    std::optional<int> precedence_;
};

using OperatorPtr = std::shared_ptr<Operator>;

}  // namespace zentaro::engine
