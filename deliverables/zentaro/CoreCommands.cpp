// SPDX-License-Identifier: GPL-3.0-or-later
#include "deliverables/zentaro/CoreCommands.h"

#include "core/Session.h"
#include "core/SettingsSchema.h"
#include "deliverables/zentaro/CommandLine.h"
#include "deliverables/zentaro/StoredTextOutput.h"
#include "intents/CalculatorTimeline.h"
#include "intents/KeyIntents.h"
#include "intents/ShortcutIntents.h"

#include <ctime>

namespace zentaro::cli {
namespace {

// Unlike its namesake in CommandLine.cpp, this one adds no pointer to --help. It gives the same
// exit code, 2.
int usageError(std::ostream& err, const std::string& message) {
    err << "zentaro: " << message << '\n';
    return exitUsage;
}

// Always in UTC, whatever the user's time zone, and in whole seconds: the Unix epoch gives
// 1970-01-01T00:00:00Z. Those 20 characters and the closing null fit the buffer.
std::string isoDate(core::History::Clock::time_point date) {
    const std::time_t seconds = core::History::Clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

int pressKeys(core::Session& session, std::span<const std::string> keys, std::ostream& out, std::ostream& err) {
    // As on a widget: each press is followed by the fresh entry the widget redraws with.
    const intents::Provider provider(session.userDefaults(), session.calculator());
    // Set by each completed press and dereferenced after the loop, so keys must hold at least one
    // key.
    std::optional<intents::CalculatorTimelineEntry> entry;
    for (const std::string& key : keys) {
        // One press has two outcomes: the write of the calculation and that of the history record.
        // They are tested in that order, because the message about the history says that the
        // calculation was finished.
        const core::PressOutcome outcome = intents::CAppIntent(key, true).perform(session.keyHandler());
        // What was not written stops the command: the keys after it would act on another calculation.
        if (!outcome.press.written()) {
            // The keys before this one stay pressed; nothing is rolled back. Nothing goes to
            // standard output either, since the entry is written only after the last key.
            err << "error: the key '" << key << "' was not saved: " << outcome.press.reason << '\n';
            return exitStoreError;
        }
        if (!outcome.history.written()) {
            err << "error: the calculation was finished but not saved in the history: " << outcome.history.reason
                << '\n';
            return exitStoreError;
        }
        // Replaces the entry of the key before, so only the state after the last key is printed.
        // For this, the timeline must hold at least one entry.
        entry = provider.timeline().front();
    }
    out << entry->equation << '\t' << entry->result << '\n';
    return exitSuccess;
}

int printState(core::Session& session, std::ostream& out, std::ostream&) {
    core::UserDefaults& defaults = session.userDefaults();
    // The three lines come in this fixed order, and a value that was never stored still gets its
    // line, with nothing after the "=".
    for (const std::string_view key : {core::keys::equation, core::keys::result, core::keys::calculatedEquation}) {
        out << key << '=' << escapedForOutput(defaults.string(key).value_or("")) << '\n';
    }
    return exitSuccess;
}

int printSetting(core::Session& session, const std::string& key, std::ostream& out, std::ostream& err) {
    const core::Setting* setting = core::settingNamed(key);
    if (setting == nullptr) return usageError(err, "unknown setting '" + key + "'");
    core::UserDefaults& defaults = session.userDefaults();
    // The type registered for the setting picks the reader, so the output has the same form
    // whether or not the user has changed the value.
    switch (setting->type) {
    case core::SettingType::text:
        out << defaults.string(key).value_or("") << '\n';
        break;
    case core::SettingType::boolean:
        out << (defaults.boolean(key) ? "true" : "false") << '\n';
        break;
    case core::SettingType::integer:
        out << defaults.integer(key) << '\n';
        break;
    }
    return exitSuccess;
}

int changeSetting(core::Session& session, const std::string& key, const std::string& value, std::ostream&,
                  std::ostream& err) {
    const core::Setting* setting = core::settingNamed(key);
    if (setting == nullptr) return usageError(err, "unknown setting '" + key + "'");
    // The text is converted to the setting's type before anything is stored. A text that does not
    // fit leaves the old value in place, and the refusal becomes the message.
    const core::SettingValue typed = core::settingValueFromText(*setting, value);
    if (!typed.value) return usageError(err, typed.refusal);
    session.userDefaults().set(key, *typed.value);
    return exitSuccess;
}

int runShortcut(core::Session& session, const std::string& name, std::ostream& out, std::ostream& err) {
    // The name must equal the intent's title exactly, with its space and capitals.
    if (name == intents::GetFormulaIntent::traits.title) {
        out << intents::GetFormulaIntent().perform(session.userDefaults(), session.calculator()).value << '\n';
    } else if (name == intents::GetResultIntent::traits.title) {
        out << intents::GetResultIntent().perform(session.userDefaults(), session.calculator()).value << '\n';
    } else {
        return usageError(err, "unknown shortcut '" + name + "' (\"Get Expression\" or \"Get Result\")");
    }
    return exitSuccess;
}

int printHistory(core::Session& session, std::ostream& out, std::ostream&) {
    // Three fields to a line, parted by tabs. The stored texts are escaped so that a control
    // character in them cannot break up the line. An empty history prints nothing and succeeds.
    for (const core::History& record : session.historyStore().fetchNewestFirst()) {
        out << isoDate(record.date) << '\t' << escapedForOutput(record.equation) << '\t'
            << escapedForOutput(record.result) << '\n';
    }
    return exitSuccess;
}

}  // namespace zentaro::cli
