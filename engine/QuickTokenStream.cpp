// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QuickTokenStream.h"

#include "engine/Evaluator.h"
#include "engine/NumberReading.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zentaro::engine::quick {
namespace {

using Arity = Operator::Arity;
using Associativity = Operator::Associativity;

// Digits with at most one "." among or after them, read from `first`: where they end and their value. Only
// numerals of at most 15 digits: their digits as an integer and the power of ten to divide it by are both
// exact doubles, so the one rounding of the division gives the nearest double, as reading the numeral does.
struct PlainNumeral {
    const char* end;
    double value;
};
// Reads the longest plain numeral at `first` and ignores what follows it, so callers must check
// `end` themselves. For "12.50" the digits gather to 1250 with two of them fractional, and 1250 /
// 100 gives 12.5.
[[gnu::always_inline]] inline std::optional<PlainNumeral> plainNumeral(const char* first, const char* end) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::uint64_t digits = 0;  // wraps harmlessly past 19 digits: such numerals are refused below
    const char* at = first;
    while (at < end && isDigit(*at)) digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
    std::size_t fractional = 0;
    bool point = false;
    if (at < end && *at == '.') {
        point = true;
        const char* const fraction = ++at;
        while (at < end && isDigit(*at)) digits = digits * 10 + static_cast<std::uint64_t>(*at++ - '0');
        fractional = static_cast<std::size_t>(at - fraction);
    }
    // The point is not a digit: "1.5" spans three characters and counts two, and "." alone counts
    // none and is refused. Leading zeros do count toward the 15. As the fractional digits are part
    // of this count, the limit also keeps the index into powersOfTen within the table.
    const auto count = static_cast<std::size_t>(at - first) - point;
    if (count == 0 || count > 15) return std::nullopt;
    const double whole = static_cast<double>(digits);
    return PlainNumeral{at, fractional > 0 ? whole / powersOfTen[fractional] : whole};
}

// Tries the cheapest exact way first: plain digits, then from_chars for exponents and longer
// numerals, and decimalNumeralValue for whatever from_chars does not read completely.
double numeralValue(std::string_view numeral) {
    const char* const end = numeral.data() + numeral.size();
    // Without the comparison of ends, "1e5" would be taken as 1, because plainNumeral stops at the
    // "e".
    if (const auto plain = plainNumeral(numeral.data(), end); plain && plain->end == end) return plain->value;
    double value = 0;
    const auto result = std::from_chars(numeral.data(), end, value);
    // A value out of the range of double sets an error here and leaves `value` at 0, so it must
    // not be returned.
    if (result.ec == std::errc() && result.ptr == end) return value;
    return decimalNumeralValue(numeral);
}

// The resolver's choice among the operators that own one text.
const Operator* chooseOperator(const std::vector<const Operator*>& candidates, Preceding preceding) {
    // A sole owner is chosen whatever precedes it; position decides only between several.
    if (candidates.size() == 1) return candidates.front();
    const auto firstOf = [&](Arity arity, std::optional<Associativity> associativity) -> const Operator* {
        for (const Operator* op : candidates) {
            if (op->arity() == arity && (!associativity || op->associativity() == *associativity)) return op;
        }
        return nullptr;
    };
    // With no left operand yet, only a prefix operator fits, as the "-" that starts "-3". Null
    // means that no candidate fits.
    if (preceding == Preceding::operandAwaited) return firstOf(Arity::unary, Associativity::right);
    // After a value, postfix is preferred to binary, and binary to prefix.
    if (const Operator* postfix = firstOf(Arity::unary, Associativity::left)) return postfix;
    if (const Operator* binary = firstOf(Arity::binary, std::nullopt)) return binary;
    if (preceding == Preceding::valueEndingOperator) return nullptr;
    return firstOf(Arity::unary, Associativity::right);
}

// The operators the resolver inserts around the missing arguments of a function named without "(".
const Operator& insertedOpenParenthesis() {
    static const Operator op(BuiltInOperator::parenthesisOpen);
    return op;
}
const Operator& insertedCloseParenthesis() {
    static const Operator op(BuiltInOperator::parenthesisClose);
    return op;
}

}  // namespace

// Callers compare a set with this one by address, to decide whether functions found in it may be
// remembered beyond one text.
const FunctionSet* defaultFunctionSet() {
    static const FunctionSet* const set = Evaluator::defaultEvaluator().functionSet().get();
    return set;
}

// Matches by the identity of the function object, not by name, so another function registered as
// "add" gives none and is called instead of being computed inline.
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
// Finds the precedence levels whose operators are all binary and share one associativity, the
// condition under which Reading::applyWhatPrecedes may apply an operator early.
std::vector<OperatorTable::UniformLevel> uniformBinaryLevelsOf(const OperatorSet& operators) {
    std::vector<const Operator*> all;
    for (const OperatorPtr& op : operators.operators()) all.push_back(op.get());
    // Implicit multiplication also takes part in groups, so it can make a level mixed like any
    // written operator.
    all.push_back(operators.implicitMultiplyOperator().get());
    std::vector<OperatorTable::UniformLevel> levels;
    std::vector<int> mixed;
    for (const Operator* op : all) {
        if (!op->precedence()) continue;
        const int level = *op->precedence();
        const auto known = std::find_if(levels.begin(), levels.end(), [&](const OperatorTable::UniformLevel& entry) {
            return entry.precedence == level;
        });
        // A level is only noted as mixed here. If a unary operator comes first and a binary one of
        // the same level follows, the binary one still adds the level, and the erasure after the
        // loop takes it out again.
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

// Refills every part of the table from `operators`. The remembered default functions are dropped
// too, since their entries are found by the addresses of operators.
void OperatorTable::rebuild(const OperatorSet& operators) {
    set = &operators;
    version = operators.version();
    for (Owners& owners : asciiOwners) owners = {};
    otherOwners.clear();
    defaultFunctions.clear();
    implicitMultiply = operators.implicitMultiplyOperator().get();
    implicitMultiplyToken = Token::operatorToken(*implicitMultiply);
    operatorTokens = operators.operatorTokenSet();
    uniformBinaryLevels = uniformBinaryLevelsOf(operators);
    // Zero means that the level is not uniform, which is why associativities are stored plus one.
    uniformBinaryByLevel.fill(0);
    for (const UniformLevel& level : uniformBinaryLevels) {
        // Levels outside the array are not lost: uniformBinaryAssociativity finds them in the
        // list.
        if (level.precedence >= 0 && level.precedence < static_cast<int>(uniformBinaryByLevel.size())) {
            uniformBinaryByLevel[static_cast<std::size_t>(level.precedence)] =
                static_cast<std::uint8_t>(1 + static_cast<int>(level.associativity));
        }
    }
    for (const std::string& text : operators.knownTokens()) {
        Owners owners;
        for (const OperatorPtr& op : operators.operatorForToken(text)) owners.operators.push_back(op.get());
        // The choice for each kind of preceding token is made now, so that reading an operator is
        // a mere lookup.
        for (std::size_t preceding = 0; preceding < precedingKinds; ++preceding) {
            if (const Operator* chosen = chooseOperator(owners.operators, static_cast<Preceding>(preceding))) {
                // Where no operator fits, `chosen` keeps its default token, so readers must test
                // `accepted` before using it.
                owners.accepted[preceding] = true;
                owners.chosen[preceding] = Token::operatorToken(*chosen);
            }
        }
        const auto first = static_cast<unsigned char>(text.front());
        if (text.size() == 1 && first < 0x80) {
            asciiOwners[first] = std::move(owners);
        } else {
            otherOwners.emplace_back(text, std::move(owners));
        }
    }
}

// A known text without operators is treated like an unknown one, so a non-null result has at least
// one operator.
const OperatorTable::Owners* OperatorTable::otherOwnersOf(std::string_view text) const {
    for (const auto& [known, owners] : otherOwners) {
        if (known == text) return owners.operators.empty() ? nullptr : &owners;
    }
    return nullptr;
}

std::optional<Operator::Associativity> OperatorTable::uniformBinaryAssociativity(int precedence) const {
    for (const UniformLevel& level : uniformBinaryLevels) {
        if (level.precedence == precedence) return level.associativity;
    }
    return std::nullopt;
}

// Each thread keeps one table, for the set it used last; a different address or version rebuilds
// it. Alternating between two sets therefore rebuilds on every switch, and a reference obtained
// earlier on the thread then shows the newer set.
OperatorTable& operatorTable(const OperatorSet& operators) {
    thread_local OperatorTable table;
    if (table.set != &operators || table.version != operators.version()) table.rebuild(operators);
    return table;
}

void TokenStream::queueArgumentlessCall() {
    queue(Token::operatorToken(insertedOpenParenthesis()));
    queue(Token::operatorToken(insertedCloseParenthesis()));
}

// Expects a digit at the current place. On false the place has not moved, so the general reader
// starts at the same digit.
inline bool TokenStream::readPlainNumeral() {
    const char* const first = text_.data() + place_.byte;
    const char* const end = text_.data() + text_.size();
    // "0x" and "0o" begin numbers of other bases.
    if (first[0] == '0' && first + 1 < end && ((first[1] | 0x20) == 'x' || (first[1] | 0x20) == 'o')) return false;
    const std::optional<PlainNumeral> numeral = plainNumeral(first, end);
    // An exponent, or more digits than a double holds exactly, is read by the reader.
    if (!numeral || (numeral->end < end && (*numeral->end == 'e' || *numeral->end == 'E'))) return false;
    const auto length = static_cast<std::size_t>(numeral->end - first);
    place_ = TextPlace{place_.byte + length, place_.character + length};
    queueWithInsertions(Token::numberToken(numeral->value));
    return true;
}

// False has two meanings: the character is not an operator standing alone, or it is one that does
// not fit here and the stream has failed. readNext tells them apart by failed_.
inline bool TokenStream::readLoneOperator() {
    const char c = text_[place_.byte];
    if (!reader_.readsAloneAsOperator(c)) return false;
    const OperatorTable::Owners& owners = table_.asciiOwners[static_cast<unsigned char>(c)];
    // The start of the text counts as awaiting an operand, so a leading "-" is taken as prefix.
    const auto preceding = static_cast<std::size_t>(hasLast_ ? last_.asPreceding() : Preceding::operandAwaited);
    if (owners.operators.empty() || !owners.accepted[preceding]) return fail();
    place_ = TextPlace{place_.byte + 1, place_.character + 1};
    queueWithInsertions(owners.chosen[preceding]);
    return true;
}

inline bool TokenStream::readPlainName() {
    const std::size_t end = reader_.plainNameEnd(text_, place_.byte);
    if (end == 0) return false;
    const std::size_t length = end - place_.byte;
    // The token names its text by start and length, so it must be made before place_ moves to the
    // end of the name.
    queueWithInsertions(Token::identifierToken(place_.byte, length));
    place_ = TextPlace{end, place_.character + length};
    return true;
}

void TokenStream::finish() {
    finished_ = true;
    // Emptying the queue lets readNext tell by queueEnd_ whether the end of the text still
    // produced tokens. It does when the last token is a name, as in "pi", which gets its "(" and
    // ")" here.
    queueStart_ = queueEnd_ = 0;
    if (hasLast_ && last_.kind() == Token::Kind::identifier) queueArgumentlessCall();
}

// Queues the next token with whatever must be inserted around it. False means the end of the text
// or a failure, and both are final.
bool TokenStream::readNext() {
    if (failed_ || finished_) return false;
    // ASCII bytes are characters of their own, so their places advance together.
    while (place_.byte < text_.size() && text_[place_.byte] == ' ') place_ = {place_.byte + 1, place_.character + 1};
    if (place_.byte == text_.size()) {
        finish();
        return queueEnd_ > 0;
    }
    const char c = text_[place_.byte];
    // The quick readers cover the common ASCII cases; whatever they decline goes to the general
    // reader below from the same place.
    if (c >= '0' && c <= '9' ? readPlainNumeral() : readLoneOperator() || readPlainName()) return true;
    if (failed_) return false;
    // The check covers the whole text, so it is put off until the general reader is first needed
    // and its success is remembered.
    if (!suitsReader_) {
        if (!DirectTokenReader::suits(text_)) return fail();
        suitsReader_ = true;
    }
    RawTokenView raw;
    switch (reader_.read(text_, place_, raw)) {
    case DirectTokenReader::Reading::token:
        break;
    case DirectTokenReader::Reading::end:
        finish();
        return queueEnd_ > 0;
    case DirectTokenReader::Reading::forExtractors:
        return fail();
    }
    switch (raw.tokenClass) {
    case RawTokenClass::decimalNumber:
        queueWithInsertions(Token::numberToken(numeralValue(raw.string)));
        return true;
    case RawTokenClass::identifier:
        // The text is shorter than 4 GiB (see QuickTextEvaluation::value), so its places fit.
        queueWithInsertions(Token::identifierToken(static_cast<std::size_t>(raw.string.data() - text_.data()),
                                                   raw.string.size()));
        return true;
    case RawTokenClass::operatorText: {
        // Null means that no operator owns the text, and the stream fails like it does for an
        // operator that does not fit its position.
        const OperatorTable::Owners* owners = table_.ownersOf(raw.string);
        if (!owners) return fail();
        const auto preceding = static_cast<std::size_t>(hasLast_ ? last_.asPreceding() : Preceding::operandAwaited);
        if (!owners->accepted[preceding]) return fail();
        queueWithInsertions(owners->chosen[preceding]);
        return true;
    }
    default:
        return fail();
    }
}

}  // namespace zentaro::engine::quick
