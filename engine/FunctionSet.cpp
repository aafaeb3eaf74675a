// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FunctionSet.h"

#include "engine/ProgramDefect.h"
#include "engine/UnicodeText.h"

#include <algorithm>

namespace zentaro::engine {

// Fills the set with the built-ins and then serves registration and lookup by normalized name.
// Each name goes into two structures: functionsByName_ shares ownership of the function, and
// index_ holds a raw pointer for fast lookup. Both must be updated together, since registration
// checks the map for conflicts while functionForName reads the index. A name clash among the
// built-ins is treated as a defect of the program rather than returned to the caller.
FunctionSet::FunctionSet(bool caseSensitive) : caseSensitive_(caseSensitive) {
    std::size_t nameCount = 0;
    for (const FunctionPtr& function : Function::standardFunctions()) nameCount += function->names().size();
    functionsByName_.reserve(nameCount);
    for (const FunctionPtr& function : Function::standardFunctions()) {
        if (registerFunction(function)) programDefect("Conflicting name/alias in built-in functions");
    }
}

std::string FunctionSet::normalizedName(std::string_view name) const {
    // Lowercasing comes before composition, so the stored form is composed whatever lowercasing
    // yields. The lowercased temporary lives until the end of the statement, long enough for the
    // view that nfc reads.
    return nfc(caseSensitive_ ? name : std::string_view(lowercased(name)));
}

std::optional<FunctionRegistrationError> FunctionSet::registerFunction(const Function& function) {
    // Copies the function to the heap, so the set does not depend on the lifetime of the caller's
    // object.
    return registerFunction(std::make_shared<const Function>(function));
}

std::optional<FunctionRegistrationError> FunctionSet::registerFunction(FunctionPtr function) {
    // Two names of one function may normalize alike ("Sin" and "sin"): each is stored once.
    std::vector<std::string> names;
    names.reserve(function->names().size());
    for (const std::string& name : function->names()) {
        std::string normalized = normalizedName(name);
        if (std::find(names.begin(), names.end(), normalized) == names.end()) names.push_back(std::move(normalized));
    }
    // All names are checked before the first is stored. If a function brings "a" and "b" and "b"
    // is taken, "a" is not registered either.
    for (const std::string& name : names) {
        if (functionsByName_.contains(name)) return FunctionRegistrationError::functionAlreadyExists(name);
    }
    for (std::string& name : names) {
        // The index has to come first, because the next line moves the name away. Its raw pointer
        // stays valid through the shared pointer stored in the map.
        index_.insert(name, function.get());
        functionsByName_.emplace(std::move(name), function);
    }
    return std::nullopt;
}

std::optional<FunctionRegistrationError> FunctionSet::registerAlias(std::string_view alias,
                                                                    std::string_view forFunctionName) {
    // The alias is checked before the target, so a taken alias is reported even when the target
    // does not exist either.
    if (functionForName(alias)) return FunctionRegistrationError::functionAlreadyExists(std::string(alias));
    const auto target = functionsByName_.find(normalizedName(forFunctionName));
    if (target == functionsByName_.end()) {
        return FunctionRegistrationError::functionDoesNotExist(std::string(forFunctionName));
    }
    std::string normalized = normalizedName(alias);
    // Copies the shared pointer out first, so that adding to the map does not depend on an
    // iterator into it.
    const FunctionPtr function = target->second;
    index_.insert(normalized, function.get());
    functionsByName_.emplace(std::move(normalized), function);
    return std::nullopt;
}

const Function* FunctionSet::functionForName(std::string_view name) const {
    // ASCII names are their own canonical composition and lowercase byte by byte: no ICU, no copy.
    if (isAscii(name)) return index_.find(name, !caseSensitive_);
    // normalizedName has already lowercased the name if the set ignores case, so the index must
    // not fold again.
    return index_.find(normalizedName(name), false);
}

std::vector<std::string> FunctionSet::names() const {
    std::vector<std::string> all;
    all.reserve(functionsByName_.size());
    for (const auto& entry : functionsByName_) all.push_back(entry.first);
    return all;
}

}  // namespace zentaro::engine
