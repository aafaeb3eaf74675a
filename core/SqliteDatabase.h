#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zentaro::core {

// A store file that cannot be opened or is not a database. The message names the path.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqliteStatement;

// One connection to a store file: WAL journal, a busy timeout that waits out other processes, and
// prepared statements with bound values only.
class SqliteDatabase {
public:
    enum class Durability { normal, full };

    // Opens (creating when missing) and checks the file; throws StoreError naming the path.
    SqliteDatabase(const std::filesystem::path& path, Durability durability);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that take no values (schema, pragmas).
    void execute(std::string_view sql);
    // A statement prepared once per connection and reused.
    SqliteStatement& statement(std::string_view sql);

    const std::filesystem::path& path() const { return path_; }
    // Held by a transaction for its whole length and by every single statement, so that the threads of one
    // process take turns on the connection.
    std::recursive_mutex& mutex() const { return mutex_; }
    sqlite3* handle() const { return db_; }
    // The row id of the last row this connection inserted.
    std::int64_t lastInsertRowId() const;

    // Re-entrant write transaction: the outermost level takes the write lock at once (BEGIN IMMEDIATE)
    // and commits; inner levels join it. Rolled back when left without commit().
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

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

    void reset();

private:
    SqliteDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace zentaro::core
