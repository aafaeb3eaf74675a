// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProcessLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zentaro::core {
namespace {

// Checks how the locale name for numbers is derived from POSIX-style environment values. One table
// covers turning a single value into a name, another the choice among three values, where unset
// and empty count alike. Both work on plain arguments. The last test goes through the real process
// environment instead, so it swaps the variables with scoped guards that put them back at the end
// of each block.
struct PosixCase {
    const char* value;
    const char* localeName;
};

class PosixLocaleNames : public ::testing::TestWithParam<PosixCase> {};

TEST_P(PosixLocaleNames, DropEncodingAndModifier) {
    EXPECT_EQ(localeNameFromPosix(GetParam().value), GetParam().localeName);
}

// The name ends at the first "." or "@", so "de_DE.utf8@euro" gives "de_DE". What is left decides
// the rest: nothing (".UTF-8", "@euro"), "C" and "POSIX" become "en_US".
INSTANTIATE_TEST_SUITE_P(Values, PosixLocaleNames,
                         ::testing::Values(PosixCase{"de_DE", "de_DE"}, PosixCase{"de_DE.UTF-8", "de_DE"},
                                           PosixCase{"de_DE.utf8@euro", "de_DE"}, PosixCase{"sr_RS@latin", "sr_RS"},
                                           PosixCase{"en_US.ISO-8859-1", "en_US"}, PosixCase{"fr", "fr"},
                                           PosixCase{"C", "en_US"}, PosixCase{"POSIX", "en_US"},
                                           PosixCase{"C.UTF-8", "en_US"}, PosixCase{".UTF-8", "en_US"},
                                           PosixCase{"@euro", "en_US"}, PosixCase{"", "en_US"}));

// The three values stand in order of strength. No value means the variable is unset, which differs
// from set but empty, though the choice skips both.
struct EnvironmentCase {
    std::optional<std::string> lcAll;
    std::optional<std::string> lcNumeric;
    std::optional<std::string> lang;
    std::string localeName;
};

class EnvironmentLocales : public ::testing::TestWithParam<EnvironmentCase> {};

// The result points into the caller's string, so that string has to outlive it.
std::optional<std::string_view> view(const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    return std::string_view(*value);
}

TEST_P(EnvironmentLocales, FirstNonEmptyValueWins) {
    const EnvironmentCase& c = GetParam();
    EXPECT_EQ(numbersLocaleName(view(c.lcAll), view(c.lcNumeric), view(c.lang)), c.localeName);
}

INSTANTIATE_TEST_SUITE_P(Values, EnvironmentLocales,
                         ::testing::Values(EnvironmentCase{std::nullopt, std::nullopt, std::nullopt, "en_US"},
                                           EnvironmentCase{std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE"},
                                           EnvironmentCase{std::nullopt, "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR"},
                                           EnvironmentCase{"de_CH.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "de_CH"},
                                           EnvironmentCase{"", "", "de_DE.UTF-8", "de_DE"},
                                           EnvironmentCase{"", "fr_FR", "", "fr_FR"},
                                           EnvironmentCase{"", "", "", "en_US"},
                                           // "C" set in a stronger variable still wins over the weaker ones.
                                           EnvironmentCase{"C", "fr_FR", "de_DE", "en_US"},
                                           EnvironmentCase{std::nullopt, "POSIX", "de_DE", "en_US"}));

// Sets or unsets a variable for the length of a test and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied at once, because the pointer from getenv may stop being valid when the variable
        // is changed below.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null unsets the variable, while "" sets it to an empty value; the tests use both.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // No saved value means the variable was unset before, so it is unset again rather than left
    // empty.
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, perhaps after someone else had set it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Keeps the pointer and not a copy, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProcessLocale, ReadsTheEnvironment) {
    {
        // Unset first of all because a value in the environment of the test run would outrank
        // LC_NUMERIC and decide the result.
        ScopedVariable all("LC_ALL", nullptr);
        ScopedVariable numeric("LC_NUMERIC", "de_DE.UTF-8");
        ScopedVariable lang("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(processLocaleName(), "de_DE");
    }
    {
        ScopedVariable all("LC_ALL", "");
        ScopedVariable numeric("LC_NUMERIC", nullptr);
        ScopedVariable lang("LANG", "C.UTF-8");
        EXPECT_EQ(processLocaleName(), "en_US");
    }
}

}  // namespace
}  // namespace zentaro::core
