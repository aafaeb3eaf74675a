#include "widgetui/WidgetEntryModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "intents/CalculatorTimeline.h"
#include "keypad/KeyPress.h"
#include "widgetui/TimelineReloads.h"

#include <exception>

namespace zentaro::widgetui {
namespace {

intents::Provider provider() { return intents::Provider(core::sharedUserDefaults(), core::sharedCalculator()); }

}  // namespace

WidgetEntryModel::WidgetEntryModel(QObject* parent) : QObject(parent) {
    connect(&TimelineReloads::instance(), &TimelineReloads::reloadRequested, this, &WidgetEntryModel::reload);
    // The host asks for a new timeline after every key intent a widget runs.
    connect(&keypad::KeyPress::instance(), &keypad::KeyPress::pressed, this, [this](const QString&, bool isWidget) {
        if (isWidget) reload();
    });
}

QString WidgetEntryModel::decimalSeparator() const {
    try {
        return QString::fromStdString(core::sharedCalculator().decimalSeparator());
    } catch (const std::exception& error) {
        qWarning("the calculator is not available: %s", error.what());
        return QStringLiteral(".");
    }
}

void WidgetEntryModel::reload() {
    try {
        const auto timeline = provider().timeline();
        if (!timeline.empty()) show(timeline.front().equation, timeline.front().result);
    } catch (const std::exception& error) {
        // A store that stays locked keeps the last entry on screen until the next reload.
        qWarning("the widget timeline could not be read: %s", error.what());
    }
}

void WidgetEntryModel::showSnapshot() {
    try {
        const auto entry = provider().snapshot();
        show(entry.equation, entry.result);
    } catch (const std::exception& error) {
        qWarning("the widget preview could not be made: %s", error.what());
    }
}

void WidgetEntryModel::showPlaceholder() {
    try {
        const auto entry = provider().placeholder();
        show(entry.equation, entry.result);
    } catch (const std::exception& error) {
        qWarning("the widget placeholder could not be made: %s", error.what());
    }
}

void WidgetEntryModel::show(const std::string& equation, const std::string& result) {
    equation_ = QString::fromStdString(equation);
    result_ = QString::fromStdString(result);
    ++redraws_;
    emit entryChanged();
}

}  // namespace zentaro::widgetui
