// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>

namespace zentaro::engine {

// Why a function or an alias could not be registered. Distinct from the errors of parsing and evaluation.
class FunctionRegistrationError {
public:
    // The kind says how to read name_: as the name that is already taken, or as the one that was
    // looked for and not found.
    enum class Kind { functionAlreadyExists, functionDoesNotExist };

    // The name is kept as the caller passes it. In a set that ignores case,
    // FunctionSet::registerFunction reports the normalized "sin", while registerAlias reports an
    // alias "SIN" as it was written.
    static FunctionRegistrationError functionAlreadyExists(std::string name) {
        return FunctionRegistrationError(Kind::functionAlreadyExists, std::move(name));
    }
    static FunctionRegistrationError functionDoesNotExist(std::string name) {
        return FunctionRegistrationError(Kind::functionDoesNotExist, std::move(name));
    }

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // "functionAlreadyExists(sin)"
    std::string description() const {
        // The parentheses make the choice of prefix come before the joining; without them the name
        // would be added to the second prefix only. A further Kind would print as
        // functionDoesNotExist until this line handles it.
        return (kind_ == Kind::functionAlreadyExists ? "functionAlreadyExists(" : "functionDoesNotExist(") + name_ +
               ")";
    }

    // Two errors are equal when both kind and name match, letter case included.
    friend bool operator==(const FunctionRegistrationError&, const FunctionRegistrationError&) = default;

private:
    // Private, so that new errors are made through the two factories, which pair a name with its
    // kind.
    FunctionRegistrationError(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

    Kind kind_;
    std::string name_;
};

inline std::ostream& operator<<(std::ostream& out, const FunctionRegistrationError& error) {
    return out << error.description();
}

}  // namespace zentaro::engine
