#pragma once

#include "engine/CharacterRange.h"
#include "engine/Operator.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zentaro::engine {

// A node of the grouped-token tree: a number, variable or operator leaf, a function call with its argument
// nodes, or a parenthesised group of members. Operators inside a group are not applied yet.
struct GroupedToken {
    enum class Kind { number, variable, operatorToken, function, group };

    Kind kind = Kind::number;
    CharacterRange range;
    double number = 0;
    std::string name;  // variable or function name
    OperatorPtr op;    // operator leaves
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;

    bool isComposite() const { return kind == Kind::function || kind == Kind::group; }
};

// The whole tree in one flat store, so that any depth of nesting is built and released without recursion.
// Every node comes after its children.
class GroupedTokenTree {
public:
    const GroupedToken& root() const { return nodes_[rootIndex_]; }
    std::uint32_t rootIndex() const { return rootIndex_; }
    const GroupedToken& node(std::uint32_t index) const { return nodes_[index]; }
    std::size_t size() const { return nodes_.size(); }
    // Arguments of a function, members of a group (as node indices).
    std::span<const std::uint32_t> children(const GroupedToken& token) const {
        return std::span<const std::uint32_t>(children_).subspan(token.firstChild, token.childCount);
    }
    // The printed structure, e.g. "group(1, op(add), function(f: 2, group(3, op(multiply), 4)))", for tests.
    std::string structure() const;

private:
    friend class TokenGrouper;
    std::vector<GroupedToken> nodes_;
    std::vector<std::uint32_t> children_;
    std::uint32_t rootIndex_ = 0;
};

}  // namespace zentaro::engine
