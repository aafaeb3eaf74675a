// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TokenGrouper.h"

#include "engine/Grouping.h"
#include "engine/ProgramDefect.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentaro::engine {
namespace {

using Error = MathParserError;
using ErrorKind = MathParserError::Kind;

// The resolver's tokens taken one at a time with one token of look-ahead, so that no stage holds the whole
// text's tokens. A failure of the resolver ends the stream and is kept.
class TokenStream {
public:
    // Holds the resolver by reference, so the resolver must outlive the stream.
    explicit TokenStream(TokenResolver& resolver) : resolver_(resolver) {}

    std::optional<ResolvedToken> next() {
        if (!peek()) return std::nullopt;
        std::optional<ResolvedToken> token = std::move(peeked_);
        // A moved-from optional still holds a value; without the reset, peek would hand out the
        // emptied token again.
        peeked_.reset();
        return token;
    }
    // The pointer is valid until the next call of next(). Null means either the end of the text or
    // a failure, and failure() tells which. Once ended_ is set the resolver is not asked again.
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

}  // namespace

// Builds the grouped tree: each closing frame becomes a composite node over its members.
class TokenGrouper::TreeGrouping {
public:
    using Token = ResolvedToken;
    using Result = GroupedTokenTree;
    using Range = CharacterRange;
    using Failure = MathParserError;
    struct CallName {};  // the names wait on a stack of their own, to keep the frames small

    explicit TreeGrouping(TokenResolver& resolver) : iterator_(resolver) {
        tree_.operators_ = resolver.configuration().operatorSet;
    }

    const Token* peek() { return iterator_.peek(); }
    // Requires a token to be left, as shown by a preceding peek(); taking at the end counts as a
    // defect of the program, not of the text.
    Token take() {
        std::optional<ResolvedToken> taken = iterator_.next();
        if (!taken) programDefect("Implementation flaw");
        return std::move(*taken);
    }
    CharacterRange skip() { return take().range(); }
    bool streamFailed() const { return iterator_.failure().has_value(); }
    // Dereferences the stored failure, so call it only when streamFailed() is true.
    Error streamFailure() const { return *iterator_.failure(); }
    Error groupingFailure(Error failure) { return iterator_.preferringEarlierStages(std::move(failure)); }

    static TokenClass classOf(const Token& token) {
        switch (token.kind()) {
        case ResolvedToken::Kind::number:
        case ResolvedToken::Kind::variable:
            return TokenClass::leaf;
        case ResolvedToken::Kind::identifier:
            return TokenClass::name;
        case ResolvedToken::Kind::operatorToken:
            return TokenClass::operatorToken;
        }
        programDefect("Implementation flaw");
    }
    static bool isOpen(const Token& token) { return token.hasOperatorRole(Operator::Role::openGroup); }
    static bool isClose(const Token& token) { return token.hasOperatorRole(Operator::Role::closeGroup); }
    static bool isComma(const Token& token) { return token.hasOperatorRole(Operator::Role::argumentSeparator); }
    static CharacterRange rangeOf(const Token& token) { return token.range(); }

    std::uint32_t memberCount() const { return static_cast<std::uint32_t>(members_.size()); }
    // Needs at least one member from `start` on. Members at 2 to 3 and 6 to 9 give 2 to 9.
    CharacterRange memberRange(std::uint32_t start) const {
        return CharacterRange{members_[start].range.lower, members_.back().range.upper};
    }

    std::optional<Error> pushLeaf(Token token) {
        GroupedToken leaf;
        leaf.range = token.range();
        if (token.kind() == ResolvedToken::Kind::number) {
            leaf.kind = GroupedToken::Kind::number;
            leaf.number = token.numberValue();
        } else {
            leaf.kind = GroupedToken::Kind::variable;
            // Nodes hold an index into the tree's name list rather than the string itself.
            leaf.nameIndex = addName(token.string());
        }
        push(std::move(leaf));
        return std::nullopt;
    }
    std::optional<Error> pushOperator(Token token, std::uint32_t) {
        GroupedToken leaf;
        leaf.range = token.range();
        leaf.kind = GroupedToken::Kind::operatorToken;
        // The node keeps a bare pointer and no share in the operator, which therefore has to live
        // as long as the node is used.
        leaf.op = token.resolvedOperator().get();
        push(std::move(leaf));
        return std::nullopt;
    }
    CallName callName(Token name) {
        // Calls close in the reverse order of opening, so the last entry belongs to the innermost
        // open call. In f(1, g(2)) the stack holds f, g, and the first closeCall takes g.
        callNames_.push_back(NamedCall{name.string(), name.range()});
        return {};
    }

    std::optional<Error> closeParentheses(std::uint32_t start, CharacterRange range) {
        close(start, GroupedToken::Kind::group, {}, range);
        return std::nullopt;
    }
    std::optional<Error> closeArgument(std::uint32_t start, CharacterRange range) {
        // An argument is grouped like a pair of parentheses: in f(1, 2+3) the first stays a plain
        // number node and the second becomes a group of three members.
        close(start, GroupedToken::Kind::group, {}, range);
        return std::nullopt;
    }
    std::optional<Error> closeCall(std::uint32_t start, CallName, CharacterRange closing) {
        // Runs from the start of the name to the end of the closing token, so a name starting at 4
        // and a closing token ending at 12 give 4 to 12. It has to be read before the entry is
        // popped.
        const CharacterRange range{callNames_.back().range.lower, closing.upper};
        std::string name = std::move(callNames_.back().name);
        callNames_.pop_back();
        close(start, GroupedToken::Kind::function, std::move(name), range);
        return std::nullopt;
    }
    Either<Result> closeRoot(std::uint32_t start, CharacterRange range) {
        // With a single member the root is that member's node; an empty frame gives a group
        // without children.
        tree_.rootIndex_ = close(start, GroupedToken::Kind::group, {}, range);
        // The tree is moved out, so this object can build only one.
        return std::move(tree_);
    }

private:
    // A member of the open frames; it keeps the range it had before groups of one member were replaced,
    // since the range of the group around it is measured on those.
    struct Member {
        std::uint32_t node;
        CharacterRange range;
    };
    struct NamedCall {
        std::string name;
        CharacterRange range;
    };

    std::uint32_t addName(std::string name) {
        tree_.names_.push_back(std::move(name));
        return static_cast<std::uint32_t>(tree_.names_.size() - 1);
    }
    std::uint32_t addNode(GroupedToken node) {
        tree_.nodes_.push_back(std::move(node));
        return static_cast<std::uint32_t>(tree_.nodes_.size() - 1);
    }
    void push(GroupedToken leaf) {
        // Copied first, because the leaf is moved into the tree before the member is complete.
        const CharacterRange range = leaf.range;
        members_.push_back(Member{addNode(std::move(leaf)), range});
    }
    // A composite node over the members from `start`; a group of one member is that member.
    std::uint32_t close(std::uint32_t start, GroupedToken::Kind kind, std::string name, CharacterRange range) {
        // A view into members_, which must not change until the children are copied; addName and
        // addNode touch only the tree.
        const std::span<const Member> members = std::span<const Member>(members_).subspan(start);
        std::uint32_t result;
        // Limited to groups: a call with one argument must remain a function node.
        if (kind == GroupedToken::Kind::group && members.size() == 1) {
            result = members.front().node;
        } else {
            GroupedToken node;
            node.kind = kind;
            node.range = range;
            if (kind == GroupedToken::Kind::function) node.nameIndex = addName(std::move(name));
            node.compositeIndex = tree_.compositeCount_++;
            // Inner composites have already written their children, so these lie side by side. For
            // f(1, 2+3) the nodes 1, 2, +, 3 are 0 to 3; the group, node 4, lists 1, 2, 3 from
            // index 0, and the function, node 5, lists 0, 4 from index 3.
            node.firstChild = static_cast<std::uint32_t>(tree_.children_.size());
            node.childCount = static_cast<std::uint32_t>(members.size());
            for (const Member& member : members) tree_.children_.push_back(member.node);
            result = addNode(std::move(node));
        }
        members_.resize(start);
        // The result takes the place of its members in the enclosing frame. For (5) the member
        // covers the parentheses, while the number node keeps the range of its digit.
        members_.push_back(Member{result, range});
        return result;
    }

    TokenStream iterator_;
    GroupedTokenTree tree_;
    // One stack for all open frames, the innermost at the end; a frame is known by the index of
    // its first member.
    std::vector<Member> members_;
    std::vector<NamedCall> callNames_;
};

TokenGrouper::TokenGrouper(std::string_view string)
    : TokenGrouper(TokenResolver(string, Configuration::defaultConfiguration())) {}

Either<GroupedTokenTree> TokenGrouper::group() {
    // The policy is new for each call, but resolver_ is read forward and not rewound, so a grouper
    // serves for one pass over its text.
    TreeGrouping policy(resolver_);
    std::vector<Grouping<TreeGrouping>::Frame> frames;
    return Grouping<TreeGrouping>(policy, frames).run();
}

}  // namespace zentaro::engine
