// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Function.h"
#include "engine/FunctionNameIndex.h"
#include "engine/FunctionRegistrationError.h"
#include "engine/TextSet.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// The functions an evaluator knows, by every name and alias. Starts with the built-ins; only grows.
// Registration is all-or-nothing and never lets two functions share a name.
class FunctionSet {
public:
    // When not case-sensitive, names are lowercased (full Unicode, root locale) before they are stored or
    // looked up; names always compare under canonical equivalence.
    explicit FunctionSet(bool caseSensitive);
    FunctionSet(const FunctionSet&) = delete;
    FunctionSet& operator=(const FunctionSet&) = delete;

    bool caseSensitive() const { return caseSensitive_; }

    [[nodiscard]] std::optional<FunctionRegistrationError> registerFunction(const Function& function);
    [[nodiscard]] std::optional<FunctionRegistrationError> registerFunction(FunctionPtr function);
    [[nodiscard]] std::optional<FunctionRegistrationError> registerAlias(std::string_view alias,
                                                                         std::string_view forFunctionName);

    // The function registered under the normalized form of `name`, or null.
    const Function* functionForName(std::string_view name) const;
    // The name as the set stores it.
    std::string normalizedName(std::string_view name) const;
    // Every stored name.
    std::vector<std::string> names() const;

private:
    bool caseSensitive_;
    TextMap<FunctionPtr> functionsByName_;
    FunctionNameIndex index_;  // the same names, for the lookups of evaluation
};

}  // namespace zentaro::engine
