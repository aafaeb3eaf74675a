#include "widgetui/ControlsPanelModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "intents/ControlWidgets.h"
#include "keypad/KeyPress.h"
#include "widgetui/TimelineReloads.h"

#include <QVariantMap>

#include <exception>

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
    connect(&TimelineReloads::instance(), &TimelineReloads::reloadRequested, this, &ControlsPanelModel::refresh);
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, [this](const QString&, bool isWidget) {
        if (isWidget) refresh();
    });
    refresh();
}

void ControlsPanelModel::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit activeChanged();
    refresh();
}

void ControlsPanelModel::switchKeyControl(int index) {
    if (index < 0 || index >= keyControls_.size()) return;
    const QString button = keyControls_.at(index).toMap().value(QStringLiteral("button")).toString();
    intents::CSetValueAppIntent intent(button.toStdString());
    intent.value = !intents::CControlWidget::isOn;  // an off toggle switched on; the intent ignores it
    try {
        intent.perform();
    } catch (const std::exception& error) {
        qWarning("control %s not handled: %s", qUtf8Printable(button), error.what());
        return;
    }
    emit keyControlSwitched(button);
    // The host asks for fresh timelines after a control's intent, as after a widget key; this panel too.
    TimelineReloads::instance().reloadAll();
}

void ControlsPanelModel::touchDisplayControl(int index) {
    const auto displays = intents::standardDisplayControls();
    if (index < 0 || index >= static_cast<int>(displays.size())) return;
    try {
        displays[static_cast<std::size_t>(index)].action().perform();
    } catch (const std::exception& error) {
        qWarning("display control not handled: %s", error.what());
    }
    refresh();
}

void ControlsPanelModel::refresh() {
    QVariantList displays;
    for (const intents::CControlWidgetDisplay& display : intents::standardDisplayControls()) {
        std::optional<std::string> actionLabel;
        try {
            if (active_) {
                actionLabel = display.actionLabel(active_, core::sharedUserDefaults(), core::sharedCalculator());
            }
        } catch (const std::exception& error) {
            qWarning("display control not drawn: %s", error.what());
        }
        displays.append(QVariantMap{
            {QStringLiteral("kind"), QString::fromLatin1(display.kind())},
            {QStringLiteral("displayName"), QString::fromLatin1(display.displayName())},
            {QStringLiteral("icon"), QString::fromLatin1(display.iconSymbol())},
            {QStringLiteral("label"), QString::fromLatin1(display.labelText())},
            {QStringLiteral("actionLabel"), QString::fromStdString(actionLabel.value_or(""))},
            {QStringLiteral("hasActionLabel"), actionLabel.has_value()},
        });
    }
    displayControls_ = displays;
    ++redraws_;
    emit displayControlsChanged();
}

}  // namespace zentaro::widgetui
