#include "keypad/KeypadLayout.h"

#include "core/InterfaceText.h"

namespace zentaro::keypad {
namespace {

KeyDefinition digit(const char* number) { return {number, number, KeyBackground::digit, number}; }

KeyDefinition function(std::string label, std::string identifier, std::string accessibleName) {
    return {std::move(label), std::move(identifier), KeyBackground::function, std::move(accessibleName)};
}

std::string clearName(const std::string& clearButton) {
    if (clearButton == "AC") return ZENTARO_INTERFACE_TEXT("Keypad", "All Clear");
    if (clearButton == "C") return ZENTARO_INTERFACE_TEXT("Keypad", "Clear");
    return clearButton;
}

std::string separatorName(const std::string& decimalSeparator) {
    if (decimalSeparator == ",") return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Comma");
    if (decimalSeparator == ".") return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Point");
    return ZENTARO_INTERFACE_TEXT("Keypad", "Decimal Separator");
}

}  // namespace

KeypadRows keypadRows(const std::string& clearButton, const std::string& decimalSeparator) {
    return {{
        {function(clearButton, clearButton, clearName(clearButton)),
         function("%", "%", ZENTARO_INTERFACE_TEXT("Keypad", "Percent")),
         function("\u232B", "\u232B", ZENTARO_INTERFACE_TEXT("Keypad", "Delete")),
         function("\u00F7", "\u00F7", ZENTARO_INTERFACE_TEXT("Keypad", "Divide"))},
        {digit("7"), digit("8"), digit("9"),
         function("\u00D7", "\u00D7", ZENTARO_INTERFACE_TEXT("Keypad", "Multiply"))},
        {digit("4"), digit("5"), digit("6"), function("\u2013", "-", ZENTARO_INTERFACE_TEXT("Keypad", "Minus"))},
        {digit("1"), digit("2"), digit("3"), function("+", "+", ZENTARO_INTERFACE_TEXT("Keypad", "Plus"))},
        {KeyDefinition{"+/-", "+/-", KeyBackground::digit, ZENTARO_INTERFACE_TEXT("Keypad", "Change Sign")}, digit("0"),
         KeyDefinition{decimalSeparator, decimalSeparator, KeyBackground::digit, separatorName(decimalSeparator)},
         KeyDefinition{"=", "=", KeyBackground::equals, ZENTARO_INTERFACE_TEXT("Keypad", "Equals")}},
    }};
}

std::string drawnLabel(const std::string& label) { return label == "\u2013" ? "\u2212" : label; }

}  // namespace zentaro::keypad
