// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SqliteDatabase.h"
#include "core/StoredNumberText.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <variant>

namespace zentaro::core {

// A typed setting value: text, boolean or integer.
using DefaultsValue = std::variant<std::string, bool, std::int64_t>;

// A key-value suite shared by every process through one SQLite file. Registered defaults live only in the
// memory of each process and are never written: removing a key makes its default visible again.
class UserDefaults {
public:
    // Opens (creating when missing) the suite file; throws StoreError naming the path. The text values of
    // `numberKeys` hold numbers: they are read with this process's separators and stored in the stores'
    // format (see StoredNumberText); a store from before that format is converted from this process's.
    explicit UserDefaults(const std::filesystem::path& file, StoredNumberText numbers = {},
                          std::set<std::string, std::less<>> numberKeys = {});

    // Adds defaults for absent keys; stored values are never overwritten.
    void registerDefaults(const std::map<std::string, DefaultsValue, std::less<>>& defaults);
    // The registered default of a key, if any.
    std::optional<DefaultsValue> registeredDefault(std::string_view key) const;

    // The stored value, else the registered default, else none.
    std::optional<DefaultsValue> value(std::string_view key) const;
    // Text of a text value; none for absent keys and other types.
    std::optional<std::string> string(std::string_view key) const;
    // Booleans read integers as nonzero; absent keys read false.
    bool boolean(std::string_view key) const;
    // Integers read booleans as 0 or 1; absent keys read 0.
    std::int64_t integer(std::string_view key) const;

    // Each write is one statement, at once visible to the other processes. A write that would not change
    // the stored value is skipped.
    void set(std::string_view key, const DefaultsValue& value);
    void remove(std::string_view key);

    // The mark the next finished calculation's history record carries. It changes in the transaction that
    // finishes the calculation, so a record saved again after an interrupted finish replaces the first one.
    std::optional<std::int64_t> finishMark() const;
    void renewFinishMark();

    // Groups reads and writes into one write transaction across processes (re-entrant).
    SqliteDatabase::Transaction transaction() { return SqliteDatabase::Transaction(database_); }
    SqliteDatabase& database() { return database_; }

private:
    std::optional<DefaultsValue> storedValue(std::string_view key) const;

    StoredNumberText numbers_;
    std::set<std::string, std::less<>> numberKeys_;
    mutable SqliteDatabase database_;
    // Registered from the interface thread while the press thread reads them.
    mutable std::shared_mutex registeredMutex_;
    std::map<std::string, DefaultsValue, std::less<>> registeredDefaults_;
};

}  // namespace zentaro::core
