#include "engine/TokenGrouper.h"

#include "engine/Cancellation.h"
#include "engine/ProgramDefect.h"

#include <cstdint>
#include <optional>

namespace zentaro::engine {
namespace {

using Error = MathParserError;
using ErrorKind = MathParserError::Kind;

// The resolver's tokens taken one at a time with one token of look-ahead, so that no stage holds the whole
// text's tokens. A failure of the resolver ends the stream and is kept.
class TokenStream {
public:
    explicit TokenStream(TokenResolver& resolver) : resolver_(resolver) {}

    std::optional<ResolvedToken> next() {
        if (!peek()) return std::nullopt;
        std::optional<ResolvedToken> token = std::move(peeked_);
        peeked_.reset();
        return token;
    }
    const ResolvedToken* peek() {
        if (!peeked_ && !ended_) {
            Either<std::optional<ResolvedToken>> token = resolver_.next();
            if (!token) {
                failure_ = token.error();
                ended_ = true;
            } else if (!token.value()) {
                ended_ = true;
            } else {
                peeked_ = std::move(token).value();
            }
        }
        return peeked_ ? &*peeked_ : nullptr;
    }
    const std::optional<MathParserError>& failure() const { return failure_; }
    // The error to report for a grouping error: one that reading the rest of the text meets comes first.
    Error preferringEarlierStages(Error grouping) {
        if (failure_) return *failure_;
        if (std::optional<MathParserError> earlier = resolver_.errorInRest()) return *earlier;
        return grouping;
    }

private:
    TokenResolver& resolver_;
    std::optional<ResolvedToken> peeked_;
    bool ended_ = false;
    std::optional<MathParserError> failure_;
};

bool isOpen(const ResolvedToken* token) { return token && token->hasOperatorRole(Operator::Role::openGroup); }
bool isClose(const ResolvedToken* token) { return token && token->hasOperatorRole(Operator::Role::closeGroup); }
bool isComma(const ResolvedToken* token) { return token && token->hasOperatorRole(Operator::Role::argumentSeparator); }

// One level of nesting being read: the whole text, a parenthesised group, a call, or one argument of a call.
// Kept small, as a text of parentheses opens one per character; a call's name waits on a stack of its own.
struct Frame {
    enum class Type : std::uint8_t { root, parentheses, call, argument };
    Type type;
    std::size_t membersStart;  // where this frame's members begin on the member stack
    CharacterRange opening;    // "(" of parentheses and calls; where an argument starts (its lower end)
};

struct CallName {
    std::string name;
    CharacterRange range;
};

}  // namespace

TokenGrouper::TokenGrouper(std::string_view string)
    : TokenGrouper(TokenResolver(string, Configuration::defaultConfiguration())) {}

Either<GroupedTokenTree> TokenGrouper::group() {
    TokenStream iterator(resolver_);
    const auto failed = [&](ErrorKind kind, CharacterRange range) {
        return iterator.preferringEarlierStages(Error(kind, range));
    };
    GroupedTokenTree tree;
    tree.operators_ = resolver_.configuration().operatorSet;
    // Members of the open frames; each keeps the range it had before groups of one member were replaced,
    // since the range of the group around it is measured on those.
    struct Member {
        std::uint32_t node;
        CharacterRange range;
    };
    std::vector<Member> memberStack;
    std::vector<Frame> frames{Frame{Frame::Type::root, 0, {}}};
    std::vector<CallName> callNames;

    auto addName = [&](std::string name) {
        tree.names_.push_back(std::move(name));
        return static_cast<std::uint32_t>(tree.names_.size() - 1);
    };
    auto addNode = [&](GroupedToken node) {
        tree.nodes_.push_back(std::move(node));
        return static_cast<std::uint32_t>(tree.nodes_.size() - 1);
    };
    auto membersOf = [&](const Frame& frame) {
        return std::span<const Member>(memberStack).subspan(frame.membersStart);
    };
    auto pushLeaf = [&](GroupedToken leaf) {
        const CharacterRange range = leaf.range;
        memberStack.push_back(Member{addNode(std::move(leaf)), range});
    };
    // Closes the top frame with a composite node over its members; a group of one member is that member.
    auto closeFrame = [&](GroupedToken::Kind kind, std::string name, CharacterRange range) {
        const Frame& frame = frames.back();
        const auto members = membersOf(frame);
        std::uint32_t result;
        if (kind == GroupedToken::Kind::group && members.size() == 1) {
            result = members.front().node;
        } else {
            GroupedToken node;
            node.kind = kind;
            node.range = range;
            if (kind == GroupedToken::Kind::function) node.nameIndex = addName(std::move(name));
            node.compositeIndex = tree.compositeCount_++;
            node.firstChild = static_cast<std::uint32_t>(tree.children_.size());
            node.childCount = static_cast<std::uint32_t>(members.size());
            for (const Member& member : members) tree.children_.push_back(member.node);
            result = addNode(std::move(node));
        }
        memberStack.resize(frame.membersStart);
        frames.pop_back();
        memberStack.push_back(Member{result, range});
        return result;
    };
    auto memberRange = [&](const Frame& frame) {
        const auto members = membersOf(frame);
        return CharacterRange{members.front().range.lower, members.back().range.upper};
    };

    // Reads one token into the top frame: a leaf, or the opening of a group or call.
    auto groupNext = [&]() -> std::optional<Error> {
        std::optional<ResolvedToken> taken = iterator.next();
        if (!taken) programDefect("Implementation flaw");
        ResolvedToken& token = *taken;
        GroupedToken leaf;
        leaf.range = token.range();
        switch (token.kind()) {
        case ResolvedToken::Kind::number:
            leaf.kind = GroupedToken::Kind::number;
            leaf.number = token.numberValue();
            pushLeaf(std::move(leaf));
            return std::nullopt;
        case ResolvedToken::Kind::variable:
            leaf.kind = GroupedToken::Kind::variable;
            leaf.nameIndex = addName(token.string());
            pushLeaf(std::move(leaf));
            return std::nullopt;
        case ResolvedToken::Kind::identifier: {
            const std::optional<ResolvedToken> opening = isOpen(iterator.peek()) ? iterator.next() : std::nullopt;
            if (!opening) return Error(ErrorKind::missingOpenParenthesis, CharacterRange::empty(token.range().upper));
            frames.push_back(Frame{Frame::Type::call, memberStack.size(), opening->range()});
            callNames.push_back(CallName{token.string(), token.range()});
            return std::nullopt;
        }
        case ResolvedToken::Kind::operatorToken:
            if (token.hasOperatorRole(Operator::Role::openGroup)) {
                frames.push_back(Frame{Frame::Type::parentheses, memberStack.size(), token.range()});
                return std::nullopt;
            }
            if (token.hasOperatorRole(Operator::Role::closeGroup)) {
                return Error(ErrorKind::missingOpenParenthesis, token.range());
            }
            leaf.kind = GroupedToken::Kind::operatorToken;
            leaf.op = token.resolvedOperator().get();
            pushLeaf(std::move(leaf));
            return std::nullopt;
        }
        programDefect("Implementation flaw");
    };

    for (;;) {
        checkCancellation();
        Frame& frame = frames.back();
        const ResolvedToken* next = iterator.peek();
        if (iterator.failure()) return *iterator.failure();
        std::optional<Error> failure;
        switch (frame.type) {
        case Frame::Type::root:
            if (!next) {
                if (membersOf(frame).empty()) return failed(ErrorKind::emptyGroup, CharacterRange::empty(0));
                tree.rootIndex_ = closeFrame(GroupedToken::Kind::group, {}, memberRange(frame));
                return tree;
            }
            failure = groupNext();
            break;
        case Frame::Type::parentheses:
            if (!next) {
                const std::int64_t upper = membersOf(frame).empty() ? frame.opening.upper : memberRange(frame).upper;
                return failed(ErrorKind::missingCloseParenthesis, {frame.opening.lower, upper});
            }
            if (isClose(next)) {
                const CharacterRange range{frame.opening.lower, iterator.next()->range().upper};
                if (membersOf(frame).empty()) return failed(ErrorKind::emptyGroup, range);
                closeFrame(GroupedToken::Kind::group, {}, range);
                break;
            }
            failure = groupNext();
            break;
        case Frame::Type::call:
            if (next && !isClose(next)) {
                const std::int64_t start = next->range().lower;
                frames.push_back(Frame{Frame::Type::argument, memberStack.size(), CharacterRange::empty(start)});
                break;
            }
            if (!next) {
                const std::int64_t at = membersOf(frame).empty() ? frame.opening.upper : memberRange(frame).upper;
                return failed(ErrorKind::missingCloseParenthesis, CharacterRange::empty(at));
            }
            {
                const CharacterRange range{callNames.back().range.lower, iterator.next()->range().upper};
                std::string name = std::move(callNames.back().name);
                callNames.pop_back();
                closeFrame(GroupedToken::Kind::function, std::move(name), range);
            }
            break;
        case Frame::Type::argument:
            if (!next || isClose(next) || isComma(next)) {
                if (isComma(next)) iterator.next();
                if (membersOf(frame).empty()) {
                    return failed(ErrorKind::emptyFunctionArgument, CharacterRange::empty(frame.opening.lower));
                }
                closeFrame(GroupedToken::Kind::group, {}, memberRange(frame));
                break;
            }
            failure = groupNext();
            break;
        }
        if (failure) return iterator.preferringEarlierStages(*failure);
    }
}

}  // namespace zentaro::engine
