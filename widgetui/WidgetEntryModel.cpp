#include "widgetui/WidgetEntryModel.h"

#include "core/Calculator.h"
#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "intents/CalculatorTimeline.h"
#include "widgetui/TimelineReloads.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentaro::widgetui {
namespace {

intents::Provider provider() { return intents::Provider(core::sharedUserDefaults(), core::sharedCalculator()); }

keypad::DisplayState entryState(const intents::CalculatorTimelineEntry& entry) {
    return keypad::makeDisplayState(entry.equation, entry.result, entry.result, 10);
}

// The provider's timeline. A store that cannot be opened is said in the log at each reading, and the widget
// keeps its entry.
keypad::DisplayReading timelineReading() {
    try {
        return keypad::calculatedDisplayReading(core::sharedUserDefaults(), [] {
            const auto timeline = provider().timeline();
            if (timeline.empty()) throw std::logic_error("the timeline has no entry");
            return std::pair(timeline.front().equation, timeline.front().result);
        });
    } catch (const std::exception& error) {
        return [message = std::string(error.what())]() -> keypad::DisplayState { throw std::runtime_error(message); };
    }
}

QString widgetDecimalSeparator() {
    try {
        return QString::fromStdString(core::sharedCalculator().decimalSeparator());
    } catch (const std::exception& error) {
        qWarning("the calculator is not available: %s", error.what());
        return QStringLiteral(".");
    }
}

}  // namespace

WidgetEntryModel::WidgetEntryModel(QObject* parent)
    : CalculationDisplay(timelineReading(), widgetDecimalSeparator(), parent) {
    connect(&TimelineReloads::instance(), &TimelineReloads::reloadRequested, this, &WidgetEntryModel::reload);
    // The host asks for a new timeline after every key intent a widget runs.
    followPresses(true, true);
}

void WidgetEntryModel::showSnapshot() {
    refreshWith([] { return entryState(provider().snapshot()); });
}

void WidgetEntryModel::showPlaceholder() {
    try {
        show(entryState(provider().placeholder()));
    } catch (const std::exception& error) {
        qWarning("the widget placeholder could not be made: %s", error.what());
    }
}

}  // namespace zentaro::widgetui
