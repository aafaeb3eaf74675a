#include "engine/FunctionSet.h"

#include "engine/ProgramDefect.h"
#include "engine/UnicodeText.h"

namespace zentaro::engine {

FunctionSet::FunctionSet(bool caseSensitive) : caseSensitive_(caseSensitive) {
    for (const FunctionPtr& function : Function::standardFunctions()) {
        if (registerFunction(function)) programDefect("Conflicting name/alias in built-in functions");
    }
}

std::string FunctionSet::normalizedName(std::string_view name) const {
    return nfc(caseSensitive_ ? name : std::string_view(lowercased(name)));
}

std::optional<FunctionRegistrationError> FunctionSet::registerFunction(const Function& function) {
    return registerFunction(std::make_shared<const Function>(function));
}

std::optional<FunctionRegistrationError> FunctionSet::registerFunction(FunctionPtr function) {
    auto registration = std::make_shared<Registration>();
    for (const std::string& name : function->names()) registration->names.insert(normalizedName(name));
    for (const std::string& name : registration->names) {
        if (functionsByName_.contains(name)) return FunctionRegistrationError::functionAlreadyExists(name);
    }
    registration->function = std::move(function);
    for (const std::string& name : registration->names) {
        functionsByName_.emplace(name, registration);
        index_.insert(name, registration->function.get());
    }
    return std::nullopt;
}

std::optional<FunctionRegistrationError> FunctionSet::registerAlias(std::string_view alias,
                                                                    std::string_view forFunctionName) {
    if (functionForName(alias)) return FunctionRegistrationError::functionAlreadyExists(std::string(alias));
    const auto target = functionsByName_.find(normalizedName(forFunctionName));
    if (target == functionsByName_.end()) {
        return FunctionRegistrationError::functionDoesNotExist(std::string(forFunctionName));
    }
    std::string normalized = normalizedName(alias);
    const std::shared_ptr<Registration> registration = target->second;
    registration->names.insert(normalized);
    index_.insert(normalized, registration->function.get());
    functionsByName_.emplace(std::move(normalized), registration);
    return std::nullopt;
}

const Function* FunctionSet::functionForName(std::string_view name) const {
    // ASCII names are their own canonical composition and lowercase byte by byte: no ICU, no copy.
    if (isAscii(name)) return index_.find(name, !caseSensitive_);
    return index_.find(normalizedName(name), false);
}

std::vector<std::string> FunctionSet::names() const {
    std::vector<std::string> all;
    all.reserve(functionsByName_.size());
    for (const auto& entry : functionsByName_) all.push_back(entry.first);
    return all;
}

}  // namespace zentaro::engine
