// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsSchema.h"

#include "core/UserDefaults.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zentaro::core {
namespace {

// Checks that the settings table and its text parser agree. The first test feeds texts to single
// settings and expects either a typed value or the exact words of the refusal. The second walks
// the whole table, reads each registered default back from a new store, turns it into text and
// gives it to the same parser. A default that breaks its setting's own rules therefore fails here.
struct TextCase {
    std::string_view key;
    std::string text;
    std::optional<DefaultsValue> value;
    std::string refusal;
};

TEST(SettingsSchema, ReadsTheTextFormOrSaysWhyNot) {
    // In each row either the value is set and the refusal is empty, or the other way round. Empty
    // text is refused for equation but accepted for result. The twenty nines exceed the largest
    // 64-bit integer, 9223372036854775807, and get the same words as text that is no number.
    const TextCase cases[] = {
        {keys::equation, "12+3", DefaultsValue(std::string("12+3")), ""},
        {keys::equation, "", std::nullopt, "the expression cannot be empty"},
        {keys::result, "", DefaultsValue(std::string()), ""},
        {keys::equation, "1\n2", std::nullopt, "equation is not changed: it contains a control character"},
        {keys::saveHistory, "false", DefaultsValue(false), ""},
        {keys::saveHistory, "no", std::nullopt, "saveHistory takes true or false"},
        {keys::decimals, "0", DefaultsValue(std::int64_t{0}), ""},
        {keys::decimals, "10", DefaultsValue(std::int64_t{10}), ""},
        {keys::decimals, "11", std::nullopt, "decimals takes a number from 0 to 10"},
        {keys::decimals, "-1", std::nullopt, "decimals takes a number from 0 to 10"},
        {keys::decimals, "2.5", std::nullopt, "decimals takes a whole number"},
        {keys::launchCount, "", std::nullopt, "launchCount takes a whole number"},
        {keys::launchCount, "-7", DefaultsValue(std::int64_t{-7}), ""},
        {keys::launchCount, "99999999999999999999", std::nullopt, "launchCount takes a whole number"},
    };
    for (const TextCase& c : cases) {
        const SettingValue read = settingValueFromText(setting(c.key), c.text);
        EXPECT_EQ(read.value, c.value) << c.key << " " << c.text;
        EXPECT_EQ(read.refusal, c.refusal) << c.key << " " << c.text;
    }
}

// The table is what every program registers and checks: each key once, every default of its own type and
// accepted by its own rules.
TEST(SettingsSchema, EveryRegisteredDefaultIsOneItsSettingAccepts) {
    std::set<std::string_view> seen;
    // insert() reports false in second when the key is already in the set, which exposes a
    // duplicate.
    for (const Setting& entry : settingsSchema()) EXPECT_TRUE(seen.insert(entry.key).second) << entry.key;
    EXPECT_EQ(settingNamed("unknown"), nullptr);

    testing::TemporaryFolder folder;
    // The store file is new, so the reads below find registered defaults and no saved values.
    UserDefaults defaults(folder / "defaults.sqlite");
    defaults.registerDefaults(registeredSettingDefaults());
    for (const Setting& entry : settingsSchema()) {
        std::string text;
        // Rebuilds the text form by type, since the parser takes text and the store returns typed
        // values.
        switch (entry.type) {
        case SettingType::text:
            // A missing default turns into empty text, which equation refuses, so it does not slip
            // through there.
            text = defaults.string(entry.key).value_or("");
            break;
        case SettingType::boolean:
            // Written as words because the parser takes "true" or "false" for a boolean.
            text = defaults.boolean(entry.key) ? "true" : "false";
            break;
        case SettingType::integer:
            text = std::to_string(defaults.integer(entry.key));
            break;
        }
        EXPECT_TRUE(settingValueFromText(entry, text).value) << entry.key << " reads as " << text;
    }
    // Pins two defaults by value, as the loop would accept other valid ones too; 10 is also the
    // top of the range decimals allows.
    EXPECT_EQ(defaults.integer(keys::decimals), 10);
    EXPECT_EQ(defaults.string(keys::equation), "0");
}

}  // namespace
}  // namespace zentaro::core
