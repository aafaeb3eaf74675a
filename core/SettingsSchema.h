// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/UserDefaults.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zentaro::core {

// The store keys every surface shares.
namespace keys {
inline constexpr std::string_view equation = "equation";
inline constexpr std::string_view result = "result";
inline constexpr std::string_view calculatedEquation = "calculatedEquation";
inline constexpr std::string_view decimals = "decimals";
inline constexpr std::string_view hapticFeedbackApp = "hapticFeedbackApp";
inline constexpr std::string_view buttonSoundApp = "buttonSoundApp";
inline constexpr std::string_view hapticFeedbackWidget = "hapticFeedbackWidget";
inline constexpr std::string_view buttonSoundWidget = "buttonSoundWidget";
inline constexpr std::string_view saveHistory = "saveHistory";
inline constexpr std::string_view isWidgetLoaded = "isWidgetLoaded";
inline constexpr std::string_view launchCount = "launchCount";
// The number "=" left leading the expression, and the exact value it stands for (see CarriedResult); kept by
// the key handler, never a setting of its own.
inline constexpr std::string_view carriedResult = "carriedResult";
inline constexpr std::string_view carriedValue = "carriedValue";
}  // namespace keys

// The keys whose text values hold the calculation's numbers, which the stores keep in one format.
std::set<std::string, std::less<>> numberTextKeys();

enum class SettingType { text, boolean, integer };

// One key of the shared store: the type its readers expect, what it reads as before anything is written,
// and what may be written to it. Every program registers, reads and checks its settings from this one
// table.
struct Setting {
    std::string_view key;
    SettingType type;
    // None: reading it before anything was written gives the type's empty value (false, 0, no text).
    std::optional<std::variant<std::string_view, bool, std::int64_t>> registeredDefault = std::nullopt;
    // For integers, the values it accepts.
    std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t maximum = std::numeric_limits<std::int64_t>::max();
    // For text: whether it may be written empty.
    bool mayBeEmpty = true;
};

// Every shared setting, in the order the command line lists them.
std::span<const Setting> settingsSchema();
// The setting with this key; null for a key no program reads.
const Setting* settingNamed(std::string_view key);
// The setting of a key every program reads.
const Setting& setting(std::string_view key);

// The registered defaults of every setting that has one, as the store takes them.
std::map<std::string, DefaultsValue, std::less<>> registeredSettingDefaults();

// A value for a setting read from its text form ("true", "12", any text), or why it cannot be stored: the
// wrong type, outside its range, or a text that a key press could not have written either.
struct SettingValue {
    std::optional<DefaultsValue> value;
    std::string refusal;
};
SettingValue settingValueFromText(const Setting& setting, std::string_view text);

}  // namespace zentaro::core
