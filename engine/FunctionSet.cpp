#include "engine/FunctionSet.h"

#include "engine/ProgramDefect.h"
#include "engine/UnicodeText.h"

#include <array>

namespace zentaro::engine {
namespace {

bool hasAsciiUppercase(std::string_view text) {
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') return true;
    }
    return false;
}

}  // namespace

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
    for (const std::string& name : registration->names) functionsByName_.emplace(name, registration);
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
    functionsByName_.emplace(std::move(normalized), registration);
    return std::nullopt;
}

const Function* FunctionSet::functionForName(std::string_view name) const {
    // Looked up for every function node: ASCII names skip ICU, short ones are lowercased on the stack.
    if (isAscii(name)) {
        if (caseSensitive_ || !hasAsciiUppercase(name)) {
            const auto found = functionsByName_.find(name);
            return found == functionsByName_.end() ? nullptr : found->second->function.get();
        }
        std::array<char, 32> buffer{};
        std::string longName;
        std::string_view lower;
        if (name.size() <= buffer.size()) {
            for (std::size_t i = 0; i < name.size(); ++i) {
                const char c = name[i];
                buffer[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            }
            lower = std::string_view(buffer.data(), name.size());
        } else {
            longName = lowercased(name);
            lower = longName;
        }
        const auto found = functionsByName_.find(lower);
        return found == functionsByName_.end() ? nullptr : found->second->function.get();
    }
    const auto found = functionsByName_.find(normalizedName(name));
    return found == functionsByName_.end() ? nullptr : found->second->function.get();
}

std::vector<std::string> FunctionSet::names() const {
    std::vector<std::string> all;
    all.reserve(functionsByName_.size());
    for (const auto& entry : functionsByName_) all.push_back(entry.first);
    return all;
}

}  // namespace zentaro::engine
