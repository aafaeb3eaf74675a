// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PastedKeyText.h"

#include "core/UserDefaultsController.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace zentaro::app {
namespace {

// Checks which text pastedKeyText passes on from the clipboard for a given locale. Each row gets a
// fresh settings store and a calculator built on it, because the cleaned text counts only if that
// calculator can evaluate it. A row without a value expects nothing to be sent.
struct PasteRow {
    const char* locale;
    const char* clipboard;
    std::optional<std::string> sent;
};

void PrintTo(const PasteRow& row, std::ostream* out) { *out << row.locale << " \"" << row.clipboard << '"'; }

class Pasting : public ::testing::TestWithParam<PasteRow> {};

TEST_P(Pasting, SendsTheCleanedTextOnlyWhenItEvaluates) {
    testing::TemporaryFolder folder;
    core::UserDefaults defaults(folder / "defaults.sqlite");
    core::UserDefaultsController::registerStandardDefaults(defaults);
    const core::Calculator calculator(defaults, GetParam().locale);
    EXPECT_EQ(pastedKeyText(GetParam().clipboard, calculator), GetParam().sent);
}

// Grouping separators and white space go, but the locale's own decimal separator stays: "1.234,5"
// in German becomes "1234,5". Tabs and line ends are dropped, whereas another control character or
// bytes that are not UTF-8 refuse the whole text. "1+" is refused as incomplete.
INSTANTIATE_TEST_SUITE_P(
    Clipboards, Pasting,
    ::testing::Values(PasteRow{"en_US", "1,234.5", "1234.5"}, PasteRow{"en_US", " 12 +\t3\n", "12+3"},
                      PasteRow{"en_US", "2\u00D73\u00F74-1", "2\u00D73\u00F74-1"}, PasteRow{"en_US", "50%", "50%"},
                      PasteRow{"de_DE", "1.234,5", "1234,5"}, PasteRow{"fr_FR", "1\u202F234,5", "1234,5"},
                      PasteRow{"en_US", "hello", std::nullopt}, PasteRow{"en_US", "1+", std::nullopt},
                      PasteRow{"en_US", "", std::nullopt}, PasteRow{"en_US", " \n\t", std::nullopt},
                      PasteRow{"en_US", "1\x01+2", std::nullopt}, PasteRow{"en_US", "\xff\xfe", std::nullopt},
                      PasteRow{"en_US", "((((((((((1", std::nullopt}));

}  // namespace
}  // namespace zentaro::app
