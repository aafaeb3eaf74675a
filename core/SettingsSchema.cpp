// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsSchema.h"

#include "core/StoredText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace zentaro::core {
namespace {

using std::string_view_literals::operator""sv;

// The entry order is what settingsSchema() hands out. Fields left out take the defaults in
// Setting, so launchCount accepts the full 64-bit range and isWidgetLoaded has no registered
// default. The array size must equal the number of entries: a larger one compiles and adds
// settings with an empty key.
constexpr std::array<Setting, 11> schema{{
    {.key = keys::equation, .type = SettingType::text, .registeredDefault = "0"sv, .mayBeEmpty = false},
    {.key = keys::result, .type = SettingType::text, .registeredDefault = "0"sv},
    {.key = keys::calculatedEquation, .type = SettingType::text, .registeredDefault = "0"sv},
    {.key = keys::decimals,
     .type = SettingType::integer,
     .registeredDefault = std::int64_t{10},
     .minimum = 0,
     .maximum = 10},
    {.key = keys::hapticFeedbackApp, .type = SettingType::boolean, .registeredDefault = true},
    {.key = keys::buttonSoundApp, .type = SettingType::boolean, .registeredDefault = true},
    {.key = keys::hapticFeedbackWidget, .type = SettingType::boolean, .registeredDefault = true},
    {.key = keys::buttonSoundWidget, .type = SettingType::boolean, .registeredDefault = true},
    {.key = keys::saveHistory, .type = SettingType::boolean, .registeredDefault = true},
    {.key = keys::isWidgetLoaded, .type = SettingType::boolean},
    {.key = keys::launchCount, .type = SettingType::integer},
}};

// Accepts only a complete decimal number: "12" gives 12, while "", "+5", " 5" and "5.0" give
// nothing. std::from_chars stops at the first character it cannot use, so comparing stop with end
// is what refuses "12x"; a number too large for 64 bits comes back as an error.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::span<const Setting> settingsSchema() { return schema; }

const Setting* settingNamed(std::string_view key) {
    const auto found = std::find_if(schema.begin(), schema.end(), [key](const Setting& s) { return s.key == key; });
    // The pointer leads into the static table, so it stays valid for the whole run.
    return found == schema.end() ? nullptr : &*found;
}

// For keys fixed in the code, where a miss is a programming error; a key that comes from input
// goes through settingNamed(), which returns null instead of throwing.
const Setting& setting(std::string_view key) {
    const Setting* found = settingNamed(key);
    if (found == nullptr) throw std::logic_error("no shared setting named " + std::string(key));
    return *found;
}

std::map<std::string, DefaultsValue, std::less<>> registeredSettingDefaults() {
    std::map<std::string, DefaultsValue, std::less<>> defaults;
    for (const Setting& entry : schema) {
        // isWidgetLoaded and launchCount are skipped here, so the map holds nine of the eleven
        // settings.
        if (!entry.registeredDefault) continue;
        std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                // Text is copied into a std::string of its own; a bool or an integer goes in with
                // its type unchanged.
                if constexpr (std::is_same_v<Value, std::string_view>) {
                    defaults.emplace(std::string(entry.key), std::string(value));
                } else {
                    defaults.emplace(std::string(entry.key), value);
                }
            },
            *entry.registeredDefault);
    }
    return defaults;
}

// Exactly one half of the answer is filled: a value with an empty refusal, or no value with the
// reason.
SettingValue settingValueFromText(const Setting& setting, std::string_view text) {
    const std::string key(setting.key);
    switch (setting.type) {
    case SettingType::text:
        if (text.empty() && !setting.mayBeEmpty) {
            return {std::nullopt,
                    setting.key == keys::equation ? "the expression cannot be empty" : key + " cannot be empty"};
        }
        // What a key could not write is not written otherwise either: every surface must read it back.
        if (const std::optional<std::string> reason = whyTextIsRefused(text)) {
            return {std::nullopt, key + " is not changed: " + *reason};
        }
        return {DefaultsValue(std::string(text)), {}};
    case SettingType::boolean:
        if (text != "true" && text != "false") return {std::nullopt, key + " takes true or false"};
        return {DefaultsValue(text == "true"), {}};
    case SettingType::integer: {
        const std::optional<std::int64_t> number = parseInteger(text);
        if (!number) return {std::nullopt, key + " takes a whole number"};
        // Both bounds are inclusive: decimals takes 0 and 10 and refuses 11.
        if (*number < setting.minimum || *number > setting.maximum) {
            return {std::nullopt, key + " takes a number from " + std::to_string(setting.minimum) + " to " +
                                      std::to_string(setting.maximum)};
        }
        return {DefaultsValue(*number), {}};
    }
    }
    // Reached only when type holds none of the three enumerators.
    return {std::nullopt, key + " cannot be stored"};
}

// carriedResult is listed although it is no setting in the table. Session passes this set to its
// UserDefaults together with the number format, so a new key whose text holds numbers belongs here
// too.
std::set<std::string, std::less<>> numberTextKeys() {
    return {std::string(keys::equation), std::string(keys::result), std::string(keys::calculatedEquation),
            std::string(keys::carriedResult)};
}

}  // namespace zentaro::core
