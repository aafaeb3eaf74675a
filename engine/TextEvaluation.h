// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/Evaluator.h"
#include "engine/Substitution.h"

#include <string>
#include <string_view>

namespace zentaro::engine {

// The value of a text parsed with the default configuration: a number read whole, else the evaluated tree.
// Parse and evaluation errors are the result unchanged.
Either<double> evaluate(std::string_view text, const Evaluator& evaluator,
                        const SubstitutionMap& substitutions = SubstitutionMap::none());

// The text as a plain C-locale number, else its parsed and simplified tree, else the text itself. Never fails.
SubstitutionPtr simplified(std::string_view text, const Evaluator& evaluator,
                           const SubstitutionMap& substitutions = SubstitutionMap::none());

// A piece of expression text standing as the value of a variable; parsed each time it is used.
class TextSubstitution final : public Substitution {
public:
    explicit TextSubstitution(std::string text) : text_(std::move(text)) {}

    using Substitution::simplified;
    using Substitution::substitutionValue;
    Either<double> substitutionValue(const Evaluator& evaluator, const SubstitutionMap& substitutions) const override {
        return evaluate(text_, evaluator, substitutions);
    }
    SubstitutionPtr simplified(const Evaluator& evaluator, const SubstitutionMap& substitutions) const override {
        return engine::simplified(text_, evaluator, substitutions);
    }
    std::optional<std::string_view> text() const override { return std::string_view(text_); }

private:
    std::string text_;
};

SubstitutionPtr textSubstitution(std::string text);

}  // namespace zentaro::engine
