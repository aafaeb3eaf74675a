// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ButtonFeedbackChoice.h"

#include "core/UserDefaultsController.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::app {
namespace {

// Checks the mapping between the feedback choices and their app and widget flags, first as plain
// functions, then through a stored pair. One table drives both halves: the mapping test takes a
// row per run, while the store tests loop over it, once for the haptics keys and once for the
// sounds keys. Each store test gets its own temporary database with the standard defaults
// registered.
struct ChoiceRow {
    std::string_view choice;
    FeedbackFlags flags;
};

// Each choice and the pair of flags it stands for, both ways.
constexpr ChoiceRow choiceTable[] = {
    {"Off", {false, false}},
    {"App", {true, false}},
    {"Widgets", {false, true}},
    {"App & Widgets", {true, true}},
};

class ChoiceMapping : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(ChoiceMapping, ChoiceGivesItsPairAndThePairGivesItsChoice) {
    EXPECT_EQ(flagsForChoice(GetParam().choice), GetParam().flags);
    EXPECT_EQ(choiceForFlags(GetParam().flags), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(FourChoices, ChoiceMapping, ::testing::ValuesIn(choiceTable));

TEST(ChoiceMapping, TheChoicesInTheirOrder) {
    // Asserted, not expected, so a shorter list ends the test before the loop indexes past its
    // end.
    ASSERT_EQ(buttonFeedbackChoices.size(), std::size(choiceTable));
    for (std::size_t i = 0; i < std::size(choiceTable); ++i) EXPECT_EQ(buttonFeedbackChoices[i], choiceTable[i].choice);
}

TEST(ChoiceMapping, AnyOtherTextCountsAsWidgets) {
    // Near misses in case, spacing or one extra letter show that the match is exact.
    for (const std::string_view text : {"", "off", "App &  Widgets", "Widgets ", "Apps", "\xff"})
        EXPECT_EQ(flagsForChoice(text), (FeedbackFlags{false, true})) << text;
}

struct StoredRow {
    const FeedbackKeys* keys;
    const char* name;
};

class StoredChoice : public ::testing::TestWithParam<StoredRow> {
protected:
    StoredChoice() : defaults_(folder_ / "defaults.sqlite") {
        core::UserDefaultsController::registerStandardDefaults(defaults_);
    }

    // Declared before the store, so the folder exists when the database opens and outlasts it on
    // destruction.
    testing::TemporaryFolder folder_;
    core::UserDefaults defaults_;
};

TEST_P(StoredChoice, EachChoiceWritesItsPairAndReadsBack) {
    const FeedbackKeys& keys = *GetParam().keys;
    for (const ChoiceRow& row : choiceTable) {
        storeChoice(defaults_, keys, row.choice);
        // Reading the flags directly catches a swapped pair that storing and reading back would
        // cancel out.
        EXPECT_EQ(defaults_.boolean(keys.app), row.flags.app) << row.choice;
        EXPECT_EQ(defaults_.boolean(keys.widget), row.flags.widget) << row.choice;
        EXPECT_EQ(storedChoice(defaults_, keys), row.choice);
    }
}

TEST_P(StoredChoice, StoredFlagsGiveTheChoiceTheSheetOpensOn) {
    const FeedbackKeys& keys = *GetParam().keys;
    // Must precede the loop, while only the registered defaults answer.
    EXPECT_EQ(storedChoice(defaults_, keys), "App & Widgets");  // both registered true
    for (const ChoiceRow& row : choiceTable) {
        defaults_.set(keys.app, row.flags.app);
        defaults_.set(keys.widget, row.flags.widget);
        EXPECT_EQ(storedChoice(defaults_, keys), row.choice);
    }
}

TEST_P(StoredChoice, OneChoiceLeavesTheOtherPairAlone) {
    const FeedbackKeys& keys = *GetParam().keys;
    // Compares addresses, which works because the parameter points at the global pair itself.
    const FeedbackKeys& other = &keys == &hapticsKeys ? soundsKeys : hapticsKeys;
    storeChoice(defaults_, keys, "Off");
    EXPECT_EQ(storedChoice(defaults_, other), "App & Widgets");
}

INSTANTIATE_TEST_SUITE_P(HapticsAndSounds, StoredChoice,
                         ::testing::Values(StoredRow{&hapticsKeys, "haptics"}, StoredRow{&soundsKeys, "sounds"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StoredChoiceKeys, EachPairNamesItsStoreKeys) {
    EXPECT_EQ(hapticsKeys.app, "hapticFeedbackApp");
    EXPECT_EQ(hapticsKeys.widget, "hapticFeedbackWidget");
    EXPECT_EQ(soundsKeys.app, "buttonSoundApp");
    EXPECT_EQ(soundsKeys.widget, "buttonSoundWidget");
}

}  // namespace
}  // namespace zentaro::app
