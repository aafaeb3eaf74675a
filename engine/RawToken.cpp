// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RawToken.h"

namespace zentaro::engine {

// Gives each raw token class a fixed name, chosen by one switch over the enumerators. The returned
// view refers to a string literal, so it stays valid for as long as the program runs.
std::string_view rawTokenClassName(RawTokenClass tokenClass) {
    switch (tokenClass) {
    case RawTokenClass::hexNumber:
        return "HexNumberToken";
    case RawTokenClass::octalNumber:
        return "OctalNumberToken";
    case RawTokenClass::decimalNumber:
        return "DecimalNumberToken";
    case RawTokenClass::fractionNumber:
        return "FractionNumberToken";
    case RawTokenClass::localizedNumber:
        return "LocalizedNumberToken";
    case RawTokenClass::exponent:
        return "ExponentToken";
    case RawTokenClass::variable:
        return "VariableToken";
    case RawTokenClass::operatorText:
        return "OperatorToken";
    case RawTokenClass::identifier:
        return "IdentifierToken";
    }
    // Reached only by a value that is none of the enumerators.
    return "RawToken";
}

}  // namespace zentaro::engine
