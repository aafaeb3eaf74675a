// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CharacterRange.h"
#include "engine/Operator.h"
#include "engine/OperatorSet.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zentaro::engine {

// A node of the grouped-token tree: a number, variable or operator leaf, a function call with its argument
// nodes, or a parenthesised group of members. Operators inside a group are not applied yet.
// Kept small: a text of operators holds one node per character.
struct GroupedToken {
    enum class Kind : std::uint8_t { number, variable, operatorToken, function, group };

    CharacterRange range;
    // What the kind says the node holds.
    union {
        double number = 0;        // numbers
        const Operator* op;       // operator leaves; the tree keeps their operator set alive
        std::uint32_t nameIndex;  // variables and functions: their name in the tree's names
    };
    std::uint32_t firstChild = 0;
    std::uint32_t childCount = 0;
    std::uint32_t compositeIndex = 0;  // functions and groups: their place among the tree's composite nodes
    Kind kind = Kind::number;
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
    // How many nodes are functions or groups.
    std::uint32_t compositeCount() const { return compositeCount_; }
    // The name of a variable or function node.
    const std::string& name(const GroupedToken& token) const { return names_[token.nameIndex]; }
    // The printed structure, e.g. "group(1, op(add), function(f: 2, group(3, op(multiply), 4)))", for tests.
    std::string structure() const;

private:
    friend class TokenGrouper;
    std::vector<GroupedToken> nodes_;
    std::vector<std::uint32_t> children_;
    std::vector<std::string> names_;
    std::uint32_t compositeCount_ = 0;
    std::shared_ptr<const OperatorSet> operators_;  // the operators the leaves point to
    std::uint32_t rootIndex_ = 0;
};

}  // namespace zentaro::engine
