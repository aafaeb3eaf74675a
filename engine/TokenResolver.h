// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Either.h"
#include "engine/LocalizedNumberFormat.h"
#include "engine/ResolvedToken.h"
#include "engine/Tokenizer.h"

#include <deque>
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

    // Every token, or the first error.
    Either<std::vector<ResolvedToken>> resolve();
    // The next token, an empty optional at the end, or the error that ends the reading. Reading one token at a
    // time gives the error resolve() gives: an error of the tokenizer anywhere in the text comes before one
    // of the resolver.
    Either<std::optional<ResolvedToken>> next();
    // For a later stage whose own reading failed: the error that reading the rest of the text here meets,
    // which comes before that stage's error.
    std::optional<MathParserError> errorInRest();

    const Configuration& configuration() const { return tokenizer_.configuration(); }

private:
    Either<std::vector<ResolvedToken>> reading(RawToken& raw, const ResolvedToken* previous) const;
    Either<OperatorPtr> chooseOperator(const RawToken& raw, const ResolvedToken* previous) const;
    void appendArgumentlessInsertion(std::vector<ResolvedToken>& out, const ResolvedToken* next,
                                     const ResolvedToken* previous) const;
    void appendImplicitMultiplication(std::vector<ResolvedToken>& out, const ResolvedToken& next,
                                      const ResolvedToken* previous) const;
    Either<std::vector<ResolvedToken>> expandExponent(const RawToken& raw) const;

    // Resolves the next raw token into pending_, or ends the text or records the failure.
    void readNextRawToken();

    Tokenizer tokenizer_;
    std::deque<ResolvedToken> pending_;
    // The last token read; what implicit multiplication, argumentless calls and operator choice look back on.
    std::optional<ResolvedToken> previous_;
    bool finished_ = false;
    std::optional<MathParserError> failure_;
    std::vector<LocalizedNumberFormat> numberFormatters_;
    OperatorPtr insertedOpenParenthesis_;
    OperatorPtr insertedCloseParenthesis_;
};

}  // namespace zentaro::engine
