// SPDX-License-Identifier: GPL-3.0-or-later
#include "intents/ControlWidgets.h"

#include "core/InterfaceText.h"
#include "core/KeyNames.h"
#include "core/StoredCalculation.h"

namespace zentaro::intents {
namespace {

// Builds the controls of the panel: those that press a key and those that display the calculation.
// A key control carries its title, its key and optional icon names, and works out the final icon
// name when asked. A display control holds only its type, from which each text and symbol is
// chosen. It recalculates from the user defaults whenever its label is requested while active, so
// it keeps no copy of the result.
CControlWidget keyControl(std::string title, std::string button, std::optional<std::string> systemImage = {},
                          std::optional<std::string> image = {}) {
    return CControlWidget{std::move(title), std::move(button), std::move(systemImage), std::move(image)};
}

}  // namespace

std::string CControlWidget::iconName() const {
    if (image) return *image;
    // With neither an image nor a symbol, the key's own text names the icon: "7" gives
    // "7.circle.fill", while the divide key's symbol gives "divide.circle.fill". An image name is
    // returned above as it stands, without the suffix.
    return systemImage.value_or(button) + ".circle.fill";
}

// The kind is a bare literal, unlike the display name and the label, which go through the
// interface text macro. It says "Equation" where those say "Expression", so the texts are not
// interchangeable.
const char* CControlWidgetDisplay::kind() const { return displayType == DisplayType::result ? "Result" : "Equation"; }

const char* CControlWidgetDisplay::displayName() const {
    return displayType == DisplayType::result ? ZENTARO_INTERFACE_TEXT("Controls", "Display Result")
                                              : ZENTARO_INTERFACE_TEXT("Controls", "Display Expression");
}

const char* CControlWidgetDisplay::iconSymbol() const {
    return displayType == DisplayType::result ? "r.circle.fill" : "e.circle.fill";
}

const char* CControlWidgetDisplay::labelText() const {
    return displayType == DisplayType::result ? ZENTARO_INTERFACE_TEXT("Controls", "Result")
                                              : ZENTARO_INTERFACE_TEXT("Controls", "Expression");
}

std::optional<std::string> CControlWidgetDisplay::actionLabel(bool isActive, core::UserDefaults& userDefaults,
                                                              core::Calculator& calculator) const {
    // Returning first means that an inactive control neither calculates nor touches the store.
    if (!isActive) return std::nullopt;
    core::Calculation calculation = core::calculateStored(userDefaults, calculator);
    // The calculation is a local, non-const object so that the chosen text can be moved into the
    // returned optional instead of copied.
    return displayType == DisplayType::equation ? std::move(calculation.equation) : std::move(calculation.result);
}

// In each call the third argument is a symbol name and the fourth an image name; an empty {} skips
// the symbol to reach the image. The digits pass neither, so their icons come from the key text.
std::vector<CControlWidget> standardKeyControls(const std::string& decimalSeparator) {
    return {
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Clear"), core::keyNames::allClear, "c"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Percent"), core::keyNames::percent, {},
                   "custom.percent.circle.fill"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Delete"), core::keyNames::backspace, {},
                   "custom.delete.left.circle.fill"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Divide"), core::keyNames::divide, "divide"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Seven"), "7"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Eight"), "8"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Nine"), "9"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Multiply"), core::keyNames::multiply, "multiply"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Four"), "4"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Five"), "5"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Six"), "6"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Minus"), core::keyNames::minus, "minus"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "One"), "1"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Two"), "2"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Three"), "3"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Plus"), core::keyNames::plus, "plus"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Plus/Minus"), core::keyNames::changeSign, "plusminus"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Zero"), "0"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Decimal Separator"), decimalSeparator, {},
                   decimalSeparator == "," ? "comma" : "dot"),
        keyControl(ZENTARO_INTERFACE_TEXT("Controls", "Equal"), core::keyNames::equals, "equal"),
    };
}

// The inner braces each initialise one control through its only data member, the display type.
std::vector<CControlWidgetDisplay> standardDisplayControls() {
    return {{CControlWidgetDisplay::DisplayType::result}, {CControlWidgetDisplay::DisplayType::equation}};
}

}  // namespace zentaro::intents
