#include "intents/ControlWidgets.h"

#include "core/StoredCalculation.h"

namespace zentaro::intents {
namespace {

CControlWidget keyControl(std::string title, std::string button, std::optional<std::string> systemImage = {},
                          std::optional<std::string> image = {}) {
    return CControlWidget{std::move(title), std::move(button), std::move(systemImage), std::move(image)};
}

}  // namespace

std::string CControlWidget::iconName() const {
    if (image) return *image;
    return systemImage.value_or(button) + ".circle.fill";
}

const char* CControlWidgetDisplay::kind() const { return displayType == DisplayType::result ? "Result" : "Equation"; }

const char* CControlWidgetDisplay::displayName() const {
    return displayType == DisplayType::result ? "Display Result" : "Display Expression";
}

const char* CControlWidgetDisplay::iconSymbol() const {
    return displayType == DisplayType::result ? "r.circle.fill" : "e.circle.fill";
}

const char* CControlWidgetDisplay::labelText() const {
    return displayType == DisplayType::result ? "Result" : "Expression";
}

std::optional<std::string> CControlWidgetDisplay::actionLabel(bool isActive, core::UserDefaults& userDefaults,
                                                              core::Calculator& calculator) const {
    if (!isActive) return std::nullopt;
    core::Calculation calculation = core::calculateStored(userDefaults, calculator);
    return displayType == DisplayType::equation ? std::move(calculation.equation) : std::move(calculation.result);
}

std::vector<CControlWidget> standardKeyControls(const std::string& decimalSeparator) {
    return {
        keyControl("Clear", "AC", "c"),
        keyControl("Percent", "%", {}, "custom.percent.circle.fill"),
        keyControl("Delete", "\u232B", {}, "custom.delete.left.circle.fill"),
        keyControl("Divide", "\u00F7", "divide"),
        keyControl("Seven", "7"),
        keyControl("Eight", "8"),
        keyControl("Nine", "9"),
        keyControl("Multiply", "\u00D7", "multiply"),
        keyControl("Four", "4"),
        keyControl("Five", "5"),
        keyControl("Six", "6"),
        keyControl("Minus", "-", "minus"),
        keyControl("One", "1"),
        keyControl("Two", "2"),
        keyControl("Three", "3"),
        keyControl("Plus", "+", "plus"),
        keyControl("Plus/Minus", "+/-", "plusminus"),
        keyControl("Zero", "0"),
        keyControl("Decimal Separator", decimalSeparator, {}, decimalSeparator == "," ? "comma" : "dot"),
        keyControl("Equal", "=", "equal"),
    };
}

std::vector<CControlWidgetDisplay> standardDisplayControls() {
    return {{CControlWidgetDisplay::DisplayType::result}, {CControlWidgetDisplay::DisplayType::equation}};
}

}  // namespace zentaro::intents
