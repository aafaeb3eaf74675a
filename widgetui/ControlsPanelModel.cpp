// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/ControlsPanelModel.h"

#include "core/Session.h"
#include "intents/ControlWidgets.h"
#include "keypad/CalculationDisplay.h"
#include "keypad/KeyPress.h"
#include "keypad/SurfaceSession.h"
#include "platform/qt/StoreWatcher.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentaro::widgetui {
namespace {

// Both display controls' labels from one calculation, as the controls themselves give them.
keypad::DisplayReading displayControlsReading(core::UserDefaults& userDefaults, core::Calculator& calculator) {
    // The lambda holds both arguments by reference, so they must stay alive for as long as it can
    // be called.
    return keypad::calculatedDisplayReading(userDefaults, [&userDefaults, &calculator] {
        std::string equation;
        std::string result;
        // Sorted by each control's type, so the pair is equation first and result second whatever
        // order the controls come in. A control without a label gives an empty text.
        for (const intents::CControlWidgetDisplay& display : intents::standardDisplayControls()) {
            std::string label = display.actionLabel(true, userDefaults, calculator).value_or("");
            (display.displayType == intents::CControlWidgetDisplay::DisplayType::equation ? equation : result) =
                std::move(label);
        }
        return std::pair(std::move(equation), std::move(result));
    });
}

}  // namespace

ControlsPanelModel::ControlsPanelModel(QObject* parent) : QObject(parent) {}

ControlsPanelModel::ControlsPanelModel(keypad::SurfaceSession& session, QObject* parent) : ControlsPanelModel(parent) {
    beginWith(session);
}

void ControlsPanelModel::begin(keypad::SurfaceSession& session) {
    core::Session& core = session.core();
    // Built with the decimal separator of this moment. Nothing else in the class fills the list,
    // which suits a property declared CONSTANT.
    for (const intents::CControlWidget& control : intents::standardKeyControls(core.calculator().decimalSeparator())) {
        // "name" keeps the untranslated title beside the translated one, so a control can be told
        // by the same text in every language.
        keyControls_.append(QVariantMap{
            {QStringLiteral("name"), QString::fromStdString(control.title)},
            {QStringLiteral("title"), QCoreApplication::translate("Controls", control.title.c_str())},
            {QStringLiteral("button"), QString::fromStdString(control.button)},
            {QStringLiteral("icon"), QString::fromStdString(control.iconName())},
            {QStringLiteral("iconIsImage"), control.iconIsImage()},
        });
    }
    calculation_ = std::make_unique<keypad::CalculationDisplay>(
        displayControlsReading(core.userDefaults(), core.calculator()), QString());
    // The second half of a refresh: refresh() only asks for a calculation, and the labels are
    // drawn when it reports a change.
    connect(calculation_.get(), &keypad::CalculationDisplay::changed, this, &ControlsPanelModel::drawDisplayControls);
    // This, the store watcher and the widget keys below all lead to refresh(), which checks for
    // itself whether the panel is active.
    connect(&session, &keypad::SurfaceSession::timelinesReloadRequested, this, &ControlsPanelModel::refresh);
    // A change made by any program shows at once, as in every other surface.
    storeWatcher_ = std::make_unique<platform::StoreWatcher>(core.userDefaults().database().path());
    connect(storeWatcher_.get(), &platform::StoreWatcher::changed, this, &ControlsPanelModel::refresh);
    // The host asks for fresh timelines after a control's intent, as after a widget key; this panel too.
    connect(&session.keyPress(), &keypad::KeyPress::pressed, this, [this](const QString&, bool isWidget) {
        // switchKeyControl() passes true for this flag, so the panel's own key controls count as
        // widget keys here.
        if (isWidget) refresh();
    });
    // Gives the view the names and icons at once, without waiting for a calculation.
    drawDisplayControls();
}

// Defined here because the header only declares CalculationDisplay and StoreWatcher, and
// unique_ptr needs the complete types to delete them.
ControlsPanelModel::~ControlsPanelModel() = default;

void ControlsPanelModel::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit activeChanged();
    // Drawn before refreshing: a panel turned active shows what the calculation holds already and
    // then asks for a newer one. A panel turned inactive loses its action labels here, and the
    // refresh does nothing.
    drawDisplayControls();
    refresh();
}

void ControlsPanelModel::switchKeyControl(int index) {
    if (index < 0 || index >= keyControls_.size()) return;
    // Read from the same list that the view shows, so the index means the control the user sees
    // there.
    const QString button = keyControls_.at(index).toMap().value(QStringLiteral("button")).toString();
    intents::CSetValueAppIntent intent(button.toStdString());
    intent.value = !intents::CControlWidget::isOn;  // an off toggle switched on; the intent ignores it
    // The intent is copied into the lambda because the press runs on another thread and may
    // outlast this call. The key handler is only referenced and belongs to the session, which must
    // therefore outlive the press.
    session().keyPress().run(button, true, [intent, &keyHandler = session().core().keyHandler()] {
        return std::optional(intent.perform(keyHandler));
    });
    // Says that the press was handed over, not that it succeeded: no result is looked at here.
    emit keyControlSwitched(button);
}

void ControlsPanelModel::touchDisplayControl(int index) {
    const auto displays = intents::standardDisplayControls();
    if (index < 0 || index >= static_cast<int>(displays.size())) return;
    // Copied out of the local list, which is gone when this method returns, while the lambda may
    // still have to run.
    const intents::CAppIntent action = displays[static_cast<std::size_t>(index)].action();
    session().keyPress().run(
        QString::fromStdString(action.button), action.isWidget,
        [action, &keyHandler = session().core().keyHandler()] { return std::optional(action.perform(keyHandler)); });
}

void ControlsPanelModel::refresh() {
    if (active_) calculation_->refresh();  // an inactive control calculates nothing
}

void ControlsPanelModel::drawDisplayControls() {
    QVariantList displays;
    for (const intents::CControlWidgetDisplay& display : intents::standardDisplayControls()) {
        // Stays unset while the panel is inactive. The view gets an empty text both then and for
        // an empty label, so hasActionLabel is what tells the two apart.
        std::optional<QString> actionLabel;
        if (active_) {
            actionLabel = display.displayType == intents::CControlWidgetDisplay::DisplayType::equation
                              ? QString::fromStdString(calculation_->state().equation)
                              : calculation_->result();  // "Error" in the user's language
        }
        displays.append(QVariantMap{
            {QStringLiteral("kind"), QString::fromLatin1(display.kind())},
            {QStringLiteral("displayName"), QCoreApplication::translate("Controls", display.displayName())},
            {QStringLiteral("icon"), QString::fromLatin1(display.iconSymbol())},
            {QStringLiteral("label"), QCoreApplication::translate("Controls", display.labelText())},
            {QStringLiteral("actionLabel"), actionLabel.value_or(QString())},
            {QStringLiteral("hasActionLabel"), actionLabel.has_value()},
        });
    }
    // The whole list is replaced and announced on each call, without comparing it with the old
    // one.
    displayControls_ = displays;
    emit displayControlsChanged();
}

}  // namespace zentaro::widgetui
