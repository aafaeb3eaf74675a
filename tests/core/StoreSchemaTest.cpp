// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/History.h"
#include "core/SqliteDatabase.h"
#include "core/UserDefaults.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace zentaro::core {
namespace {

using zentaro::testing::TemporaryFolder;

// Writes a store file with plain SQLite, as a program of another version would have left it.
void writeStore(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // An ASSERT in a helper returns from the helper, not from the test that called it; the test is
    // marked failed but runs on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free releases the text, as the assertion below still prints it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // Closed before the result is checked, so a failing script does not leave the connection open.
    // Closing the last connection to a WAL database also moves the log into the main file.
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

std::string fileContent(const std::filesystem::path& path) {
    std::stringstream content;
    // Reads raw bytes, so two results are equal only when the files match byte for byte.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// Opens the file as the store its name says; why it was refused, or nothing when it opened.
std::optional<std::string> refusalOf(const std::filesystem::path& path) {
    try {
        // The file name alone picks the store class, so callers have to use one of the two names.
        // The store is a local of its branch and is closed again before the function returns.
        if (path.filename() == "defaults.sqlite") {
            UserDefaults defaults(path);
        } else {
            HistoryStore history(path);
        }
    } catch (const StoreError& error) {
        // Copies the message, because the exception object ends with this handler. Exceptions of
        // other types pass through to the test.
        return std::string(error.what());
    }
    return std::nullopt;
}

// The stores as the programs wrote them before stores carried a version.
const std::string unversionedDefaults =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE defaults (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO defaults VALUES ('equation', 0, '12+3'), ('decimals', 2, 4), ('saveHistory', 1, 0);";
// Neither script sets user_version, which SQLite then leaves at 0. The second record has the later
// date and so comes first when fetched newest first.
const std::string unversionedHistory =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE history (id INTEGER PRIMARY KEY, date REAL NOT NULL, equation TEXT NOT NULL, result TEXT NOT NULL);"
    "CREATE INDEX history_by_date ON history (date, id);"
    "INSERT INTO history (date, equation, result) VALUES (1765000000.5, '2+3', '5'), (1765000100.0, '5×4', '20');";

TEST(StoreSchemaTest, StoresFromBeforeVersionsAreUpgradedKeepingWhatTheyHold) {
    TemporaryFolder folder;
    writeStore(folder / "defaults.sqlite", unversionedDefaults);
    writeStore(folder / "history.sqlite", unversionedHistory);
    {
        // Opening the store is what upgrades it; the checks after it see the new schema with the
        // old values.
        UserDefaults defaults(folder / "defaults.sqlite");
        EXPECT_EQ(defaults.database().schemaVersion(), 3);
        EXPECT_EQ(defaults.string("equation"), "12+3");
        EXPECT_EQ(defaults.integer("decimals"), 4);
        EXPECT_FALSE(defaults.boolean("saveHistory"));
        // The old script has no table for the mark, so a value here shows that the upgrade added
        // it.
        EXPECT_TRUE(defaults.finishMark().has_value());

        HistoryStore history(folder / "history.sqlite");
        const std::vector<History> records = history.fetchNewestFirst();
        // An assertion that stops the test, since the lines below index into the records.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].equation, "5×4");
        EXPECT_EQ(records[1].result, "5");
        History next(History::Clock::now(), "20+1", "21");
        // The old history table has no column for the mark, so saving a record that carries one
        // also tests the upgraded table.
        next.finishMark = defaults.finishMark();
        history.save({&next});
        EXPECT_EQ(history.count(), 3u);
    }
    // Opening an upgraded store again changes nothing.
    UserDefaults again(folder / "defaults.sqlite");
    EXPECT_EQ(again.database().schemaVersion(), 3);
    EXPECT_EQ(again.string("equation"), "12+3");
    EXPECT_EQ(HistoryStore(folder / "history.sqlite").count(), 3u);
}

TEST(StoreSchemaTest, AStoreOfANewerVersionIsRefusedAndLeftAsItIs) {
    for (const char* name : {"defaults.sqlite", "history.sqlite"}) {
        TemporaryFolder folder;
        const auto path = folder / name;
        // Version 9 is above the 3 that these stores reach. One script creates both tables, so it
        // serves either file name, and its changed columns stand for a layout this code does not
        // know.
        writeStore(path,
                   "CREATE TABLE defaults (key TEXT PRIMARY KEY NOT NULL, renamed INTEGER, value) WITHOUT ROWID;"
                   "CREATE TABLE history (id INTEGER PRIMARY KEY, moment TEXT, equation TEXT, result TEXT);"
                   "INSERT INTO defaults VALUES ('equation', 0, 'kept');"
                   "PRAGMA user_version = 9;");
        // Taken before the store is opened, to compare with the bytes after the refusal.
        const std::string before = fileContent(path);
        const std::optional<std::string> message = refusalOf(path);
        // Stops the test when nothing was refused, because the message is dereferenced next.
        ASSERT_TRUE(message) << "a store of version 9 was opened: " << name;
        EXPECT_NE(message->find(path.string()), std::string::npos) << *message;
        EXPECT_NE(message->find("newer version"), std::string::npos) << *message;
        EXPECT_EQ(fileContent(path), before) << name;
    }
}

// Before stores kept their numbers in one format, each process wrote its own locale's separators. The
// upgrade takes the upgrading process's locale as the writer's, so a German user's store reads right in every
// locale afterwards.
TEST(StoreSchemaTest, NumbersWrittenInALocaleAreConvertedToTheStoresFormat) {
    TemporaryFolder folder;
    // A version 2 store: it already has the finish mark but still holds numbers with a decimal
    // comma.
    writeStore(folder / "defaults.sqlite",
               "PRAGMA journal_mode=WAL;"
               "CREATE TABLE defaults (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
               "WITHOUT ROWID;"
               "CREATE TABLE finish_mark (only INTEGER PRIMARY KEY CHECK (only = 0), mark INTEGER NOT NULL);"
               "INSERT INTO finish_mark VALUES (0, 7);"
               "INSERT INTO defaults VALUES ('equation', 0, '1.234,5+0,25'), ('result', 0, '1.234,75'),"
               " ('calculatedEquation', 0, '1.234,5+0,25'), ('decimals', 2, 4);"
               "PRAGMA user_version = 2;");
    // Builds on the unversioned script and adds the column and the version number by hand. The
    // extra record has the latest date, so it is the front one below.
    writeStore(folder / "history.sqlite",
               unversionedHistory +
                   "ALTER TABLE history ADD COLUMN finish_mark INTEGER;"
                   "INSERT INTO history (date, equation, result) VALUES (1765000200.0, '0,5×3', '1,5');"
                   "PRAGMA user_version = 2;");
    // The decimal separator comes first, then the grouping one.
    const StoredNumberText german(",", ".");
    // Names the texts to convert; decimals is left out and stays the integer 4. The transparent
    // std::less<> lets the set be searched with a string view without building a string.
    const std::set<std::string, std::less<>> numberKeys{"equation", "result", "calculatedEquation"};
    {
        // The German opening has to come first, because it performs the upgrade and so settles how
        // the old text is read. It still sees "1.234,5+0,25" afterwards, as the text is turned
        // back into its own separators on reading.
        UserDefaults defaults(folder / "defaults.sqlite", german, numberKeys);
        EXPECT_EQ(defaults.string("equation"), "1.234,5+0,25");
        HistoryStore history(folder / "history.sqlite", german);
        EXPECT_EQ(history.fetchNewestFirst().front().result, "1,5");
    }
    // The default StoredNumberText reads with "." and ",", so the same entry now appears as
    // "1,234.5+0.25". The version is already current, and no second conversion may change it.
    UserDefaults english(folder / "defaults.sqlite", StoredNumberText(), numberKeys);
    EXPECT_EQ(english.string("equation"), "1,234.5+0.25");
    EXPECT_EQ(english.string("result"), "1,234.75");
    EXPECT_EQ(english.integer("decimals"), 4);
    const std::vector<History> records = HistoryStore(folder / "history.sqlite").fetchNewestFirst();
    // Two records from the unversioned script and the one added above.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].equation, "0.5×3");
    EXPECT_EQ(records[0].result, "1.5");
}

// Another program's SQLite file where a store should be is refused and left exactly as it was: nothing is
// added to it and its journal is not switched.
TEST(StoreSchemaTest, AnotherProgramsDatabaseIsRefusedUntouched) {
    // Three ways to be foreign: tables that are not a store's, a version number without any
    // tables, and another application id in spite of a table named defaults.
    const std::vector<std::string> foreignFiles{
        "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes VALUES (1, 'mine');",
        "PRAGMA user_version = 1;",
        "PRAGMA application_id = 1234; CREATE TABLE defaults (key TEXT PRIMARY KEY, type INTEGER, value);",
    };
    for (const std::string& sql : foreignFiles) {
        for (const char* name : {"defaults.sqlite", "history.sqlite"}) {
            TemporaryFolder folder;
            const auto path = folder / name;
            writeStore(path, sql);
            const std::string before = fileContent(path);
            const std::optional<std::string> message = refusalOf(path);
            // Does not stop the test, so the remaining combinations still run; the message is
            // therefore checked before use.
            EXPECT_TRUE(message) << "a foreign file was opened as " << name << ": " << sql;
            if (message) {
                EXPECT_NE(message->find(path.string()), std::string::npos) << *message;
                EXPECT_NE(message->find("another program"), std::string::npos) << *message;
            }
            EXPECT_EQ(fileContent(path), before) << name << ": " << sql;
            // Switching the journal to WAL would create this file beside the database.
            EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal")) << name << ": " << sql;
        }
    }
}

// A process stuck in the middle of a write (stopped while holding the write lock) keeps nobody from opening
// and reading the stores: opening takes the lock only when the schema must change.
TEST(StoreSchemaTest, AStoreWhoseWriterIsStuckStillOpensAndReads) {
    TemporaryFolder folder;
    {
        // The inner scope closes this store, so "385" is committed before the second connection
        // takes the lock.
        UserDefaults first(folder / "defaults.sqlite");
        first.set("equation", std::string("385"));
    }
    sqlite3* stuck = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "defaults.sqlite").c_str(), &stuck), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. The update stays
    // uncommitted for as long as the reader is open.
    ASSERT_EQ(
        sqlite3_exec(stuck, "BEGIN IMMEDIATE; UPDATE defaults SET value = 'unfinished'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    {
        UserDefaults reader(folder / "defaults.sqlite");
        // The reader gets the last committed value and not the pending 'unfinished'.
        EXPECT_EQ(reader.string("equation"), "385");
        // The integrity check has to work without the write lock too, or it would wait here.
        reader.database().checkIntegrity();
    }
    // Well below the busy timeout of a write, which opening used to wait out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    sqlite3_exec(stuck, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(stuck);
}

// A store that opens but holds a damaged page is found when it is opened, before any window reads it.
TEST(StoreSchemaTest, ADamagedPageIsFoundWhenTheStoreIsOpened) {
    TemporaryFolder folder;
    const auto path = folder / "defaults.sqlite";
    {
        UserDefaults defaults(path);
        // 200 values of 300 bytes make 60000 bytes, enough to fill well over four pages of 4096
        // bytes, so the place damaged below lies inside the file.
        for (int i = 0; i < 200; ++i) defaults.set("key" + std::to_string(i), std::string(300, 'x'));
        // Moves the log into the main file and empties it. Otherwise the pages could still be read
        // from the log and the damage would go unnoticed.
        defaults.database().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    {
        // Opening for both reading and writing keeps the content; output alone would truncate the
        // file.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // With pages of 4096 bytes this is byte 12388, 100 bytes into the fourth page. The 2000
        // bytes written end at 14388, before that page does, and the file header on the first page
        // stays intact.
        file.seekp(4096 * 3 + 100);
        const std::string garbage(2000, '\x5a');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    try {
        UserDefaults defaults(path);
        // The damage may be reported by the constructor or by this call; the handler accepts both.
        defaults.database().checkIntegrity();
        FAIL() << "a damaged store was read as whole";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

// A table whose foreign key is checked at COMMIT lets a test make COMMIT itself fail.
class DeferredCheck {
public:
    DeferredCheck() : database_(folder_ / "store.sqlite", SqliteDatabase::Durability::normal) {
        // SQLite leaves foreign keys unchecked by default, and the setting belongs to the
        // connection. It has no effect inside a transaction, so it is made before one starts.
        database_.execute("PRAGMA foreign_keys = ON");
        // INITIALLY DEFERRED lets a child without a parent be inserted; the violation surfaces at
        // COMMIT.
        database_.execute(
            "CREATE TABLE parent (id INTEGER PRIMARY KEY);"
            "CREATE TABLE child (id INTEGER PRIMARY KEY,"
            " parent INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED);");
    }
    SqliteDatabase& database() { return database_; }
    // The table name is joined into the SQL, as names cannot be bound, so pass fixed names. A
    // count cannot be negative, so -1 marks a query that gave no row.
    std::int64_t rows(const std::string& table) {
        return database_.statement("SELECT count(*) FROM " + table).queryOne<std::int64_t>().value_or(-1);
    }

private:
    // Declared before the database, so it exists when the path is built and is destroyed after the
    // connection has closed.
    TemporaryFolder folder_;
    SqliteDatabase database_;
};

TEST(StoreTransactionTest, AFailedCommitRollsBackAndIsReported) {
    DeferredCheck store;
    {
        SqliteDatabase::Transaction transaction(store.database());
        // No parent 7 exists, yet the statement itself succeeds; the commit below is what fails.
        store.database().execute("INSERT INTO parent (id) VALUES (1); INSERT INTO child (parent) VALUES (7)");
        EXPECT_THROW(transaction.commit(), StoreError);
    }
    // The parent row was valid on its own but goes as well, since the transaction is undone as a
    // whole.
    EXPECT_EQ(store.rows("parent"), 0);
    EXPECT_EQ(store.rows("child"), 0);
    // The connection is free again: the next transaction starts and commits.
    SqliteDatabase::Transaction next(store.database());
    store.database().execute("INSERT INTO parent (id) VALUES (2)");
    EXPECT_NO_THROW(next.commit());
    EXPECT_EQ(store.rows("parent"), 1);
}

TEST(StoreTransactionTest, AnInnerPartLeftUnfinishedMakesTheOuterCommitFailLoudly) {
    DeferredCheck store;
    {
        SqliteDatabase::Transaction outer(store.database());
        store.database().execute("INSERT INTO parent (id) VALUES (1)");
        {
            // Started while the outer one is open, so it becomes a part of it and not a
            // transaction of its own.
            SqliteDatabase::Transaction inner(store.database());
            store.database().execute("INSERT INTO parent (id) VALUES (2)");
            // Left without commit, as when the step it belongs to failed half-way.
        }
        try {
            outer.commit();
            // FAIL returns from the test rather than throwing StoreError, so the handler below
            // does not swallow it.
            FAIL() << "the outer commit reported success after its inner part was abandoned";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find("left unfinished"), std::string::npos) << error.what();
        }
    }
    // Row 1 is gone too, though it was written outside the abandoned part: the outer transaction
    // keeps everything or nothing.
    EXPECT_EQ(store.rows("parent"), 0);
    {
        // The counterpart: with the inner part committed before the outer one, the work is kept.
        // The count of 1 is row 3, which also shows that the failed attempt left the connection
        // usable.
        SqliteDatabase::Transaction outer(store.database());
        {
            SqliteDatabase::Transaction inner(store.database());
            store.database().execute("INSERT INTO parent (id) VALUES (3)");
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(store.rows("parent"), 1);
}

TEST(StoreQueryTest, ASingleRowIsReadOrMissedAndTheStatementIsReadyAgain) {
    TemporaryFolder folder;
    SqliteDatabase database(folder.path() / "store.sqlite", SqliteDatabase::Durability::normal);
    database.execute(
        "CREATE TABLE value (key TEXT PRIMARY KEY, number INTEGER, real REAL, text TEXT);"
        "INSERT INTO value VALUES ('one', 7, 2.5, 'seven')");
    // One prepared statement is used again and again below, so each read has to leave it reset for
    // the next bind.
    SqliteStatement& select = database.statement("SELECT number, real, text FROM value WHERE key = ?1");
    // The key without a row stands between two hits, so the third case shows that a miss does not
    // spoil the statement.
    const struct {
        const char* key;
        std::optional<std::int64_t> number;
    } cases[] = {{"one", 7}, {"none", std::nullopt}, {"one", 7}};
    for (const auto& each : cases) {
        EXPECT_EQ(select.bind(1, std::string_view(each.key)).queryOne<std::int64_t>(), each.number) << each.key;
    }
    EXPECT_EQ(database.statement("SELECT real FROM value").queryOne<double>(), 2.5);
    EXPECT_EQ(database.statement("SELECT text FROM value").queryOne<std::string>(), "seven");
    // A reader that throws leaves the statement reset, so the next read binds and runs as usual.
    select.bind(1, std::string_view("one"));
    // The return type is spelled out because a body that only throws would be deduced as void.
    EXPECT_THROW(select.queryOneRow([](const SqliteStatement&) -> int { throw StoreError("unreadable row"); }),
                 StoreError);
    // Columns are counted from 0 while parameters are counted from 1, so this reads number and
    // text and skips real.
    const auto row = select.bind(1, std::string_view("one")).queryOneRow([](const SqliteStatement& each) {
        return std::pair(each.integer(0), each.text(2));
    });
    EXPECT_EQ(row, std::pair(std::int64_t{7}, std::string("seven")));
}

}  // namespace
}  // namespace zentaro::core
