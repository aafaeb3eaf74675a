// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/TokenExtractor.h"

namespace zentaro::engine {

// One vulgar-fraction glyph such as "½".
class FractionNumberExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

// A run of superscripts ("²³" becomes "23").
class ExponentExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

}  // namespace zentaro::engine
