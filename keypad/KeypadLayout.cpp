// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/KeypadLayout.h"

#include "core/InterfaceText.h"
#include "core/KeyNames.h"

namespace zentaro::keypad {
namespace {

// Builds the keypad's table of keys, top row first. Only the clear and decimal keys depend on the
// caller's arguments; the others are fixed. A digit's text serves as label, identifier and spoken
// name alike, while the other helper takes the three apart. drawnLabel is a separate step on a
// label and leaves the identifier alone.
KeyDefinition digit(const char* number) { return {number, number, KeyBackground::digit, number}; }

KeyDefinition function(std::string label, std::string identifier, std::string accessibleName) {
    return {std::move(label), std::move(identifier), KeyBackground::function, std::move(accessibleName)};
}

// A text that is neither of the two clear keys becomes its own spoken name.
std::string clearName(const std::string& clearButton) {
    if (clearButton == core::keyNames::allClear) return ZENTARO_INTERFACE_TEXT("Keypad", "All Clear");
    if (clearButton == core::keyNames::clear) return ZENTARO_INTERFACE_TEXT("Keypad", "Clear");
    return clearButton;
}

// Separators other than "," and "." get the general name, so "٫" is a "Decimal Separator".
std::string separatorName(const std::string& decimalSeparator) {
    if (decimalSeparator == ",") return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Comma");
    if (decimalSeparator == ".") return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Point");
    return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Separator");
}

}  // namespace

// Both arguments serve as label and identifier, so the key sends exactly what it shows: given ",",
// the decimal key sends ",".
KeypadRows keypadRows(const std::string& clearButton, const std::string& decimalSeparator) {
    // The array's size is fixed: a key left out of a row still compiles and leaves an empty one at
    // the row's end.
    return {{
        {function(clearButton, clearButton, clearName(clearButton)),
         function("%", core::keyNames::percent, ZENTARO_INTERFACE_TEXT("Keypad", "Percent")),
         function("\u232B", core::keyNames::backspace, ZENTARO_INTERFACE_TEXT("Keypad", "Delete")),
         function("\u00F7", core::keyNames::divide, ZENTARO_INTERFACE_TEXT("Keypad", "Divide"))},
        {digit("7"), digit("8"), digit("9"),
         function("\u00D7", core::keyNames::multiply, ZENTARO_INTERFACE_TEXT("Keypad", "Multiply"))},
        {digit("4"), digit("5"), digit("6"),
         function("\u2013", core::keyNames::minus, ZENTARO_INTERFACE_TEXT("Keypad", "Minus"))},
        {digit("1"), digit("2"), digit("3"),
         function("+", core::keyNames::plus, ZENTARO_INTERFACE_TEXT("Keypad", "Plus"))},
        {KeyDefinition{"+/-", core::keyNames::changeSign, KeyBackground::digit,
                       ZENTARO_INTERFACE_TEXT("Keypad", "Change Sign")},
         digit("0"),
         KeyDefinition{decimalSeparator, decimalSeparator, KeyBackground::digit, separatorName(decimalSeparator)},
         KeyDefinition{"=", core::keyNames::equals, KeyBackground::equals, ZENTARO_INTERFACE_TEXT("Keypad", "Equals")}},
    }};
}

// Matches the en dash that keypadRows gives the minus key; a plain "-" would come back unchanged.
std::string drawnLabel(const std::string& label) { return label == "\u2013" ? "\u2212" : label; }

}  // namespace zentaro::keypad
