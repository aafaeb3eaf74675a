// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TokenExtractor.h"
#include "engine/WordExtractors.h"

namespace zentaro::engine {

// "$" followed by a name.
class VariableExtractor final : public TokenExtractor {
public:
    // Declares the extractors that produce variable tokens, one for a dollar sign with a name and
    // one for quoted names. The first owns an identifier extractor, taken by value and moved in,
    // and leaves the name to it, so a dollar name ends where a plain identifier would. The second
    // keeps no state.
    explicit VariableExtractor(IdentifierExtractor identifierExtractor)
        : identifierExtractor_(std::move(identifierExtractor)) {}
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;

private:
    IdentifierExtractor identifierExtractor_;
};

// A name between double quotes or apostrophes, with backslash escapes.
class QuotedVariableExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

}  // namespace zentaro::engine
