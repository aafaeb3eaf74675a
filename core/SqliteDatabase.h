// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zentaro::core {

// A store file that cannot be opened or is not a database. The message names the path.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another process held the store's write lock for longer than the busy timeout: a short write may succeed
// when tried again.
class StoreBusyError : public StoreError {
public:
    using StoreError::StoreError;
};

class SqliteStatement;
class SqliteDatabase;

// What makes a file one of this program's stores of one kind, and how each version of it is reached.
struct StoreSchema {
    // PRAGMA application_id of this kind of store. A file marked with another id is another program's.
    std::int32_t applicationId = 0;
    // A table every store of this kind has held since before stores were marked: an unmarked file that holds
    // tables but not this one is another program's.
    std::string_view markedBeforeTable;
    // steps[n] takes a store of version n (PRAGMA user_version; 0 for a new file) to version n + 1.
    std::vector<std::function<void(SqliteDatabase&)>> steps;
    // A step that only runs SQL.
    static std::function<void(SqliteDatabase&)> sql(std::string_view statements);
};

// One connection to a store file: WAL journal, a busy timeout that waits out other processes, and
// prepared statements with bound values only.
class SqliteDatabase {
public:
    enum class Durability { normal, full };

    // Opens (creating when missing) and checks the file, then brings its schema to the newest version in one
    // transaction, marking it as this kind of store. Throws StoreError naming the path, also for a store of a
    // version newer than the last step (written by a newer program) and for another program's SQLite file;
    // both are left untouched. Opening takes the write lock only when a step must run, so a store whose
    // writer is stuck can still be opened and read. A connection given no schema leaves it to others.
    SqliteDatabase(const std::filesystem::path& path, Durability durability, StoreSchema schema = {});
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that take no values (schema, pragmas).
    void execute(std::string_view sql);
    // Reads the whole store once: a damaged page is found when the store is opened, not by some later read.
    // Throws StoreError naming the path and what is damaged.
    void checkIntegrity();
    // The store's schema version (PRAGMA user_version).
    std::int64_t schemaVersion();
    // A statement prepared once per connection and reused.
    SqliteStatement& statement(std::string_view sql);

    const std::filesystem::path& path() const { return path_; }
    // Held by a transaction for its whole length and by every single statement, so that the threads of one
    // process take turns on the connection.
    std::recursive_mutex& mutex() const { return mutex_; }
    sqlite3* handle() const { return db_; }

    // Re-entrant write transaction: the outermost level takes the write lock at once (BEGIN IMMEDIATE)
    // and commits; inner levels join it. Rolled back when left without commit(). An inner level left without
    // commit() undoes the whole transaction: the outer commit() then rolls back and throws instead of
    // reporting success. A COMMIT that fails is rolled back and reported; the transaction counts as finished
    // only once COMMIT succeeded.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit();

    private:
        std::unique_lock<std::recursive_mutex> lock_;
        SqliteDatabase& database_;
        bool done_ = false;
    };

private:
    friend class SqliteStatement;
    [[noreturn]] void fail(std::string_view what) const;
    void rollbackQuietly() noexcept;
    void refuseNewerSchema(std::int64_t newest);
    void refuseForeignFile(const StoreSchema& schema);
    void useWriteAheadLog();
    void upgradeSchema(const StoreSchema& schema);
    std::int64_t pragmaInteger(std::string_view pragma);

    std::filesystem::path path_;
    mutable std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
    int transactionDepth_ = 0;
    bool rollbackPending_ = false;
    struct StatementCache;
    std::unique_ptr<StatementCache> statements_;
};

// A prepared statement; bind values, step through rows, then it resets itself for the next use.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, double value);
    SqliteStatement& bindNull(int index);

    // Advances to the next row; false when done (and the statement is reset for reuse).
    bool step();
    // Runs a statement that returns no rows.
    void run();

    // Runs a statement that gives at most one row and returns `read(*this)` of it, or nothing when it gives
    // no row. The statement is reset afterwards, also when `read` throws.
    template <typename Read>
    std::optional<std::invoke_result_t<Read&, const SqliteStatement&>> queryOneRow(Read read);
    // The same for a row of one value: column 0 read as std::int64_t, double or std::string.
    template <typename T>
    std::optional<T> queryOne();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

    void reset();

private:
    SqliteDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

template <typename Read>
std::optional<std::invoke_result_t<Read&, const SqliteStatement&>> SqliteStatement::queryOneRow(Read read) {
    // step() resets the statement itself when it gives no row or fails.
    if (!step()) return std::nullopt;
    struct ResetAfterRead {
        SqliteStatement& statement;
        ~ResetAfterRead() { statement.reset(); }
    } resetAfterRead{*this};
    return read(std::as_const(*this));
}

template <typename T>
std::optional<T> SqliteStatement::queryOne() {
    return queryOneRow([](const SqliteStatement& row) {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            return row.integer(0);
        } else if constexpr (std::is_same_v<T, double>) {
            return row.real(0);
        } else {
            static_assert(std::is_same_v<T, std::string>,
                          "a single value is read as std::int64_t, double or std::string");
            return row.text(0);
        }
    });
}

}  // namespace zentaro::core
