// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Cancellation.h"
#include "engine/CharacterRange.h"
#include "engine/Either.h"
#include "engine/MathParserError.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zentaro::engine {

// The grammar of groups and calls, written once: reads tokens into the members of nested frames (the whole
// text, parenthesised groups, calls and their arguments) and hands each frame to the policy as it closes. The
// parser's policy builds a node of the grouped tree there; the one-shot evaluation's computes the value.
//
// The policy provides
//   using Token, using Result, using CallName (what a call frame keeps of its name; may be empty),
//   using Range (CharacterRange, or an empty type with lower and upper 0 where no error is reported),
//   using Failure (MathParserError, or an empty type made from a kind and a range where none is reported)
//   const Token* peek();                  the next token, left in place; null at the end or once reading failed
//   Token take();                         the next token, which peek() has shown
//   Range skip();                         takes the next token, which peek() has shown, and gives its range
//   bool streamFailed(); Failure streamFailure();
//   Failure groupingFailure(Failure);     what a grouping error becomes when reported
//   TokenClass classOf(const Token&); bool isOpen/isClose/isComma(const Token&); Range rangeOf(const Token&)
//   std::uint32_t memberCount();          of all open frames together
//   Range memberRange(std::uint32_t start);             of the members from start to the last
//   std::optional<Failure> pushLeaf(Token), pushOperator(Token, start of the top frame's members)
//   CallName callName(Token name)
//   std::optional<Failure> closeParentheses(start, range), closeArgument(start, range),
//                          closeCall(start, CallName, Range closing)
//   Either<Result, Failure> closeRoot(start, range)
// where each close replaces the members from `start` by the one member they make.
enum class TokenClass : std::uint8_t { leaf, name, operatorToken };

template <typename Policy>
class Grouping {
public:
    using Token = typename Policy::Token;
    using Result = typename Policy::Result;
    using Range = typename Policy::Range;

    // One level of nesting being read. Kept small, as a text of parentheses opens one per character.
    struct Frame {
        enum class Type : std::uint8_t { root, parentheses, call, argument };
        Type type;
        std::uint32_t membersStart;  // where this frame's members begin among the policy's members
        // "(" of parentheses and calls; where an argument starts (its lower end)
        [[no_unique_address]] Range opening;
        [[no_unique_address]] typename Policy::CallName name{};
    };

    // `frames` is working memory that a caller reading many texts can keep.
    Grouping(Policy& policy, std::vector<Frame>& frames) : policy_(policy), frames_(frames) {}

    Either<Result, typename Policy::Failure> run() {
        frames_.assign(1, Frame{Frame::Type::root, 0, {}});
        for (;;) {
            checkCancellation();
            const Token* next = policy_.peek();
            if (!next && policy_.streamFailed()) return policy_.streamFailure();
            if (!next && frames_.back().type == Frame::Type::root) return closeRoot();
            if (std::optional<Error> failure = step(next)) return policy_.groupingFailure(std::move(*failure));
        }
    }

private:
    using Error = typename Policy::Failure;
    using ErrorKind = MathParserError::Kind;

    // What the top frame makes of the next token, or of the end of the text. No step calls another, so every
    // step is one loop of run() with the policy's state in registers, and the nesting of the text never
    // deepens the stack.
    [[gnu::always_inline]] std::optional<Error> step(const Token* next) {
        switch (frames_.back().type) {
        case Frame::Type::root:
            return read();
        case Frame::Type::parentheses:
            return inParentheses(next);
        case Frame::Type::call:
            return inCall(next);
        case Frame::Type::argument:
            return inArgument(next);
        }
        return std::nullopt;
    }

    bool isEmpty(const Frame& frame) const { return policy_.memberCount() == frame.membersStart; }
    // Where the frame's content ends: after its last member, or after its opening when it has none.
    std::int64_t contentEnd(const Frame& frame) const {
        return isEmpty(frame) ? frame.opening.upper : policy_.memberRange(frame.membersStart).upper;
    }

    // <text> = <member> {<member>}
    Either<Result, Error> closeRoot() {
        const Frame& frame = frames_.back();
        if (isEmpty(frame)) return policy_.groupingFailure(Error(ErrorKind::emptyGroup, CharacterRange::empty(0)));
        const Range members = policy_.memberRange(frame.membersStart);
        return policy_.closeRoot(frame.membersStart, {members.lower, members.upper});
    }

    // <parentheses> = "(" <member> {<member>} ")"
    [[gnu::always_inline]] std::optional<Error> inParentheses(const Token* next) {
        const Frame& frame = frames_.back();
        if (!next) return Error(ErrorKind::missingCloseParenthesis, {frame.opening.lower, contentEnd(frame)});
        if (!policy_.isClose(*next)) return read();
        const CharacterRange range{frame.opening.lower, policy_.skip().upper};
        if (isEmpty(frame)) return Error(ErrorKind::emptyGroup, range);
        std::optional<Error> failure = policy_.closeParentheses(frame.membersStart, range);
        frames_.pop_back();
        return failure;
    }

    // <call> = name "(" [<argument> {"," <argument>}] ")"
    [[gnu::always_inline]] std::optional<Error> inCall(const Token* next) {
        Frame& frame = frames_.back();
        if (!next) return Error(ErrorKind::missingCloseParenthesis, CharacterRange::empty(contentEnd(frame)));
        if (!policy_.isClose(*next)) {
            // The new argument reads the same token in the next step.
            const std::int64_t start = policy_.rangeOf(*next).lower;
            frames_.push_back(Frame{Frame::Type::argument, policy_.memberCount(), Range::empty(start)});
            return std::nullopt;
        }
        const Range closing = policy_.skip();
        std::optional<Error> failure = policy_.closeCall(frame.membersStart, frame.name, closing);
        frames_.pop_back();
        return failure;
    }

    // <argument> = <member> {<member>}, ended by "," or ")"
    [[gnu::always_inline]] std::optional<Error> inArgument(const Token* next) {
        if (next && !policy_.isClose(*next) && !policy_.isComma(*next)) return read();
        const Frame& frame = frames_.back();
        if (next && policy_.isComma(*next)) policy_.skip();
        if (isEmpty(frame)) return Error(ErrorKind::emptyFunctionArgument, CharacterRange::empty(frame.opening.lower));
        const Range members = policy_.memberRange(frame.membersStart);
        std::optional<Error> failure = policy_.closeArgument(frame.membersStart, {members.lower, members.upper});
        // A ")" after the last argument, still unread, closes the call in the next step.
        frames_.pop_back();
        return failure;
    }

    // <member> = leaf | operator | <parentheses> | <call>: one token into the top frame.
    [[gnu::always_inline]] std::optional<Error> read() {
        Token token = policy_.take();
        switch (policy_.classOf(token)) {
        case TokenClass::leaf:
            return policy_.pushLeaf(std::move(token));
        case TokenClass::name: {
            const Token* opening = policy_.peek();
            if (!opening || !policy_.isOpen(*opening)) {
                return Error(ErrorKind::missingOpenParenthesis, CharacterRange::empty(policy_.rangeOf(token).upper));
            }
            const Range openingRange = policy_.skip();
            frames_.push_back(
                Frame{Frame::Type::call, policy_.memberCount(), openingRange, policy_.callName(std::move(token))});
            return std::nullopt;
        }
        case TokenClass::operatorToken:
            if (policy_.isOpen(token)) {
                frames_.push_back(Frame{Frame::Type::parentheses, policy_.memberCount(), policy_.rangeOf(token)});
                return std::nullopt;
            }
            if (policy_.isClose(token)) {
                const Range range = policy_.rangeOf(token);
                return Error(ErrorKind::missingOpenParenthesis, {range.lower, range.upper});
            }
            return policy_.pushOperator(std::move(token), frames_.back().membersStart);
        }
        return std::nullopt;
    }

    Policy& policy_;
    std::vector<Frame>& frames_;
};

}  // namespace zentaro::engine
