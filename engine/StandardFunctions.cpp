// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/BuiltInSupport.h"

#include "engine/TextSet.h"

namespace zentaro::engine {

// Joins the built-in function families into one process-wide list, in the order the families are
// named, and indexes that list by first name; both tables are built on first use, the index from
// the list.
const std::vector<FunctionPtr>& Function::standardFunctions() {
    // The tables of this file are kept for the whole process and never taken apart.
    static const std::vector<FunctionPtr>& functions = *new std::vector<FunctionPtr>([] {
        std::vector<FunctionPtr> all;
        for (auto family : {builtin::arithmeticFunctions, builtin::integerFunctions, builtin::statisticsFunctions,
                            builtin::roundingFunctions, builtin::trigonometricFunctions, builtin::constantFunctions,
                            builtin::logicalFunctions}) {
            for (FunctionPtr& function : family()) all.push_back(std::move(function));
        }
        return all;
    }());
    return functions;
}

const FunctionPtr& Function::standardFunction(std::string_view firstName) {
    static const TextMap<FunctionPtr>& byFirstName = *new TextMap<FunctionPtr>([] {
        TextMap<FunctionPtr> map;
        // Only the first name becomes a key, so aliases are not found here; emplace keeps the
        // earlier function if two share a first name.
        for (const FunctionPtr& function : standardFunctions()) map.emplace(function->names().front(), function);
        return map;
    }());
    // Gives unknown names a null pointer that can be returned by reference.
    static const FunctionPtr none;
    const auto found = byFirstName.find(firstName);
    return found == byFirstName.end() ? none : found->second;
}

}  // namespace zentaro::engine
