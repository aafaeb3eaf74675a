// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetui/WidgetEntryModel.h"

#include "core/Session.h"
#include "intents/CalculatorTimeline.h"
#include "keypad/KeyPress.h"
#include "keypad/KeyboardKeys.h"
#include "keypad/SurfaceSession.h"
#include "platform/qt/LogCategories.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace zentaro::widgetui {
namespace {

// Fills a widget's display from a timeline provider, which is made anew from the session's user
// defaults and calculator for each reading, snapshot or placeholder. Binding installs the reading
// and then connects what triggers it: the session's reload request and key presses.
// followStoredCalculation adds changes of the store as a further trigger, for widgets that ask for
// it. Typed keys are passed to the session's KeyPress, the same object the display follows.
intents::Provider providerOf(core::Session& core) { return intents::Provider(core.userDefaults(), core.calculator()); }

// Snapshot and placeholder entries come through here, while the regular reading hands over its
// equation and result as a pair.
keypad::DisplayState entryState(const intents::CalculatorTimelineEntry& entry) {
    return keypad::makeDisplayState(entry.equation, entry.result, entry.result, 10);
}

}  // namespace

WidgetEntryModel::WidgetEntryModel(QObject* parent) : CalculationDisplay(parent) {}

WidgetEntryModel::WidgetEntryModel(keypad::SurfaceSession& session, QObject* parent) : CalculationDisplay(parent) {
    beginWith(session);
}

void WidgetEntryModel::begin(keypad::SurfaceSession& session) {
    core::Session& core = session.core();
    // The provider's timeline; a store that fails is said in the log at each reading, and the widget keeps
    // its entry.
    setReading(keypad::calculatedDisplayReading(core.userDefaults(),
                                                [&core] {
                                                    // The function keeps a reference to the session's
                                                    // core, not a copy, so the core must outlive every
                                                    // reading.
                                                    const auto timeline = providerOf(core).timeline();
                                                    // front() needs at least one entry, so an empty
                                                    // timeline becomes an exception before it is
                                                    // reached.
                                                    if (timeline.empty())
                                                        throw std::logic_error("the timeline has no entry");
                                                    // Only the first entry is drawn. The pair is built
                                                    // by value, since the timeline itself ends with this
                                                    // function.
                                                    return std::pair(timeline.front().equation,
                                                                     timeline.front().result);
                                                }),
               QString::fromStdString(core.calculator().decimalSeparator()));
    connect(&session, &keypad::SurfaceSession::timelinesReloadRequested, this, &WidgetEntryModel::reload);
    // The host asks for a new timeline after every key intent a widget runs.
    followPresses(session.keyPress(), true, true);
}

// Needs a bound session, from which it takes the path of the database behind the user defaults
// that the reading uses.
void WidgetEntryModel::followStoredCalculation() { followStore(session().core().userDefaults().database().path()); }

void WidgetEntryModel::showSnapshot() {
    // The snapshot is passed as a function, so the provider is asked when the refresh runs it and
    // not at this call.
    refreshWith([&core = session().core()] { return entryState(providerOf(core).snapshot()); });
}

bool WidgetEntryModel::typeKey(int key, const QString& text, int modifiers) {
    const QString identifier = keypad::keyForKeyboard(key, text, Qt::KeyboardModifiers(modifiers), decimalSeparator());
    // An empty identifier means that the key is not a calculator key; the store is left alone.
    if (identifier.isEmpty()) return false;
    session().keyPress().press(identifier, true);
    return true;
}

void WidgetEntryModel::showPlaceholder() {
    try {
        // Unlike the snapshot, the placeholder is made during this call, so its exceptions must be
        // caught here or they would reach QML. If making it fails, show is not called and the
        // display keeps what it had.
        show(entryState(providerOf(session().core()).placeholder()));
    } catch (const std::exception& error) {
        qCWarning(logging::widgets, "the widget placeholder could not be made: %s", error.what());
    }
}

}  // namespace zentaro::widgetui
