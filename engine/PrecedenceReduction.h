// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Cancellation.h"
#include "engine/Either.h"
#include "engine/MathParserError.h"
#include "engine/Operator.h"
#include "engine/ProgramDefect.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace zentaro::engine {

// Reduces the members of a group to one operand by repeatedly applying the tightest operator (the leftmost of
// its level, or the rightmost when that operator is right-associative). The members are a linked list of
// items, each still a token or already an operand, with the operator tokens also threaded through one list
// per precedence level, so that each step costs constant time instead of a scan of the whole group.
//
// What an operand is comes from the policy: an expression node for the parser, a value for the one-shot
// evaluation of a text. The policy provides
//   using Member, using Operand;
//   Member memberAt(std::size_t index);             the group's members, in text order
//   const Operator* operatorOf(Member);             the operator of an operator token, else null
//   CharacterRange tokenRange(Member);
//   Either<Operand> build(Member);                  a member that is no operator, asked for when it is used
//   Either<Operand> apply(const Operator&, Operand* operands, std::size_t count, CharacterRange range);
//   CharacterRange rangeOf(const Operand&);
template <typename Policy>
class PrecedenceReduction {
public:
    using Member = typename Policy::Member;
    using Operand = typename Policy::Operand;

private:
    static constexpr int none = -1;

public:
    // Laid out largest first: a long group holds millions of these.
    struct Item {
        Operand operand{};
        const Operator* op = nullptr;  // operator tokens not yet applied
        Member member{};
        int prev = none;
        int next = none;
        int bucket = none;
        int bucketPrev = none;
        int bucketNext = none;
        bool reduced = false;  // set once the item stands for an operand
    };
    struct Bucket {
        int precedence;
        int head;
        int tail;
    };

    // The working memory of a reduction, which a caller reducing many groups one after another can reuse.
    struct Scratch {
        std::vector<Item> items;
        std::vector<Bucket> buckets;
        std::vector<int> precedences;
    };

    PrecedenceReduction(Policy& policy, std::size_t memberCount)
        : PrecedenceReduction(policy, memberCount, ownScratch_) {}

    PrecedenceReduction(Policy& policy, std::size_t memberCount, Scratch& scratch)
        : policy_(policy), items_(scratch.items), buckets_(scratch.buckets) {
        items_.clear();
        buckets_.clear();
        // The distinct levels, tightest first; a group holds few of them, however long it is.
        std::vector<int>& precedences = scratch.precedences;
        precedences.clear();
        items_.reserve(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) {
            Item& item = items_.emplace_back();
            item.member = policy_.memberAt(i);
            item.prev = static_cast<int>(i) - 1;
            item.next = i + 1 < memberCount ? static_cast<int>(i) + 1 : none;
            const Operator* op = policy_.operatorOf(item.member);
            if (!op) continue;
            if (!op->precedence()) programDefect("Operator with unknown precedence");
            item.op = op;
            if (std::find(precedences.begin(), precedences.end(), *op->precedence()) == precedences.end()) {
                precedences.push_back(*op->precedence());
            }
        }
        std::sort(precedences.begin(), precedences.end(), std::greater<>());
        for (const int precedence : precedences) buckets_.push_back(Bucket{precedence, none, none});
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].op) appendToBucket(static_cast<int>(i));
        }
        head_ = items_.empty() ? none : 0;
        liveCount_ = items_.size();
    }

    Either<Operand> run() {
        for (;;) {
            checkCancellation();
            if (head_ == none) programDefect("Implementation flaw");
            if (liveCount_ == 1 && items_[head_].reduced) return items_[head_].operand;
            while (currentBucket_ < buckets_.size() && buckets_[currentBucket_].head == none) ++currentBucket_;
            if (currentBucket_ == buckets_.size()) {
                return MathParserError(MathParserError::Kind::invalidFormat, rangeOf(head_));
            }
            const Bucket& bucket = buckets_[currentBucket_];
            const bool rightAssociative = items_[bucket.head].op->associativity() == Operator::Associativity::right;
            const int position = rightAssociative ? bucket.tail : bucket.head;
            const Operator& op = *items_[position].op;
            std::optional<MathParserError> failure;
            if (op.isBinary()) {
                failure = reduceBinary(position);
            } else {
                failure = reduceUnaryChain(position, op.isPrefix() ? Side::prefix : Side::postfix);
            }
            if (failure) return *failure;
        }
    }

private:
    bool isPrefixToken(int i) const { return i != none && items_[i].op && items_[i].op->isPrefix(); }
    bool isPostfixToken(int i) const { return i != none && items_[i].op && items_[i].op->isPostfix(); }

    CharacterRange rangeOf(int i) const {
        const Item& item = items_[i];
        return item.reduced ? policy_.rangeOf(item.operand) : policy_.tokenRange(item.member);
    }

    void appendToBucket(int i) {
        const int precedence = *items_[i].op->precedence();
        int b = 0;
        while (buckets_[b].precedence != precedence) ++b;
        Bucket& bucket = buckets_[b];
        Item& item = items_[i];
        item.bucket = b;
        item.bucketPrev = bucket.tail;
        item.bucketNext = none;
        if (bucket.tail != none) {
            items_[bucket.tail].bucketNext = i;
        } else {
            bucket.head = i;
        }
        bucket.tail = i;
    }

    // The operator at i has been applied or used up: it leaves its precedence level.
    void retireOperator(int i) {
        Item& item = items_[i];
        if (!item.op) return;
        Bucket& bucket = buckets_[item.bucket];
        if (item.bucketPrev != none) {
            items_[item.bucketPrev].bucketNext = item.bucketNext;
        } else {
            bucket.head = item.bucketNext;
        }
        if (item.bucketNext != none) {
            items_[item.bucketNext].bucketPrev = item.bucketPrev;
        } else {
            bucket.tail = item.bucketPrev;
        }
        item.op = nullptr;
    }

    void unlink(int i) {
        Item& item = items_[i];
        retireOperator(i);
        if (item.prev != none) {
            items_[item.prev].next = item.next;
        } else {
            head_ = item.next;
        }
        if (item.next != none) items_[item.next].prev = item.prev;
        item.operand = Operand{};
        --liveCount_;
    }

    void becomeOperand(int i, Operand operand) {
        retireOperator(i);
        items_[i].operand = std::move(operand);
        items_[i].reduced = true;
    }

    // An item used as an operand: its operand, or the reason it cannot be one.
    Either<Operand> operandAt(int i) {
        const Item& item = items_[i];
        if (item.reduced) return item.operand;
        if (item.op) {
            // An operator standing alone lacks its own operand.
            const CharacterRange range = policy_.tokenRange(item.member);
            if (item.op->isPrefix()) return MathParserError::missingRightOperand(*item.op, range);
            return MathParserError::missingLeftOperand(*item.op, range);
        }
        return policy_.build(item.member);
    }

    // Which side of its operand a unary operator stands on.
    enum class Side : bool { prefix, postfix };

    // <prefix> = op <prefix> | op <operand>;  <postfix> = <operand> op | <postfix> op.
    // The chain through i is applied from the operator next to the operand outwards, up to i.
    std::optional<MathParserError> reduceUnaryChain(int i, Side side) {
        const bool prefix = side == Side::prefix;
        const auto towardOperand = [&](int k) { return prefix ? items_[k].next : items_[k].prev; };
        const auto awayFromOperand = [&](int k) { return prefix ? items_[k].prev : items_[k].next; };
        const auto onSameSide = [&](int k) { return prefix ? isPrefixToken(k) : isPostfixToken(k); };
        int j = i;
        while (onSameSide(towardOperand(j))) j = towardOperand(j);
        const int operandIndex = towardOperand(j);
        if (operandIndex == none) {
            return prefix ? MathParserError::missingRightOperand(*items_[j].op, rangeOf(j))
                          : MathParserError::missingLeftOperand(*items_[j].op, rangeOf(j));
        }
        Either<Operand> operand = operandAt(operandIndex);
        if (!operand) return operand.error();
        Operand result = std::move(operand).value();
        unlink(operandIndex);
        for (int k = j;;) {
            const Operator& op = *items_[k].op;
            // Unary plus leaves no node: the operand stands for itself.
            if (op.role() != Operator::Role::unaryPlus) {
                const CharacterRange range = prefix ? CharacterRange{rangeOf(k).lower, policy_.rangeOf(result).upper}
                                                    : CharacterRange{policy_.rangeOf(result).lower, rangeOf(k).upper};
                Either<Operand> applied = policy_.apply(op, &result, 1, range);
                if (!applied) return applied.error();
                result = std::move(applied).value();
            }
            if (k == i) break;
            const int outer = awayFromOperand(k);
            unlink(k);
            k = outer;
        }
        becomeOperand(i, std::move(result));
        return std::nullopt;
    }

    // <binary> = <left> op <right>; a prefix chain on the right and a postfix chain on the left are applied
    // first, whatever their precedence.
    std::optional<MathParserError> reduceBinary(int i) {
        const Operator& op = *items_[i].op;
        if (items_[i].prev == none) return MathParserError::missingLeftOperand(op, rangeOf(i));
        if (items_[i].next == none) return MathParserError::missingRightOperand(op, rangeOf(i));

        const int rightIndex = items_[i].next;
        if (isPrefixToken(rightIndex)) {
            if (auto failure = reduceUnaryChain(rightIndex, Side::prefix)) return failure;
            if (!items_[rightIndex].reduced) programDefect("Never resolved right operand");
        }
        Either<Operand> right = operandAt(rightIndex);
        if (!right) return right.error();

        const int leftIndex = items_[i].prev;
        if (isPostfixToken(leftIndex)) {
            if (auto failure = reduceUnaryChain(leftIndex, Side::postfix)) return failure;
            if (!items_[leftIndex].reduced) programDefect("Never resolved left operand");
        }
        Either<Operand> left = operandAt(leftIndex);
        if (!left) return left.error();

        const CharacterRange range{policy_.rangeOf(left.value()).lower, policy_.rangeOf(right.value()).upper};
        Operand operands[2] = {std::move(left).value(), std::move(right).value()};
        Either<Operand> applied = policy_.apply(op, operands, 2, range);
        if (!applied) return applied.error();
        unlink(leftIndex);
        unlink(rightIndex);
        becomeOperand(i, std::move(applied).value());
        return std::nullopt;
    }

    Scratch ownScratch_;
    Policy& policy_;
    std::vector<Item>& items_;
    std::vector<Bucket>& buckets_;
    std::size_t currentBucket_ = 0;
    int head_ = none;
    std::size_t liveCount_ = 0;
};

}  // namespace zentaro::engine
