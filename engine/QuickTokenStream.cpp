#include "engine/QuickTokenStream.h"

#include "engine/Evaluator.h"
#include "engine/NumberReading.h"
#include "engine/UnicodeText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace zentaro::engine::quick {
namespace {

using Arity = Operator::Arity;
using Associativity = Operator::Associativity;

Role roleOf(const Operator& op) {
    switch (op.role()) {
        case Operator::Role::openGroup: return Role::open;
        case Operator::Role::closeGroup: return Role::close;
        case Operator::Role::argumentSeparator: return Role::comma;
        case Operator::Role::none:
        case Operator::Role::unaryPlus: break;
    }
    return Role::leaf;
}

bool isSeparator(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

double numeralValue(std::string_view numeral) {
    double value = 0;
    const auto result = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
    if (result.ec == std::errc() && result.ptr == numeral.data() + numeral.size()) return value;
    return decimalNumeralValue(numeral);
}

// The resolver's choice among the operators that own one text.
const Candidate* chooseOperator(const std::vector<Candidate>& candidates, const Token* previous) {
    if (candidates.size() == 1) return &candidates.front();
    const auto firstOf = [&](Arity arity, std::optional<Associativity> associativity) -> const Candidate* {
        for (const Candidate& candidate : candidates) {
            const Operator& op = *candidate.op;
            if (op.arity() == arity && (!associativity || op.associativity() == *associativity)) return &candidate;
        }
        return nullptr;
    };
    if (!previous) return firstOf(Arity::unary, Associativity::right);
    if (previous->kind == Token::Kind::operatorToken) {
        if (previous->op->isBinary() || previous->op->associativity() == Associativity::right) {
            return firstOf(Arity::unary, Associativity::right);
        }
    }
    if (const Candidate* postfix = firstOf(Arity::unary, Associativity::left)) return postfix;
    if (const Candidate* binary = firstOf(Arity::binary, std::nullopt)) return binary;
    if (previous->kind == Token::Kind::operatorToken) return nullptr;
    return firstOf(Arity::unary, Associativity::right);
}

}  // namespace

const FunctionSet* defaultFunctionSet() {
    static const FunctionSet* const set = Evaluator::defaultEvaluator().functionSet().get();
    return set;
}

Arithmetic arithmeticOf(const Function* function) {
    static const std::array<std::pair<const Function*, Arithmetic>, 6> builtIns{{
        {Function::standardFunction("add").get(), Arithmetic::add},
        {Function::standardFunction("subtract").get(), Arithmetic::subtract},
        {Function::standardFunction("multiply").get(), Arithmetic::multiply},
        {Function::standardFunction("divide").get(), Arithmetic::divide},
        {Function::standardFunction("pow").get(), Arithmetic::power},
        {Function::standardFunction("negate").get(), Arithmetic::negate},
    }};
    for (const auto& [builtIn, arithmetic] : builtIns) {
        if (function && function == builtIn) return arithmetic;
    }
    return Arithmetic::none;
}

namespace {
std::vector<OperatorTable::UniformLevel> uniformBinaryLevelsOf(const OperatorSet& operators) {
    std::vector<const Operator*> all;
    for (const OperatorPtr& op : operators.operators()) all.push_back(op.get());
    all.push_back(operators.implicitMultiplyOperator().get());
    std::vector<OperatorTable::UniformLevel> levels;
    std::vector<int> mixed;
    for (const Operator* op : all) {
        if (!op->precedence()) continue;
        const int level = *op->precedence();
        const auto known = std::find_if(levels.begin(), levels.end(),
                                        [&](const OperatorTable::UniformLevel& entry) { return entry.precedence == level; });
        if (!op->isBinary() || (known != levels.end() && known->associativity != op->associativity())) {
            mixed.push_back(level);
        } else if (known == levels.end()) {
            levels.push_back({level, op->associativity()});
        }
    }
    std::erase_if(levels, [&](const OperatorTable::UniformLevel& entry) {
        return std::find(mixed.begin(), mixed.end(), entry.precedence) != mixed.end();
    });
    return levels;
}
}  // namespace

void OperatorTable::rebuild(const OperatorSet& operators) {
    set = &operators;
    version = operators.version();
    usable = true;
    isOperatorCharacter.reset();
    for (auto& list : candidates) list.clear();
    glyphs.clear();
    defaultFunctions.clear();
    const Operator& implicitMultiplyOperator = *operators.implicitMultiplyOperator();
    implicitMultiply = Candidate{&implicitMultiplyOperator, roleOf(implicitMultiplyOperator)};
    uniformBinaryLevels = uniformBinaryLevelsOf(operators);
    for (const std::string& token : operators.knownTokens()) {
        const auto first = static_cast<unsigned char>(token.front());
        if (first >= 0x80) {
            std::int32_t length = 0;
            UChar32 c = 0;
            U8_NEXT(reinterpret_cast<const std::uint8_t*>(token.data()), length,
                    static_cast<std::int32_t>(token.size()), c);
            const bool standsAlone = c >= 0 && static_cast<std::size_t>(length) == token.size() &&
                                     u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_OTHER &&
                                     !u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) &&
                                     !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) && u_tolower(c) == c &&
                                     u_toupper(c) == c && lowercased(token) == token;
            if (!standsAlone) usable = false;
            std::vector<Candidate> owners;
            for (const OperatorPtr& op : operators.operatorForToken(token)) {
                owners.push_back(Candidate{op.get(), roleOf(*op)});
            }
            glyphs.push_back(Glyph{c, std::move(owners)});
            continue;
        }
        const bool alone = token.size() == 1 && first > 0x20 && first != 0x7F && !std::isalnum(first) &&
                           first != '.' && first != '$' && first != '"' && first != '\'';
        if (!alone) usable = false;
    }
    if (!usable) return;
    for (unsigned c = 0; c < 128; ++c) {
        for (const OperatorPtr& op : operators.operatorForToken(std::string(1, static_cast<char>(c)))) {
            candidates[c].push_back(Candidate{op.get(), roleOf(*op)});
            isOperatorCharacter.set(c);
        }
    }
}


std::optional<Operator::Associativity> OperatorTable::uniformBinaryAssociativity(int precedence) const {
    for (const UniformLevel& level : uniformBinaryLevels) {
        if (level.precedence == precedence) return level.associativity;
    }
    return std::nullopt;
}

const OperatorTable::Glyph* OperatorTable::glyphAt(std::string_view text, std::size_t position,
                                                    std::size_t& length) const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    auto at = static_cast<std::int32_t>(position);
    UChar32 c = 0;
    U8_NEXT(bytes, at, size, c);
    if (c < 0) return nullptr;
    for (const Glyph& glyph : glyphs) {
        if (glyph.codePoint != c) continue;
        // What follows must begin a character of its own: ASCII, or another operator of this kind.
        if (at < size && bytes[at] >= 0x80) {
            std::int32_t after = at;
            UChar32 next = 0;
            U8_NEXT(bytes, after, size, next);
            const bool followedByGlyph = std::any_of(glyphs.begin(), glyphs.end(),
                                                     [&](const Glyph& other) { return other.codePoint == next; });
            if (!followedByGlyph) return nullptr;
        }
        length = static_cast<std::size_t>(at) - position;
        return &glyph;
    }
    return nullptr;
}

OperatorTable& operatorTable(const OperatorSet& operators) {
    thread_local OperatorTable table;
    if (table.set != &operators || table.version != operators.version()) table.rebuild(operators);
    return table;
}

// The operators the resolver inserts around the missing arguments of a function named without "(".
const Candidate& insertedOpenParenthesis() {
    static const Operator op(BuiltInOperator::parenthesisOpen);
    static const Candidate candidate{&op, Role::open};
    return candidate;
}
const Candidate& insertedCloseParenthesis() {
    static const Operator op(BuiltInOperator::parenthesisClose);
    static const Candidate candidate{&op, Role::close};
    return candidate;
}

bool TokenStream::readNext() {
    if (failed_ || finished_) return false;
    const std::string_view text = text_;
    const std::size_t end = text.size();
    while (position_ < end && isSeparator(text[position_])) ++position_;
    if (position_ == end) {
        finished_ = true;
        queueStart_ = queueEnd_ = 0;
        if (hasLast_ && last_.kind == Token::Kind::identifier) {
            queue(Token::operatorToken(insertedOpenParenthesis()));
            queue(Token::operatorToken(insertedCloseParenthesis()));
        }
        return queueEnd_ > 0;
    }
    const Token* previous = hasLast_ ? &last_ : nullptr;
    const char c = text[position_];
    std::size_t glyphLength = 0;
    if (static_cast<unsigned char>(c) >= 0x80) {
        const OperatorTable::Glyph* glyph = table_.glyphAt(text, position_, glyphLength);
        if (!glyph) return fail();
        const Candidate* chosen = chooseOperator(glyph->candidates, previous);
        if (!chosen) return fail();
        position_ += glyphLength;
        queueWithInsertions(Token::operatorToken(*chosen));
        return true;
    }
    if (isDigit(c) || c == '.') {
        // "0x" and "0o" start hex and octal numbers.
        if (c == '0' && position_ + 1 < end &&
            ((text[position_ + 1] | 0x20) == 'x' || (text[position_ + 1] | 0x20) == 'o')) {
            return fail();
        }
        const std::size_t start = position_;
        while (position_ < end && isDigit(text[position_])) ++position_;
        if (position_ < end && text[position_] == '.') {
            ++position_;
            while (position_ < end && isDigit(text[position_])) ++position_;
        }
        // A lone "." is read as a name by the full parser.
        if (text.substr(start, position_ - start) == ".") return fail();
        if (position_ < end && (text[position_] == 'e' || text[position_] == 'E')) {
            const std::size_t mark = position_++;
            if (position_ < end && (text[position_] == '+' || text[position_] == '-')) {
                ++position_;
            } else if (text.substr(position_, 3) == "\u2212") {
                position_ += 3;
            }
            const std::size_t digits = position_;
            while (position_ < end && isDigit(text[position_])) ++position_;
            if (position_ == digits) position_ = mark;
        }
        queueWithInsertions(Token::numberToken(numeralValue(text.substr(start, position_ - start))));
        return true;
    }
    if (table_.isOperatorCharacter.test(static_cast<unsigned char>(c))) {
        const Candidate* chosen = chooseOperator(table_.candidates[static_cast<unsigned char>(c)], previous);
        if (!chosen) return fail();
        ++position_;
        queueWithInsertions(Token::operatorToken(*chosen));
        return true;
    }
    if (c == '$' || c == '"' || c == '\'') return fail();
    const std::size_t start = position_;
    while (position_ < end) {
        const char n = text[position_];
        if (static_cast<unsigned char>(n) >= 0x80) {
            // An operator outside ASCII ends the name; any other such character is left to the full parser.
            if (!table_.glyphAt(text, position_, glyphLength)) return fail();
            break;
        }
        if (n == ' ' || n == '\t' || (!isLetter(n) && table_.isOperatorCharacter.test(static_cast<unsigned char>(n)))) {
            break;
        }
        // Only names a function could have; anything else is left to the full parser.
        if (!isLetter(n) && !isDigit(n) && n != '_' && n != '.') return fail();
        ++position_;
    }
    queueWithInsertions(Token::identifierToken(start, position_ - start));
    return true;
}

}  // namespace zentaro::engine::quick
