// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TokenResolver.h"

#include "engine/GlyphTables.h"
#include "engine/NumberReading.h"
#include "engine/ProgramDefect.h"

#include <cstdint>

namespace zentaro::engine {
namespace {

using Arity = Operator::Arity;
using Associativity = Operator::Associativity;

// The digits as an unsigned 64-bit value; none when they do not fit.
std::optional<std::uint64_t> unsignedValue(std::string_view digits, unsigned base) {
    // Letters count in either case and an empty text gives 0. The base is applied once per digit,
    // from the most significant digit on.
    std::uint64_t value = 0;
    for (const char c : digits) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        }
        // The test comes before the multiplication, because an unsigned overflow would wrap
        // silently. Sixteen hex digits F still fit: before the last one the value is 2^60 - 1,
        // exactly (UINT64_MAX - 15) / 16. A seventeenth digit is refused.
        if (value > (UINT64_MAX - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// The order of the candidates decides between several matches. Without an associativity any will
// do, and null tells chooseOperator() to try its next preference.
OperatorPtr firstOf(const std::vector<OperatorPtr>& candidates, Arity arity,
                    std::optional<Associativity> associativity) {
    for (const OperatorPtr& op : candidates) {
        if (op->arity() == arity && (!associativity || op->associativity() == *associativity)) return op;
    }
    return nullptr;
}

}  // namespace

// The parenthesis operators are made once and shared by the tokens inserted for calls and
// exponents. configuration() reads tokenizer_, so it can be used only once that member is set.
// Without a locale numberFormatters_ stays empty.
TokenResolver::TokenResolver(Tokenizer tokenizer)
    : tokenizer_(std::move(tokenizer)),
      insertedOpenParenthesis_(std::make_shared<Operator>(BuiltInOperator::parenthesisOpen)),
      insertedCloseParenthesis_(std::make_shared<Operator>(BuiltInOperator::parenthesisClose)) {
    if (configuration().locale) numberFormatters_.emplace_back(*configuration().locale);
}

TokenResolver::TokenResolver(std::string_view string, const Configuration& configuration)
    : TokenResolver(Tokenizer(string, configuration)) {}

// Tokens gathered before an error are dropped; the caller gets either the whole list or the error.
Either<std::vector<ResolvedToken>> TokenResolver::resolve() {
    std::vector<ResolvedToken> result;
    for (;;) {
        Either<std::optional<ResolvedToken>> token = next();
        if (!token) return token.error();
        if (!token.value()) return result;
        result.push_back(std::move(*token.value()));
    }
}

// One raw token can become several resolved ones, so they queue in pending_ and leave one by one.
// Reading goes on only when the queue is empty, so tokens resolved before a failure are handed out
// first. The failure is kept, and later calls return it again.
Either<std::optional<ResolvedToken>> TokenResolver::next() {
    while (pending_.empty() && !finished_ && !failure_) readNextRawToken();
    if (failure_) return *failure_;
    if (pending_.empty()) return std::optional<ResolvedToken>();
    ResolvedToken token = std::move(pending_.front());
    pending_.pop_front();
    return std::optional<ResolvedToken>(std::move(token));
}

// This uses up the rest of the tokens, so afterwards next() gives only the end or the same error.
std::optional<MathParserError> TokenResolver::errorInRest() {
    for (;;) {
        Either<std::optional<ResolvedToken>> token = next();
        if (!token) return token.error();
        if (!token.value()) return std::nullopt;
    }
}

void TokenResolver::readNextRawToken() {
    const Configuration& config = configuration();
    Either<std::optional<RawToken>> raw = tokenizer_.next();
    if (!raw) {
        failure_ = raw.error();
        return;
    }
    // Points into previous_ itself, so everything that looks back has to be done before previous_
    // is replaced below.
    const ResolvedToken* previous = previous_ ? &*previous_ : nullptr;
    std::vector<ResolvedToken> out;
    if (!raw.value()) {
        finished_ = true;
        // A name at the very end has no following token to trigger the insertion, so the end of
        // the text does it. finished_ is already set, yet next() still hands out the two
        // parentheses from the queue.
        if (config.allowArgumentlessFunctions) appendArgumentlessInsertion(out, nullptr, previous);
    } else {
        Either<std::vector<ResolvedToken>> resolved = reading(*raw.value(), previous);
        if (!resolved) {
            // An error of the tokenizer further on comes first, as when the whole text is cut into tokens first.
            for (;;) {
                Either<std::optional<RawToken>> rest = tokenizer_.next();
                if (!rest || !rest.value()) {
                    // rest holds a value here only if the tokenizer reached the end without an
                    // error; then the resolver's own error stands.
                    failure_ = rest ? resolved.error() : rest.error();
                    return;
                }
            }
        }
        // The front token is read next, which needs at least one element.
        if (resolved.value().empty()) programDefect("Implementation flaw! A token cannot resolve to nothing");
        // Both insertions look at this token, so the resolved tokens may be moved into out only
        // after them.
        const ResolvedToken& first = resolved.value().front();
        if (config.allowArgumentlessFunctions) appendArgumentlessInsertion(out, &first, previous);
        if (config.allowImplicitMultiplication) {
            // If a call was just closed, its inserted ")" is what stands before the new token, not
            // the function name. The "*" therefore lands after the parentheses and before the
            // token.
            appendImplicitMultiplication(out, first, out.empty() ? previous : &out.back());
        }
        for (ResolvedToken& reading : resolved.value()) out.push_back(std::move(reading));
    }
    // Only the end of the text with nothing to insert gets here with an empty list.
    if (out.empty()) return;
    // Copied before the tokens are moved into the queue. It may be an inserted token: after an
    // exponent it is the closing parenthesis.
    previous_ = out.back();
    for (ResolvedToken& token : out) pending_.push_back(std::move(token));
}

// A null next stands for the end of the text. Both parentheses get an empty range at the end of
// the name, so they cover no text.
void TokenResolver::appendArgumentlessInsertion(std::vector<ResolvedToken>& out, const ResolvedToken* next,
                                                const ResolvedToken* previous) const {
    if (!previous || !previous->isIdentifier()) return;
    if (next && next->hasOperatorRole(Operator::Role::openGroup)) return;
    // A function name without "(" becomes a call with no arguments.
    const CharacterRange at = CharacterRange::empty(previous->range().upper);
    out.push_back(ResolvedToken::operatorToken(insertedOpenParenthesis_, "(", at));
    out.push_back(ResolvedToken::operatorToken(insertedCloseParenthesis_, ")", at));
}

void TokenResolver::appendImplicitMultiplication(std::vector<ResolvedToken>& out, const ResolvedToken& next,
                                                 const ResolvedToken* previous) const {
    // previous may point into out, so it is examined before the push_back below, which can move
    // the elements.
    if (!previous || !previous->isValueEnd() || !next.isValueStart()) return;
    const OperatorSet& set = *configuration().operatorSet;
    const OperatorPtr& op = configuration().useHighPrecedenceImplicitMultiplication ? set.implicitMultiplyOperator()
                                                                                    : set.multiplyOperator();
    // The empty range sits where the next token starts: for "2x" the "*" is at 1..1.
    out.push_back(ResolvedToken::operatorToken(op, "*", CharacterRange::empty(next.range().lower)));
}

// On success the text of raw is usually moved into the token, so callers should not read
// raw.string afterwards. The errors need only raw.range.
Either<std::vector<ResolvedToken>> TokenResolver::reading(RawToken& raw, const ResolvedToken* previous) const {
    std::vector<ResolvedToken> tokens;
    switch (raw.tokenClass) {
    case RawTokenClass::hexNumber:
    case RawTokenClass::octalNumber: {
        const bool hex = raw.tokenClass == RawTokenClass::hexNumber;
        const auto value = unsignedValue(raw.string, hex ? 16 : 8);
        if (!value) {
            return MathParserError(
                hex ? MathParserError::Kind::cannotParseHexNumber : MathParserError::Kind::cannotParseOctalNumber,
                raw.range);
        }
        // A double holds integers exactly up to 2^53; larger values are rounded, so 2^53 + 1
        // becomes 2^53.
        tokens.push_back(ResolvedToken::number(static_cast<double>(*value), std::move(raw.string), raw.range));
        return tokens;
    }
    case RawTokenClass::decimalNumber: {
        const double value = decimalNumeralValue(raw.string);
        tokens.push_back(ResolvedToken::number(value, std::move(raw.string), raw.range));
        return tokens;
    }
    case RawTokenClass::fractionNumber: {
        const auto value = fractionGlyphValue(raw.string);
        if (!value) return MathParserError(MathParserError::Kind::cannotParseFractionalNumber, raw.range);
        if (previous && previous->isNumber()) {
            // "3½" is 3 + ½.
            tokens.push_back(ResolvedToken::operatorToken(configuration().operatorSet->addFractionOperator(), "+",
                                                          CharacterRange::empty(raw.range.lower)));
        }
        tokens.push_back(ResolvedToken::number(*value, std::move(raw.string), raw.range));
        return tokens;
    }
    case RawTokenClass::localizedNumber:
        // The first format that reads the text wins; with no format in the list the result is the
        // error below.
        for (const LocalizedNumberFormat& formatter : numberFormatters_) {
            if (const auto value = formatter.read(raw.string)) {
                tokens.push_back(ResolvedToken::number(*value, std::move(raw.string), raw.range));
                return tokens;
            }
        }
        return MathParserError(MathParserError::Kind::cannotParseLocalizedNumber, raw.range);
    case RawTokenClass::exponent:
        return expandExponent(raw);
    case RawTokenClass::variable:
        tokens.push_back(ResolvedToken::variable(std::move(raw.string), raw.range));
        return tokens;
    case RawTokenClass::identifier:
        tokens.push_back(ResolvedToken::identifier(std::move(raw.string), raw.range));
        return tokens;
    case RawTokenClass::operatorText: {
        // The operator is looked up by raw.string, so this has to come before the text is moved
        // into the token.
        Either<OperatorPtr> op = chooseOperator(raw, previous);
        if (!op) return op.error();
        tokens.push_back(ResolvedToken::operatorToken(std::move(op).value(), std::move(raw.string), raw.range));
        return tokens;
    }
    }
    programDefect("Unknown raw token: " + std::string(rawTokenClassName(raw.tokenClass)) + " " + raw.string);
}

// Rewrites an exponent as "**", "(", the inner tokens and ")". For a one-character exponent 2 at
// 1..2 the ranges are 1..1, 1..1, 1..2 and 2..2. The parentheses keep an exponent of several
// tokens together as one operand.
Either<std::vector<ResolvedToken>> TokenResolver::expandExponent(const RawToken& raw) const {
    const std::int64_t lo = raw.range.lower;
    std::vector<ResolvedToken> tokens;
    tokens.push_back(
        ResolvedToken::operatorToken(configuration().operatorSet->powerOperator(), "**", CharacterRange::empty(lo)));
    tokens.push_back(ResolvedToken::operatorToken(insertedOpenParenthesis_, "(", CharacterRange::empty(lo)));
    // A separate resolver with the same configuration starts without a previous token, so an
    // operator at the start of the exponent is chosen as at the start of a text.
    Either<std::vector<ResolvedToken>> inner = TokenResolver(raw.string, configuration()).resolve();
    if (!inner) return inner.error();
    // The inner ranges count positions in the translated text; lay them out again over the superscripts.
    std::int64_t position = lo;
    // Only the lengths of the inner ranges count. From lo = 4, tokens of lengths 1, 0 and 1 get
    // 4..5, 5..5 and 5..6, so inserted tokens take no room.
    for (ResolvedToken& token : inner.value()) {
        const std::int64_t length = token.range().length();
        token.setRange({position, position + length});
        position += length;
        tokens.push_back(std::move(token));
    }
    tokens.push_back(
        ResolvedToken::operatorToken(insertedCloseParenthesis_, ")", CharacterRange::empty(raw.range.upper)));
    return tokens;
}

// Chooses among operators written alike by what stands before them. With "-" as both a
// right-associative unary and a binary operator, it is unary at the start or after a binary
// operator, and binary after a number.
Either<OperatorPtr> TokenResolver::chooseOperator(const RawToken& raw, const ResolvedToken* previous) const {
    const std::vector<OperatorPtr> candidates = configuration().operatorSet->operatorForToken(raw.string);
    if (candidates.empty()) return MathParserError(MathParserError::Kind::unknownOperator, raw.range);
    // A single candidate is taken whatever precedes it; its position is not checked here.
    if (candidates.size() == 1) return candidates.front();
    OperatorPtr chosen;
    if (!previous) {
        chosen = firstOf(candidates, Arity::unary, Associativity::right);
    } else if (previous->isOperator()) {
        const Operator& p = *previous->resolvedOperator();
        // The previous operator still waits for an operand on its right, so only an operator that
        // comes before its operand fits.
        if (p.isBinary() || p.associativity() == Associativity::right) {
            chosen = firstOf(candidates, Arity::unary, Associativity::right);
        } else {
            // A left-associative unary operator has completed its operand, so what follows either
            // applies to that result or joins it to another operand.
            chosen = firstOf(candidates, Arity::unary, Associativity::left);
            if (!chosen) chosen = firstOf(candidates, Arity::binary, std::nullopt);
        }
    } else {
        chosen = firstOf(candidates, Arity::unary, Associativity::left);
        if (!chosen) chosen = firstOf(candidates, Arity::binary, std::nullopt);
        // Last resort after an operand: the operator may begin a new value, and readNextRawToken()
        // can then put a multiplication before it.
        if (!chosen) chosen = firstOf(candidates, Arity::unary, Associativity::right);
    }
    if (!chosen) return MathParserError(MathParserError::Kind::ambiguousOperator, raw.range);
    return chosen;
}

}  // namespace zentaro::engine
