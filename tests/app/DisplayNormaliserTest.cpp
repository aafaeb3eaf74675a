// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/DisplayNormaliser.h"

#include "core/Calculator.h"
#include "core/UserDefaults.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace zentaro::keypad {
namespace {

struct EndRow {
    std::string typed;
    std::string shown;
};

class NormalisedEnd : public ::testing::TestWithParam<EndRow> {};

// Only the number the next key extends is written again; the rest waits for the next calculation.
TEST_P(NormalisedEnd, WritesTheLastNumberOnly) {
    DisplayNormaliser normaliser("en_US");
    EXPECT_EQ(normaliser.normalisedEnd(GetParam().typed, 10), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, NormalisedEnd,
                         ::testing::Values(EndRow{"07", "7"}, EndRow{"0012+07", "0012+7"},
                                           EndRow{"12×1234", "12×1,234"}, EndRow{"5÷12345", "5÷12,345"},
                                           EndRow{"2-01.50", "2-01.50"},  // a fraction being typed stays as typed
                                           EndRow{"3+", "3+"}, EndRow{"(4)", "(4)"}, EndRow{"1 + 007", "1 + 7"},
                                           EndRow{"2+1e999",
                                                  "2+1e999"},  // too large for a double: "∞" would not read back
                                           EndRow{"   ", ""},  // spaces only: shown cleared
                                           EndRow{"", ""}));

TEST(NormalisedEnd, AgreesWithTheWholeTextWhereThatWasNormalisedBefore) {
    DisplayNormaliser normaliser("en_US");
    for (const std::string typed : {"1,234×5-67+08", "12+3%", "9×6+1", "1,000,0000"}) {
        EXPECT_EQ(normaliser.normalisedEnd(typed, 10), normaliser.normalised(typed, 10)) << typed;
    }
}

// A press shows the expression as the calculation will store it, so the next key never jumps: both read
// and write numbers through the same rules.
TEST(Normalised, WritesEveryNumberAsTheCalculationStoresIt) {
    testing::TemporaryFolder folder;
    core::UserDefaults defaults(folder / "defaults.sqlite");
    core::Calculator calculator(defaults, "en_US");
    DisplayNormaliser normaliser("en_US");
    const std::string huge(400, '9');
    for (const std::string& typed : {std::string("0012+07×1234"), std::string("1,2,3-4"), std::string("2.50÷(3)%"),
                                     std::string("1e999+1"), huge + "+1", std::string("7 8")}) {
        EXPECT_EQ(normaliser.normalised(typed, 10), calculator.prepare(typed, 10).equation) << typed.substr(0, 20);
    }
}

}  // namespace
}  // namespace zentaro::keypad
