#pragma once

#include "engine/Either.h"
#include "engine/LocalizedNumberFormat.h"
#include "engine/ResolvedToken.h"
#include "engine/Tokenizer.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zentaro::engine {

// Gives each raw token its meaning: number values, the operator each operator text stands for, expanded
// exponents and fractions, and the tokens implied by implicit multiplication and argumentless functions.
class TokenResolver {
public:
    explicit TokenResolver(Tokenizer tokenizer);
    TokenResolver(std::string_view string, const Configuration& configuration);

    Either<std::vector<ResolvedToken>> resolve();

    const Configuration& configuration() const { return tokenizer_.configuration(); }

private:
    Either<std::vector<ResolvedToken>> reading(RawToken& raw, const ResolvedToken* previous) const;
    Either<OperatorPtr> chooseOperator(const RawToken& raw, const ResolvedToken* previous) const;
    void appendArgumentlessInsertion(std::vector<ResolvedToken>& out, const ResolvedToken* next,
                                     const ResolvedToken* previous) const;
    void appendImplicitMultiplication(std::vector<ResolvedToken>& out, const ResolvedToken& next,
                                      const ResolvedToken* previous) const;
    Either<std::vector<ResolvedToken>> expandExponent(const RawToken& raw) const;

    Tokenizer tokenizer_;
    std::vector<LocalizedNumberFormat> numberFormatters_;
    OperatorPtr insertedOpenParenthesis_;
    OperatorPtr insertedCloseParenthesis_;
};

}  // namespace zentaro::engine
