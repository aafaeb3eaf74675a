// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/OperatorSet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zentaro::engine {

// Flags from which a configuration's resolver switches can be built.
struct TokenResolverOptions {
    std::uint64_t rawValue = 0;

    static constexpr std::uint64_t none = 0;
    static constexpr std::uint64_t allowArgumentlessFunctions = 1;
    static constexpr std::uint64_t allowImplicitMultiplication = 2;
    static constexpr std::uint64_t useHighPrecedenceImplicitMultiplication = 4;
    static constexpr std::uint64_t defaultOptions = 7;

    bool contains(std::uint64_t member) const { return (rawValue & member) == member; }
};

// How the engine reads text. Copied by every stage that keeps it.
struct Configuration {
    std::shared_ptr<OperatorSet> operatorSet = OperatorSet::defaultSet();
    // When present (an ICU locale name such as "de_DE"), numbers are read in that locale's format.
    std::optional<std::string> locale;
    bool allowZeroLengthVariables = false;
    bool unescapesQuotedVariables = true;
    bool allowArgumentlessFunctions = true;
    bool allowImplicitMultiplication = true;
    bool useHighPrecedenceImplicitMultiplication = true;

    // The process-wide configuration; it shares the default operator set.
    static const Configuration& defaultConfiguration();

    // A default configuration whose resolver switches come from `options`.
    static Configuration fromOptions(std::shared_ptr<OperatorSet> operatorSet, TokenResolverOptions options,
                                     std::optional<std::string> locale);
};

}  // namespace zentaro::engine
