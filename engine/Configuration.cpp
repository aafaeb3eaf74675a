// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Configuration.h"

namespace zentaro::engine {

// Supplies the configurations the engine starts from: one shared by the whole process, and fresh
// ones made from option flags.
const Configuration& Configuration::defaultConfiguration() {
    // Kept for the whole process and never taken apart, like the default operators it holds.
    static const Configuration& configuration = *new Configuration{};
    return configuration;
}

Configuration Configuration::fromOptions(std::shared_ptr<OperatorSet> operatorSet, TokenResolverOptions options,
                                         std::optional<std::string> locale) {
    // Starts from the member defaults, so allowZeroLengthVariables and unescapesQuotedVariables,
    // which no flag covers, stay false and true.
    Configuration configuration;
    configuration.operatorSet = std::move(operatorSet);
    configuration.locale = std::move(locale);
    // Each switch is set either way: a rawValue of 3 turns the first two on and the third off,
    // since 3 & 4 is 0.
    configuration.allowArgumentlessFunctions = options.contains(TokenResolverOptions::allowArgumentlessFunctions);
    configuration.allowImplicitMultiplication = options.contains(TokenResolverOptions::allowImplicitMultiplication);
    configuration.useHighPrecedenceImplicitMultiplication =
        options.contains(TokenResolverOptions::useHighPrecedenceImplicitMultiplication);
    return configuration;
}

}  // namespace zentaro::engine
