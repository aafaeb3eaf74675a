// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LocalizedNumberFormat.h"
#include "engine/TokenExtractor.h"

#include <memory>

namespace zentaro::engine {

// "0x" followed by hexadecimal digits; the token holds and covers the digits only.
class HexNumberExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

// "0o" followed by octal digits.
class OctalNumberExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

// <number> = digits ["." digits] [("e" | "E") ["+" | "-" | "−"] digits]
class DecimalNumberExtractor final : public TokenExtractor {
public:
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
};

// The longest run of characters that the locale's number format reads as a number.
class LocalizedNumberExtractor final : public TokenExtractor {
public:
    explicit LocalizedNumberExtractor(const std::string& localeName) : decimalNumberFormatter_(localeName) {}
    bool startsHere(const TokenCharacterBuffer& buffer, const Configuration& configuration) const override;
    Either<RawToken> readToken(TokenCharacterBuffer& buffer, const Configuration& configuration) const override;

private:
    LocalizedNumberFormat decimalNumberFormatter_;
};

}  // namespace zentaro::engine
