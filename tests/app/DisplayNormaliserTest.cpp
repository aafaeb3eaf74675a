#include "keypad/DisplayNormaliser.h"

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

INSTANTIATE_TEST_SUITE_P(Rows, NormalisedEnd, ::testing::Values(
    EndRow{"07", "7"},
    EndRow{"0012+07", "0012+7"},
    EndRow{"12×1234", "12×1,234"},
    EndRow{"5÷12345", "5÷12,345"},
    EndRow{"2-01.50", "2-01.50"},       // a fraction being typed stays as typed
    EndRow{"3+", "3+"},
    EndRow{"(4)", "(4)"},
    EndRow{"1 + 007", "1 + 7"},
    EndRow{"   ", ""},                  // spaces only: shown cleared
    EndRow{"", ""}));

TEST(NormalisedEnd, AgreesWithTheWholeTextWhereThatWasNormalisedBefore) {
    DisplayNormaliser normaliser("en_US");
    for (const std::string typed : {"1,234×5-67+08", "12+3%", "9×6+1", "1,000,0000"}) {
        EXPECT_EQ(normaliser.normalisedEnd(typed, 10), normaliser.normalised(typed, 10)) << typed;
    }
}

}  // namespace
}  // namespace zentaro::keypad
