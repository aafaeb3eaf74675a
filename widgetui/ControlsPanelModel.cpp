#include "widgetui/ControlsPanelModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "intents/ControlWidgets.h"
#include "keypad/CalculationDisplay.h"
#include "keypad/KeyPress.h"
#include "widgetui/TimelineReloads.h"

#include <QVariantMap>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentaro::widgetui {
namespace {

std::string decimalSeparator() {
    try {
        return core::sharedCalculator().decimalSeparator();
    } catch (const std::exception& error) {
        qWarning("the calculator is not available: %s", error.what());
        return ".";
    }
}

// Both display controls' labels from one calculation, as the controls themselves give them.
keypad::DisplayReading displayControlsReading() {
    try {
        core::UserDefaults& userDefaults = core::sharedUserDefaults();
        core::Calculator& calculator = core::sharedCalculator();
        return keypad::calculatedDisplayReading(userDefaults, [&userDefaults, &calculator] {
            std::string equation;
            std::string result;
            for (const intents::CControlWidgetDisplay& display : intents::standardDisplayControls()) {
                std::string label = display.actionLabel(true, userDefaults, calculator).value_or("");
                (display.displayType == intents::CControlWidgetDisplay::DisplayType::equation ? equation : result) =
                    std::move(label);
            }
            return std::pair(std::move(equation), std::move(result));
        });
    } catch (const std::exception& error) {
        return [message = std::string(error.what())]() -> keypad::DisplayState { throw std::runtime_error(message); };
    }
}

}  // namespace

ControlsPanelModel::ControlsPanelModel(QObject* parent) : QObject(parent) {
    for (const intents::CControlWidget& control : intents::standardKeyControls(decimalSeparator())) {
        keyControls_.append(QVariantMap{
            {QStringLiteral("title"), QString::fromStdString(control.title)},
            {QStringLiteral("button"), QString::fromStdString(control.button)},
            {QStringLiteral("icon"), QString::fromStdString(control.iconName())},
            {QStringLiteral("iconIsImage"), control.iconIsImage()},
        });
    }
    calculation_ = std::make_unique<keypad::CalculationDisplay>(displayControlsReading(), QString());
    connect(calculation_.get(), &keypad::CalculationDisplay::changed, this, &ControlsPanelModel::drawDisplayControls);
    connect(&TimelineReloads::instance(), &TimelineReloads::reloadRequested, this, &ControlsPanelModel::refresh);
    // The host asks for fresh timelines after a control's intent, as after a widget key; this panel too.
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, [this](const QString&, bool isWidget) {
        if (isWidget) refresh();
    });
    drawDisplayControls();
}

ControlsPanelModel::~ControlsPanelModel() = default;

void ControlsPanelModel::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit activeChanged();
    drawDisplayControls();
    refresh();
}

void ControlsPanelModel::switchKeyControl(int index) {
    if (index < 0 || index >= keyControls_.size()) return;
    const QString button = keyControls_.at(index).toMap().value(QStringLiteral("button")).toString();
    intents::CSetValueAppIntent intent(button.toStdString());
    intent.value = !intents::CControlWidget::isOn;  // an off toggle switched on; the intent ignores it
    keypad::KeyPress::instance().run(button, true, [intent] {
        intent.perform();
        return true;
    });
    emit keyControlSwitched(button);
}

void ControlsPanelModel::touchDisplayControl(int index) {
    const auto displays = intents::standardDisplayControls();
    if (index < 0 || index >= static_cast<int>(displays.size())) return;
    const intents::CAppIntent action = displays[static_cast<std::size_t>(index)].action();
    keypad::KeyPress::instance().run(QString::fromStdString(action.button), action.isWidget, [action] {
        action.perform();
        return true;
    });
}

void ControlsPanelModel::refresh() {
    if (active_) calculation_->refresh();  // an inactive control calculates nothing
}

void ControlsPanelModel::drawDisplayControls() {
    QVariantList displays;
    for (const intents::CControlWidgetDisplay& display : intents::standardDisplayControls()) {
        std::optional<QString> actionLabel;
        if (active_) {
            actionLabel = display.displayType == intents::CControlWidgetDisplay::DisplayType::equation
                              ? QString::fromStdString(calculation_->state().equation)
                              : QString::fromStdString(calculation_->state().result);
        }
        displays.append(QVariantMap{
            {QStringLiteral("kind"), QString::fromLatin1(display.kind())},
            {QStringLiteral("displayName"), QString::fromLatin1(display.displayName())},
            {QStringLiteral("icon"), QString::fromLatin1(display.iconSymbol())},
            {QStringLiteral("label"), QString::fromLatin1(display.labelText())},
            {QStringLiteral("actionLabel"), actionLabel.value_or(QString())},
            {QStringLiteral("hasActionLabel"), actionLabel.has_value()},
        });
    }
    displayControls_ = displays;
    emit displayControlsChanged();
}

}  // namespace zentaro::widgetui
