// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserDefaults.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zentaro::core {
namespace {

using zentaro::testing::TemporaryFolder;

// Checks a key-value store kept in a file: what it returns for missing keys, how values convert
// between types, how transactions nest and how an unusable file is reported. Each test works in
// its own temporary folder, so no stored value leaks into the next. Several open a second store on
// the same path, which shows what reached the file rather than what one object remembers. The
// three entries here are fallback values, one for each of three value types.
const std::map<std::string, DefaultsValue, std::less<>> standardDefaults{
    {"equation", std::string("0")}, {"decimals", std::int64_t{10}}, {"saveHistory", true}};

// A read takes the stored value first, then the one registered with that object, and otherwise
// gives false, 0 or no string.
TEST(UserDefaultsTest, RegisteredDefaultsAreReadButNeverWritten) {
    TemporaryFolder folder;
    UserDefaults defaults(folder / "defaults.sqlite");
    defaults.registerDefaults(standardDefaults);
    EXPECT_EQ(defaults.string("equation"), "0");
    EXPECT_EQ(defaults.integer("decimals"), 10);
    EXPECT_TRUE(defaults.boolean("saveHistory"));
    EXPECT_FALSE(defaults.boolean("isWidgetLoaded"));
    EXPECT_EQ(defaults.integer("launchCount"), 0);
    EXPECT_FALSE(defaults.string("unknown").has_value());

    // Another connection without registered defaults sees nothing stored.
    UserDefaults other(folder / "defaults.sqlite");
    EXPECT_FALSE(other.value("equation").has_value());

    defaults.set("decimals", std::int64_t{2});
    EXPECT_EQ(other.integer("decimals"), 2);
    // Registering again, as a new process does, keeps the stored value.
    other.registerDefaults(standardDefaults);
    EXPECT_EQ(other.integer("decimals"), 2);
    // Removing through one connection uncovers the fallback in the other: it reads 10 again, not
    // the 2 it stored itself.
    other.remove("decimals");
    EXPECT_EQ(defaults.integer("decimals"), 10);
}

// True reads as 1, -7 as true and "12" as 12, but an integer gives no string. Text that is not a
// number as a whole gives 0, so "1,234.5×2" does not turn into 1.
TEST(UserDefaultsTest, ValuesKeepTheirTypeAndConvertAsReadersExpect) {
    TemporaryFolder folder;
    UserDefaults defaults(folder / "defaults.sqlite");
    defaults.set("text", std::string("1,234.5\u00D72"));
    defaults.set("flag", true);
    defaults.set("count", std::int64_t{-7});
    defaults.set("numeric text", std::string("12"));
    EXPECT_EQ(defaults.string("text"), "1,234.5\u00D72");
    EXPECT_TRUE(defaults.boolean("flag"));
    EXPECT_EQ(defaults.integer("flag"), 1);
    EXPECT_EQ(defaults.integer("count"), -7);
    EXPECT_TRUE(defaults.boolean("count"));
    EXPECT_FALSE(defaults.string("count").has_value());
    EXPECT_EQ(defaults.integer("numeric text"), 12);
    EXPECT_EQ(defaults.integer("text"), 0);
    defaults.set("flag", std::string("changed"));
    EXPECT_EQ(defaults.string("flag"), "changed");
}

TEST(UserDefaultsTest, TextWithAnyContentIsStoredExactly) {
    TemporaryFolder folder;
    UserDefaults defaults(folder / "defaults.sqlite");
    // The explicit length carries the text past its embedded NUL; without it the string would end
    // after the two dashes.
    const std::string awkward = std::string("a'b\"c;DROP TABLE defaults;--\0z", 31) + std::string(100000, '7');
    defaults.set("equation'; --", awkward);
    EXPECT_EQ(defaults.string("equation'; --"), awkward);
    UserDefaults reopened(folder / "defaults.sqlite");
    EXPECT_EQ(reopened.string("equation'; --"), awkward);
}

TEST(UserDefaultsTest, AnAbandonedTransactionChangesNothing) {
    TemporaryFolder folder;
    UserDefaults defaults(folder / "defaults.sqlite");
    defaults.set("equation", std::string("1"));
    {
        auto transaction = defaults.transaction();
        defaults.set("equation", std::string("12"));
        {
            auto inner = defaults.transaction();
            defaults.set("result", std::string("12"));
            // The inner commit is not final: the outer transaction ends uncommitted, so "result"
            // vanishes together with the change to "equation".
            inner.commit();
        }
    }
    EXPECT_EQ(defaults.string("equation"), "1");
    EXPECT_FALSE(defaults.string("result").has_value());
    {
        auto transaction = defaults.transaction();
        defaults.set("equation", std::string("123"));
        transaction.commit();
    }
    EXPECT_EQ(UserDefaults(folder / "defaults.sqlite").string("equation"), "123");
}

TEST(UserDefaultsTest, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
    TemporaryFolder folder;
    const auto path = folder / "defaults.sqlite";
    const std::string content = "these are my notes, not a database\n" + std::string(5000, 'x');
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the store opens the path.
    std::ofstream(path) << content;
    try {
        UserDefaults defaults(path);
        FAIL() << "opened a file that is not a database";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
    std::stringstream kept;
    kept << std::ifstream(path).rdbuf();
    EXPECT_EQ(kept.str(), content);

    const auto unreachable = folder / "missing" / "folder" / "defaults.sqlite";
    EXPECT_THROW(UserDefaults{unreachable}, StoreError);
}

}  // namespace
}  // namespace zentaro::core
