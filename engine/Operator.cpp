// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Operator.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zentaro::engine {
namespace {

// Describes the built-in operators in one constant table and builds Operator objects from its
// rows. The enumerator doubles as the row index, which the static assertions prove at compile
// time, so going from enumerator to row takes no search, while going from function name to
// enumerator scans the table. An Operator built from a row copies its texts and can be given more
// later; its precedence stays unset until someone assigns one.
struct BuiltInRow {
    BuiltInOperator builtIn;
    std::string_view function;
    // Places a row leaves unfilled are empty views, which tokensOf skips.
    std::array<std::string_view, 3> tokens;
    Operator::Arity arity;
    Operator::Associativity associativity;
    Operator::Role role = Operator::Role::none;
};

using enum Operator::Arity;
using enum Operator::Associativity;
using enum Operator::Role;

// One row per operator, in the order of the enumeration: rowOf indexes it by the enumerator.
constexpr BuiltInRow builtInRows[] = {
    {BuiltInOperator::minus, "subtract", {"-", "\u2212"}, binary, left},
    {BuiltInOperator::add, "add", {"+"}, binary, left},
    {BuiltInOperator::divide, "divide", {"/", "\u00F7"}, binary, left},
    {BuiltInOperator::multiply, "multiply", {"*", "\u00D7"}, binary, left},
    {BuiltInOperator::implicitMultiply, "implicitMultiply", {"*", "\u00D7"}, binary, left},
    {BuiltInOperator::modulo, "mod", {"%"}, binary, left},
    {BuiltInOperator::factorial, "factorial", {"!"}, unary, left},
    {BuiltInOperator::degree, "dtor", {"\u00BA", "\u00B0", "\u2218"}, unary, left},
    {BuiltInOperator::percent, "percent", {"%"}, unary, left},
    {BuiltInOperator::power, "pow", {"^"}, binary, Operator::defaultPowerAssociativity},
    {BuiltInOperator::parenthesisOpen, "open_paren", {"("}, unary, right, openGroup},
    {BuiltInOperator::parenthesisClose, "close_paren", {")"}, unary, left, closeGroup},
    {BuiltInOperator::comma, "comma", {","}, binary, left, argumentSeparator},
    {BuiltInOperator::unaryMinus, "negate", {"-", "\u2212"}, unary, right},
    {BuiltInOperator::unaryPlus, "positive", {"+"}, unary, right, unaryPlus},
    {BuiltInOperator::squareRoot, "sqrt", {"\u221A"}, unary, right},
    {BuiltInOperator::cubeRoot, "cuberoot", {"\u221B"}, unary, right},
};

constexpr bool rowsFollowTheEnumeration() {
    for (std::size_t i = 0; i < std::size(builtInRows); ++i) {
        if (static_cast<std::size_t>(builtInRows[i].builtIn) != i) return false;
    }
    return true;
}
// The order check below walks only the rows that exist, so a missing last row would pass it and
// rowOf would then read past the end of the array. This count rules that out.
static_assert(std::size(builtInRows) == builtInOperatorCount, "every built-in operator needs one row");
static_assert(rowsFollowTheEnumeration(), "the rows must follow the order of BuiltInOperator");

// There is no range check: the argument must be one of the enumerators, not an arbitrary integer
// cast to the type.
const BuiltInRow& rowOf(BuiltInOperator op) { return builtInRows[static_cast<std::size_t>(op)]; }

std::vector<std::string> tokensOf(const BuiltInRow& row) {
    std::vector<std::string> tokens;
    for (std::string_view token : row.tokens) {
        if (!token.empty()) tokens.emplace_back(token);
    }
    return tokens;
}

}  // namespace

std::string_view rawValue(BuiltInOperator op) { return rowOf(op).function; }

// Matches the function name, not the enumerator's spelling: "mod" gives modulo, while "modulo"
// gives nullopt.
std::optional<BuiltInOperator> builtInOperatorFromRawValue(std::string_view functionName) {
    for (const BuiltInRow& row : builtInRows) {
        if (row.function == functionName) return row.builtIn;
    }
    return std::nullopt;
}

Operator::Operator(std::string function, Arity arity, Associativity associativity, std::vector<std::string> tokens,
                   Role role)
    : function_(std::move(function)), arity_(arity), associativity_(associativity), role_(role) {
    // Going through addToken drops repeated texts and keeps the first of each in its place.
    for (std::string& token : tokens) addToken(std::move(token));
}

Operator::Operator(BuiltInOperator builtIn)
    : Operator(std::string(rowOf(builtIn).function), rowOf(builtIn).arity, rowOf(builtIn).associativity,
               tokensOf(rowOf(builtIn)), rowOf(builtIn).role) {}

bool Operator::hasToken(std::string_view token) const {
    return std::find(tokens_.begin(), tokens_.end(), token) != tokens_.end();
}

void Operator::addToken(std::string token) {
    if (!hasToken(token)) tokens_.push_back(std::move(token));
}

// A newly built add operator reads "{[+] -> add(), Binary Left, precedence: UNKNOWN}"; once placed
// at level 2 it ends in "precedence: 2}".
std::string Operator::description() const {
    std::string text = "{[";
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
        if (i > 0) text += ", ";
        text += tokens_[i];
    }
    text += "] -> ";
    text += function_;
    text += "(), ";
    text += isBinary() ? "Binary" : "Unary";
    text += associativity_ == Associativity::left ? " Left" : " Right";
    text += ", precedence: ";
    text += precedence_ ? std::to_string(*precedence_) : std::string("UNKNOWN");
    text += "}";
    return text;
}

}  // namespace zentaro::engine
