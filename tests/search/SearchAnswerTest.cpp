// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts the desktop's search answers, and with what: the same reading as a paste into the calculator.
#include "core/Session.h"
#include "deliverables/vobrel-search/SearchAnswer.h"
#include "platform/SilentFeedback.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace zentaro::search {
namespace {

struct Row {
    std::string locale;
    std::string text;
    std::optional<std::string> expression;  // none: no answer at all
    std::string result = {};
    std::int64_t decimals = 10;
};

class SearchAnswers : public ::testing::TestWithParam<Row> {};

TEST_P(SearchAnswers, AreTheCalculatorsReadingOfThePastedText) {
    const Row& row = GetParam();
    const testing::TemporaryFolder folder;
    core::Session session(folder.path(), std::make_shared<platform::SilentFeedback>(), row.locale);
    const std::optional<SearchAnswer> answer = answerQuery(row.text, session.calculator(), row.decimals);
    ASSERT_EQ(answer.has_value(), row.expression.has_value()) << row.text.substr(0, 40);
    if (!answer) return;
    EXPECT_EQ(answer->expression, *row.expression);
    EXPECT_EQ(answer->result, row.result);
    // Answering writes nothing: the stored calculation is still the cleared one.
    EXPECT_EQ(session.userDefaults().string(core::keys::equation).value_or("0"), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SearchAnswers,
    ::testing::Values(Row{"en_US", "12*3+4", "12*3+4", "40"}, Row{"en_US", " 12 \u00D7 3 + 4\n", "12\u00D73+4", "40"},
                      Row{"en_US", "1,234+1", "1234+1", "1,235"}, Row{"en_US", "10\u00F74", "10\u00F74", "2.5"},
                      Row{"en_US", "2\u22125", "2\u22125", "-3"}, Row{"en_US", "1/3", "1/3", "0.33", 2},
                      Row{"en_US", "2^40", "2^40", "1.0995116278E12"}, Row{"de_DE", "1,5*2", "1,5*2", "3"},
                      Row{"de_DE", "1.000+1", "1000+1", "1.001"}, Row{"en_US", "sin(0)", "sin(0)", "0"},
                      // Not sums: words, names, file names, lone numbers, versions and addresses.
                      Row{"en_US", "firefox", std::nullopt}, Row{"en_US", "pi", std::nullopt},
                      Row{"en_US", "42", std::nullopt}, Row{"en_US", "-42", std::nullopt},
                      Row{"en_US", "4,200", std::nullopt}, Row{"en_US", "notes.txt", std::nullopt},
                      Row{"en_US", "3.14.1", std::nullopt}, Row{"en_US", "10.0.0.1", std::nullopt},
                      Row{"en_US", "", std::nullopt}, Row{"en_US", " \t", std::nullopt},
                      // Sums without a number for an answer.
                      Row{"en_US", "1\u00F70", std::nullopt}, Row{"en_US", "sqrt(0-1)", std::nullopt},
                      Row{"en_US", "9^999", std::nullopt}, Row{"en_US", "1+", std::nullopt},
                      // Hostile: not UTF-8, control characters, too long.
                      Row{"en_US", "1+\xFF", std::nullopt},
                      Row{"en_US",
                          std::string("1+\0"
                                      "2",
                                      4),
                          std::nullopt},
                      Row{"en_US", "1+\x1B[2J", std::nullopt},
                      Row{"en_US", std::string(1001, '1') + "+1", std::nullopt},
                      Row{"en_US", std::string(999, '(') + "1", std::nullopt}));

}  // namespace
}  // namespace zentaro::search
