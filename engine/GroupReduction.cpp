#include "engine/GroupReduction.h"

#include "engine/ProgramDefect.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zentaro::engine {
namespace {

using Error = MathParserError;
constexpr int none = -1;

// The members of a group as a linked list of items, each still a token or already an expression, with the
// operator tokens also threaded through one list per precedence level. Repeatedly applying the tightest
// operator then costs constant time per step instead of a scan of the whole group.
class Reduction {
public:
    Reduction(const GroupedTokenTree& tree, std::span<const std::uint32_t> members, const OperandBuilder& build)
        : tree_(tree), build_(build), items_(members.size()) {
        std::vector<int> precedences;
        for (std::size_t i = 0; i < members.size(); ++i) {
            Item& item = items_[i];
            item.node = members[i];
            item.prev = static_cast<int>(i) - 1;
            item.next = i + 1 < members.size() ? static_cast<int>(i) + 1 : none;
            const GroupedToken& token = tree_.node(item.node);
            if (token.kind != GroupedToken::Kind::operatorToken) continue;
            if (!token.op->precedence()) programDefect("Operator with unknown precedence");
            item.op = token.op.get();
            precedences.push_back(*token.op->precedence());
        }
        std::sort(precedences.begin(), precedences.end(), std::greater<>());
        precedences.erase(std::unique(precedences.begin(), precedences.end()), precedences.end());
        for (const int precedence : precedences) buckets_.push_back(Bucket{precedence, none, none});
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].op) appendToBucket(static_cast<int>(i));
        }
        head_ = items_.empty() ? none : 0;
        liveCount_ = items_.size();
    }

    Either<ExpressionPtr> run() {
        for (;;) {
            if (head_ == none) programDefect("Implementation flaw");
            if (liveCount_ == 1 && items_[head_].expression) return items_[head_].expression;
            while (currentBucket_ < buckets_.size() && buckets_[currentBucket_].head == none) ++currentBucket_;
            if (currentBucket_ == buckets_.size()) return Error(Error::Kind::invalidFormat, rangeOf(head_));
            const Bucket& bucket = buckets_[currentBucket_];
            const bool rightAssociative = items_[bucket.head].op->associativity() == Operator::Associativity::right;
            const int position = rightAssociative ? bucket.tail : bucket.head;
            const Operator& op = *items_[position].op;
            std::optional<Error> failure;
            if (op.isBinary()) {
                failure = reduceBinary(position);
            } else if (op.isPrefix()) {
                failure = reducePrefix(position);
            } else {
                failure = reducePostfix(position);
            }
            if (failure) return *failure;
        }
    }

private:
    struct Item {
        std::uint32_t node = 0;
        ExpressionPtr expression;    // set once the item has been reduced
        const Operator* op = nullptr;  // operator tokens not yet applied
        int prev = none;
        int next = none;
        int bucket = none;
        int bucketPrev = none;
        int bucketNext = none;
    };
    struct Bucket {
        int precedence;
        int head;
        int tail;
    };

    bool isPrefixToken(int i) const { return i != none && items_[i].op && items_[i].op->isPrefix(); }
    bool isPostfixToken(int i) const { return i != none && items_[i].op && items_[i].op->isPostfix(); }

    CharacterRange rangeOf(int i) const {
        const Item& item = items_[i];
        return item.expression ? item.expression->range() : tree_.node(item.node).range;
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
        item.expression.reset();
        --liveCount_;
    }

    void becomeExpression(int i, ExpressionPtr expression) {
        retireOperator(i);
        items_[i].expression = std::move(expression);
    }

    // An item used as an operand: its expression, or the reason it cannot be one.
    Either<ExpressionPtr> operandAt(int i) const {
        const Item& item = items_[i];
        if (item.expression) return item.expression;
        if (item.op) {
            // An operator standing alone lacks its own operand.
            const CharacterRange range = tree_.node(item.node).range;
            if (item.op->isPrefix()) return Error::missingRightOperand(*item.op, range);
            return Error::missingLeftOperand(*item.op, range);
        }
        return build_(item.node);
    }

    // <prefix> = op <prefix> | op <operand>: applied from the innermost (rightmost) outwards.
    std::optional<Error> reducePrefix(int i) {
        int j = i;
        while (isPrefixToken(items_[j].next)) j = items_[j].next;
        const int operandIndex = items_[j].next;
        if (operandIndex == none) return Error::missingRightOperand(*items_[j].op, rangeOf(j));
        Either<ExpressionPtr> operand = operandAt(operandIndex);
        if (!operand) return operand.error();
        ExpressionPtr result = std::move(operand).value();
        unlink(operandIndex);
        for (int k = j;;) {
            const Operator& op = *items_[k].op;
            // Unary plus leaves no node: the operand stands for itself.
            if (op.function() != "positive") {
                const CharacterRange range{rangeOf(k).lower, result->range().upper};
                std::vector<ExpressionPtr> arguments{std::move(result)};
                result = Expression::function(op.function(), std::move(arguments), range);
            }
            if (k == i) break;
            const int previous = items_[k].prev;
            unlink(k);
            k = previous;
        }
        becomeExpression(i, std::move(result));
        return std::nullopt;
    }

    // <postfix> = <operand> op | <postfix> op: applied from the innermost (leftmost) outwards.
    std::optional<Error> reducePostfix(int i) {
        int j = i;
        while (isPostfixToken(items_[j].prev)) j = items_[j].prev;
        const int operandIndex = items_[j].prev;
        if (operandIndex == none) return Error::missingLeftOperand(*items_[j].op, rangeOf(j));
        Either<ExpressionPtr> operand = operandAt(operandIndex);
        if (!operand) return operand.error();
        ExpressionPtr result = std::move(operand).value();
        unlink(operandIndex);
        for (int k = j;;) {
            const Operator& op = *items_[k].op;
            const CharacterRange range{result->range().lower, rangeOf(k).upper};
            std::vector<ExpressionPtr> arguments{std::move(result)};
            result = Expression::function(op.function(), std::move(arguments), range);
            if (k == i) break;
            const int following = items_[k].next;
            unlink(k);
            k = following;
        }
        becomeExpression(i, std::move(result));
        return std::nullopt;
    }

    // <binary> = <left> op <right>; a prefix chain on the right and a postfix chain on the left are applied
    // first, whatever their precedence.
    std::optional<Error> reduceBinary(int i) {
        const Operator& op = *items_[i].op;
        if (items_[i].prev == none) return Error::missingLeftOperand(op, rangeOf(i));
        if (items_[i].next == none) return Error::missingRightOperand(op, rangeOf(i));

        const int rightIndex = items_[i].next;
        if (isPrefixToken(rightIndex)) {
            if (auto failure = reducePrefix(rightIndex)) return failure;
            if (!items_[rightIndex].expression) programDefect("Never resolved right operand");
        }
        Either<ExpressionPtr> right = operandAt(rightIndex);
        if (!right) return right.error();

        const int leftIndex = items_[i].prev;
        if (isPostfixToken(leftIndex)) {
            if (auto failure = reducePostfix(leftIndex)) return failure;
            if (!items_[leftIndex].expression) programDefect("Never resolved left operand");
        }
        Either<ExpressionPtr> left = operandAt(leftIndex);
        if (!left) return left.error();

        const CharacterRange range{left.value()->range().lower, right.value()->range().upper};
        std::vector<ExpressionPtr> arguments{std::move(left).value(), std::move(right).value()};
        ExpressionPtr node = Expression::function(op.function(), std::move(arguments), range);
        unlink(leftIndex);
        unlink(rightIndex);
        becomeExpression(i, std::move(node));
        return std::nullopt;
    }

    const GroupedTokenTree& tree_;
    const OperandBuilder& build_;
    std::vector<Item> items_;
    std::vector<Bucket> buckets_;
    std::size_t currentBucket_ = 0;
    int head_ = none;
    std::size_t liveCount_ = 0;
};

}  // namespace

Either<ExpressionPtr> reduceGroup(const GroupedTokenTree& tree, std::span<const std::uint32_t> members,
                                  const OperandBuilder& buildOperand) {
    return Reduction(tree, members, buildOperand).run();
}

}  // namespace zentaro::engine
