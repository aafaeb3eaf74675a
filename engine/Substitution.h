// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Expression.h"
#include "engine/TextSet.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zentaro::engine {

class Evaluator;
class Substitution;
class SubstitutionMap;
using SubstitutionPtr = std::shared_ptr<const Substitution>;

// The value a variable stands for during one evaluation: a number, an integer, a text or a tree.
class Substitution {
public:
    virtual ~Substitution() = default;

    virtual Either<double> substitutionValue(const Evaluator& evaluator,
                                             const SubstitutionMap& substitutions) const = 0;
    Either<double> substitutionValue(const Evaluator& evaluator) const;

    // As far as the substitution can be computed; never fails.
    virtual SubstitutionPtr simplified(const Evaluator& evaluator, const SubstitutionMap& substitutions) const = 0;
    SubstitutionPtr simplified(const Evaluator& evaluator) const;

    // What the substitution is, for callers that act on a simplified result.
    virtual std::optional<double> number() const { return std::nullopt; }
    virtual ExpressionPtr expression() const { return nullptr; }
    virtual std::optional<std::string_view> text() const { return std::nullopt; }
};

// Variable name -> substitution. Names compare exactly, up to canonical equivalence.
class SubstitutionMap {
public:
    SubstitutionMap() = default;
    SubstitutionMap(std::initializer_list<std::pair<std::string_view, SubstitutionPtr>> entries);

    // Adds the entry, replacing one of the same name.
    void set(std::string_view name, SubstitutionPtr substitution);
    // The entry for `name`, or null.
    const Substitution* find(std::string_view name) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // A map without entries, to pass where no substitution is wanted.
    static const SubstitutionMap& none();

private:
    TextMap<SubstitutionPtr> entries_;  // keyed by the name's canonical composition
};

// A double standing for itself.
class NumberSubstitution final : public Substitution {
public:
    explicit NumberSubstitution(double value) : value_(value) {}
    using Substitution::simplified;
    using Substitution::substitutionValue;
    Either<double> substitutionValue(const Evaluator&, const SubstitutionMap&) const override { return value_; }
    SubstitutionPtr simplified(const Evaluator&, const SubstitutionMap&) const override;
    std::optional<double> number() const override { return value_; }

private:
    double value_;
};

// A signed 64-bit integer, converted to the nearest double when used.
class IntegerSubstitution final : public Substitution {
public:
    explicit IntegerSubstitution(std::int64_t value) : value_(value) {}
    using Substitution::simplified;
    using Substitution::substitutionValue;
    Either<double> substitutionValue(const Evaluator&, const SubstitutionMap&) const override {
        return static_cast<double>(value_);
    }
    // Simplifies to a double, not an integer.
    SubstitutionPtr simplified(const Evaluator&, const SubstitutionMap&) const override;
    std::optional<double> number() const override { return static_cast<double>(value_); }
    std::int64_t integer() const { return value_; }

private:
    std::int64_t value_;
};

SubstitutionPtr numberSubstitution(double value);
SubstitutionPtr integerSubstitution(std::int64_t value);

}  // namespace zentaro::engine
