// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SqliteDatabase.h"

#include "core/StoreRetry.h"

#include <sqlite3.h>

#include <map>
#include <string>

namespace zentaro::core {
namespace {

bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

struct SqliteDatabase::StatementCache {
    std::map<std::string, std::unique_ptr<SqliteStatement>, std::less<>> statements;
};

std::function<void(SqliteDatabase&)> StoreSchema::sql(std::string_view statements) {
    return [statements](SqliteDatabase& database) { database.execute(statements); };
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, Durability durability, StoreSchema schema)
    : path_(path), statements_(std::make_unique<StatementCache>()) {
    const int opened = sqlite3_open_v2(path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("cannot open the store " + path.string() + ": " + message);
    }
    // Writes are short (nothing is evaluated inside a transaction), so this only waits out a slow disk or a
    // checkpoint; a write still refused after it is tried again by its caller (see StoreRetry.h).
    sqlite3_busy_timeout(db_, 5000);
    try {
        // Processes that open a new store at the same moment may find it busy without waiting (while one of
        // them turns on the write-ahead log): each step is safe to run again.
        retryingWhenBusy([&] {
            // Reading the schema fails on a file that is not a database, before anything is written to it.
            execute("SELECT count(*) FROM sqlite_master");
            // Before anything changes the file: another program's file, or a newer program's store, is not
            // ours to convert. A connection given no steps leaves the schema to others.
            if (!schema.steps.empty()) {
                refuseForeignFile(schema);
                refuseNewerSchema(static_cast<std::int64_t>(schema.steps.size()));
            }
            useWriteAheadLog();
            execute(durability == Durability::full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
            upgradeSchema(schema);
        });
    } catch (...) {
        statements_.reset();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

void SqliteDatabase::fail(std::string_view what) const {
    const std::string message = std::string(what) + " in the store " + path_.string() + ": " + sqlite3_errmsg(db_);
    if (isBusy(sqlite3_errcode(db_))) throw StoreBusyError(message);
    throw StoreError(message);
}

void SqliteDatabase::execute(std::string_view sql) {
    char* error = nullptr;
    const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string message = "cannot use the store " + path_.string() + ": " + (error ? error : "unknown error");
        sqlite3_free(error);
        if (isBusy(code)) throw StoreBusyError(message);
        throw StoreError(message);
    }
}

void SqliteDatabase::rollbackQuietly() noexcept {
    // Nothing more can be done when even the rollback fails; SQLite rolls back an open transaction on close.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::int64_t SqliteDatabase::pragmaInteger(std::string_view pragma) {
    std::lock_guard lock(mutex_);
    return statement(pragma).queryOne<std::int64_t>().value_or(0);
}

void SqliteDatabase::checkIntegrity() {
    std::lock_guard lock(mutex_);
    const std::string answer = statement("PRAGMA quick_check(1)").queryOne<std::string>().value_or("no answer");
    if (answer != "ok") throw StoreError("the store " + path_.string() + " is damaged: " + answer);
}

std::int64_t SqliteDatabase::schemaVersion() { return pragmaInteger("PRAGMA user_version"); }

void SqliteDatabase::refuseNewerSchema(std::int64_t newest) {
    const std::int64_t version = schemaVersion();
    if (version > newest) {
        throw StoreError("the store " + path_.string() + " was written by a newer version of Zentaro (store version " +
                         std::to_string(version) + ", this program knows up to " + std::to_string(newest) +
                         "); it is left as it is");
    }
}

void SqliteDatabase::refuseForeignFile(const StoreSchema& schema) {
    if (schema.applicationId == 0) return;
    const std::int64_t mark = pragmaInteger("PRAGMA application_id");
    if (mark == schema.applicationId) return;
    bool foreign = mark != 0;
    if (!foreign) {
        // Unmarked: a new file is empty, and a store from before stores were marked holds its own table.
        std::lock_guard lock(mutex_);
        SqliteStatement& tables =
            statement("SELECT count(*), count(*) FILTER (WHERE name = ?1) FROM sqlite_master WHERE type = 'table'");
        tables.bind(1, schema.markedBeforeTable);
        const auto counts =
            tables.queryOneRow([](const SqliteStatement& row) { return std::pair(row.integer(0), row.integer(1)); });
        const bool empty = counts && counts->first == 0;
        const bool holdsOurs = counts && counts->second > 0;
        foreign = !holdsOurs && !(empty && schemaVersion() == 0);
    }
    if (foreign) {
        throw StoreError("the file " + path_.string() +
                         " is a database of another program, not a Zentaro store; it is left as it is");
    }
}

void SqliteDatabase::useWriteAheadLog() {
    // Asking for the mode changes nothing; switching it needs the write lock, so only a store not yet in
    // the log's mode is switched.
    const auto mode = [this](std::string_view pragma) {
        std::lock_guard lock(mutex_);
        return statement(pragma).queryOne<std::string>().value_or(std::string());
    };
    if (mode("PRAGMA journal_mode") == "wal") return;
    if (mode("PRAGMA journal_mode=WAL") != "wal") {
        throw StoreError("cannot use a write-ahead log for the store " + path_.string());
    }
}

void SqliteDatabase::upgradeSchema(const StoreSchema& schema) {
    const auto newest = static_cast<std::int64_t>(schema.steps.size());
    if (newest == 0 || schemaVersion() == newest) return;
    Transaction transaction(*this);
    // Checked again inside the write lock: another process may have upgraded the store meanwhile.
    refuseNewerSchema(newest);
    const std::int64_t version = schemaVersion();
    for (std::int64_t step = version; step < newest; ++step) {
        schema.steps[static_cast<std::size_t>(step)](*this);
        // A pragma takes no bound values; the number is our own.
        execute("PRAGMA user_version = " + std::to_string(step + 1));
    }
    if (schema.applicationId != 0) execute("PRAGMA application_id = " + std::to_string(schema.applicationId));
    transaction.commit();
}

SqliteStatement& SqliteDatabase::statement(std::string_view sql) {
    auto found = statements_->statements.find(sql);
    if (found == statements_->statements.end()) {
        found = statements_->statements.emplace(std::string(sql), std::make_unique<SqliteStatement>(*this, sql)).first;
    }
    return *found->second;
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& database) : lock_(database.mutex()), database_(database) {
    if (database_.transactionDepth_ == 0) {
        database_.execute("BEGIN IMMEDIATE");
        database_.rollbackPending_ = false;
    }
    ++database_.transactionDepth_;
}

void SqliteDatabase::Transaction::commit() {
    if (done_) return;
    done_ = true;
    if (--database_.transactionDepth_ > 0) return;
    if (database_.rollbackPending_) {
        database_.rollbackQuietly();
        throw StoreError("a part of a transaction in the store " + database_.path_.string() +
                         " was left unfinished, so nothing of it was written");
    }
    try {
        database_.execute("COMMIT");
    } catch (const StoreError&) {
        // A COMMIT that fails can leave the transaction open on the connection; nothing of it stays.
        database_.rollbackQuietly();
        throw;
    }
}

SqliteDatabase::Transaction::~Transaction() {
    if (done_) return;
    // Leaving without commit: the whole outermost transaction is undone.
    database_.rollbackPending_ = true;
    if (--database_.transactionDepth_ > 0) return;
    database_.rollbackQuietly();
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) : database_(database) {
    if (sqlite3_prepare_v3(database_.db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        database_.fail("cannot prepare a statement");
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        database_.fail("cannot bind a value");
    }
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) database_.fail("cannot bind a value");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) database_.fail("cannot bind a value");
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) database_.fail("cannot bind a value");
    return *this;
}

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    reset();
    if (result != SQLITE_DONE) database_.fail("cannot run a statement");
    return false;
}

void SqliteStatement::run() {
    while (step()) {}
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }
double SqliteStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace zentaro::core
