// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserDefaults.h"

#include "core/NumberConversionStep.h"

#include <cstdlib>

namespace zentaro::core {
namespace {

// How each value is kept: its type beside it, so that a read knows what was written.
enum StoredType : std::int64_t { textType = 0, booleanType = 1, integerType = 2 };

// Accepts a text only when strtoll consumes it to the last character: "12" gives 12, while "12px",
// "12 " and "" give none. Leading spaces and a sign pass, and a number beyond the 64-bit range
// comes back as the nearest limit.
std::optional<std::int64_t> wholeInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// "ZNTD": marks a file as the shared suite.
constexpr std::int32_t suiteApplicationId = 0x5A4E5444;

// One step per store version; a step is never changed once released, a new version adds a step.
StoreSchema suiteSchema(const StoredNumberText& numbers) {
    // Step 3 spells out type 0, which is textType, so the values of StoredType must stay as they
    // are. With "," and "." bound, it turns "1.234,5" into "1,234.5".
    return StoreSchema{
        suiteApplicationId,
        "defaults",
        {
            // 1: the suite. Stores from before versions existed already hold it.
            StoreSchema::sql("CREATE TABLE IF NOT EXISTS defaults ("
                             " key TEXT PRIMARY KEY NOT NULL,"
                             " type INTEGER NOT NULL,"
                             " value NOT NULL"
                             ") WITHOUT ROWID"),
            // 2: the mark of the next finished calculation, carried by its history record.
            StoreSchema::sql(
                "CREATE TABLE finish_mark (only INTEGER PRIMARY KEY CHECK (only = 0), mark INTEGER NOT NULL);"
                "INSERT INTO finish_mark (only, mark) VALUES (0, random())"),
            // 3: the calculation's numbers in one format. Earlier programs wrote them with their own locale's
            // separators; the locale of the process that upgrades is the best guess of the writer's.
            numberConversionStep(numbers,
                                 "UPDATE defaults SET value = " + StoredNumberText::storedFormSql("value") +
                                     " WHERE type = 0 AND key IN ('equation', 'result', 'calculatedEquation')"),
        },
    };
}

}  // namespace

// The schema is built from the member numbers_ because the parameter has already been moved from;
// numbers_ must therefore stay declared before database_.
UserDefaults::UserDefaults(const std::filesystem::path& file, StoredNumberText numbers,
                           std::set<std::string, std::less<>> numberKeys)
    : numbers_(std::move(numbers)),
      numberKeys_(std::move(numberKeys)),
      database_(file, SqliteDatabase::Durability::normal, suiteSchema(numbers_)) {}

// The table's CHECK allows a single row, so the query needs no condition.
std::optional<std::int64_t> UserDefaults::finishMark() const {
    std::lock_guard lock(database_.mutex());
    return database_.statement("SELECT mark FROM finish_mark").queryOne<std::int64_t>();
}

// Within a finish this runs after finishMark() has been read and in the same transaction, so a
// rollback brings the old mark back for the next try.
void UserDefaults::renewFinishMark() {
    std::lock_guard lock(database_.mutex());
    database_.statement("UPDATE finish_mark SET mark = random()").run();
}

// A later call replaces the default of a key registered before and leaves the other keys alone.
void UserDefaults::registerDefaults(const std::map<std::string, DefaultsValue, std::less<>>& defaults) {
    const std::unique_lock lock(registeredMutex_);
    for (const auto& [key, value] : defaults) registeredDefaults_.insert_or_assign(key, value);
}

// Returns a copy, so the caller can keep it after the lock is released.
std::optional<DefaultsValue> UserDefaults::registeredDefault(std::string_view key) const {
    const std::shared_lock lock(registeredMutex_);
    const auto found = registeredDefaults_.find(key);
    if (found == registeredDefaults_.end()) return std::nullopt;
    return found->second;
}

// The type column decides how the value column is read; none means that the key has no row.
std::optional<DefaultsValue> UserDefaults::storedValue(std::string_view key) const {
    std::lock_guard lock(database_.mutex());
    SqliteStatement& select = database_.statement("SELECT type, value FROM defaults WHERE key = ?1");
    select.bind(1, key);
    return select.queryOneRow([&](const SqliteStatement& row) {
        switch (row.integer(0)) {
        case booleanType:
            return DefaultsValue(row.integer(1) != 0);
        case integerType:
            return DefaultsValue(row.integer(1));
        default:
            // Only number keys are converted: with German separators a stored "1,234.5" is
            // returned as "1.234,5".
            return DefaultsValue(numberKeys_.contains(key) ? numbers_.shown(row.text(1)) : row.text(1));
        }
    });
}

// A stored false, 0 or empty text still wins over the default; only a missing row falls through.
std::optional<DefaultsValue> UserDefaults::value(std::string_view key) const {
    if (auto stored = storedValue(key)) return stored;
    return registeredDefault(key);
}

// A stored boolean or integer hides a registered text default, and the answer is none.
std::optional<std::string> UserDefaults::string(std::string_view key) const {
    const std::optional<DefaultsValue> found = value(key);
    if (!found) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&*found)) return *text;
    return std::nullopt;
}

bool UserDefaults::boolean(std::string_view key) const {
    const std::optional<DefaultsValue> found = value(key);
    if (!found) return false;
    if (const auto* flag = std::get_if<bool>(&*found)) return *flag;
    if (const auto* number = std::get_if<std::int64_t>(&*found)) return *number != 0;
    // Boolean and integer are ruled out above, so the variant can only hold text here.
    const std::string& text = std::get<std::string>(*found);
    // These spellings are matched exactly; other text counts as true only as a nonzero whole
    // number, so "2" is true while "0" and "TRUE" are false.
    if (text == "true" || text == "YES" || text == "yes") return true;
    return wholeInteger(text).value_or(0) != 0;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    const std::optional<DefaultsValue> found = value(key);
    if (!found) return 0;
    if (const auto* number = std::get_if<std::int64_t>(&*found)) return *number;
    if (const auto* flag = std::get_if<bool>(&*found)) return *flag ? 1 : 0;
    // Stored text that is no whole number reads as 0, not as the registered default.
    return wholeInteger(std::get<std::string>(*found)).value_or(0);
}

void UserDefaults::set(std::string_view key, const DefaultsValue& value) {
    std::lock_guard lock(database_.mutex());
    // The type is compared as well because true and the integer 1 both store 1: setting true over
    // an integer 1 must still write.
    SqliteStatement& upsert = database_.statement(
        "INSERT INTO defaults (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value "
        "WHERE type IS NOT excluded.type OR value IS NOT excluded.value");
    upsert.bind(1, key);
    if (const auto* text = std::get_if<std::string>(&value)) {
        upsert.bind(2, std::int64_t{textType});
        // Number text is converted before the statement compares it, so "1.234,5" from a German
        // process equals a stored "1,234.5" and causes no write.
        if (numberKeys_.contains(key)) {
            upsert.bind(3, std::string_view(numbers_.stored(*text)));
        } else {
            upsert.bind(3, std::string_view(*text));
        }
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        upsert.bind(2, std::int64_t{booleanType}).bind(3, std::int64_t{*flag ? 1 : 0});
    } else {
        upsert.bind(2, std::int64_t{integerType}).bind(3, std::get<std::int64_t>(value));
    }
    upsert.run();
}

// Removing a key that has no row changes nothing.
void UserDefaults::remove(std::string_view key) {
    std::lock_guard lock(database_.mutex());
    database_.statement("DELETE FROM defaults WHERE key = ?1").bind(1, key).run();
}

}  // namespace zentaro::core
