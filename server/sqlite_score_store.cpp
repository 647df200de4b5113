// The SQLite score store: WAL with synchronous=FULL, parameterised statements only.
#include "server/sqlite_score_store.h"

#include <sqlite3.h>

namespace server {

namespace {

// WAL lets readers go on while a score is written; FULL syncs the log at every
// commit, so "ok" is only answered once the score is on disk.
constexpr const char* kUseWal = "PRAGMA journal_mode = WAL";
constexpr const char* kSync = "PRAGMA synchronous = FULL";
// SQLite reports 0 both for a new file and for one made before runs; Prepare migrates from 0 and
// accepts only 1 afterwards.
constexpr const char* kSchemaVersion = "PRAGMA user_version";

// Version 1: runs kept by their hash, and a score proved by one run at most.
// A database from before runs (version 0) keeps its scores, all unproved; a
// new one passes through the same steps from an empty table.
constexpr const char* kToVersion1 = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL, score INTEGER NOT NULL,
    date TEXT NOT NULL, version TEXT NOT NULL, platform TEXT NOT NULL, received_at INTEGER NOT NULL,
    UNIQUE (name, level, score, date));
ALTER TABLE scores RENAME TO scores_before_runs;
CREATE TABLE runs (
    hash TEXT PRIMARY KEY,
    bytes BLOB NOT NULL
);
CREATE TABLE scores (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    date TEXT NOT NULL,
    version TEXT NOT NULL,
    platform TEXT NOT NULL,
    received_at INTEGER NOT NULL,
    run_hash TEXT REFERENCES runs (hash),  -- NULL: stored unproved
    frames INTEGER,                        -- the proved game's length
    CHECK ((run_hash IS NULL) = (frames IS NULL))
);
INSERT INTO scores (id, name, level, score, date, version, platform, received_at)
    SELECT id, name, level, score, date, version, platform, received_at FROM scores_before_runs;
DROP TABLE scores_before_runs;
CREATE UNIQUE INDEX scores_unproved_once ON scores (name, level, score, date) WHERE run_hash IS NULL;
CREATE UNIQUE INDEX scores_run_once ON scores (run_hash) WHERE run_hash IS NOT NULL;
CREATE INDEX scores_by_rank ON scores (score DESC, id ASC);
PRAGMA user_version = 1;
COMMIT;
)sql";

// A run hash already present leaves its row as it is and the step still succeeds, so the score
// insert after it decides the outcome.
constexpr const char* kInsertRun = "INSERT OR IGNORE INTO runs (hash, bytes) VALUES (?1, ?2)";
// OR IGNORE turns a clash with scores_run_once or scores_unproved_once into zero changes, which
// Add reports as AlreadyStored. For an unproved score, ?8 and ?9 are never bound and so are NULL,
// as the CHECK requires.
constexpr const char* kInsertScore =
    "INSERT OR IGNORE INTO scores (name, level, score, date, version, platform, received_at, run_hash, frames) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
// Both select the columns of a StoredScore, in its order.
constexpr const char* kScoreOfRun =
    "SELECT name, level, score, date, run_hash, frames FROM scores WHERE run_hash = ?1";
// Same order as scores_by_rank: of two scores of 900, the row with the lower id, stored first,
// comes first.
constexpr const char* kBest =
    "SELECT name, level, score, date, run_hash, frames FROM scores ORDER BY score DESC, id ASC LIMIT ?1";
constexpr const char* kRunBytes = "SELECT bytes FROM runs WHERE hash = ?1";
// A locked database is waited on for up to two seconds before a statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// SQLITE_TRANSIENT has SQLite copy the bytes, so the string_view need not outlive the step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Read as a blob with its byte count, so embedded zero bytes survive; a NULL column gives no
// pointer and reads as empty.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// The row the statement is on, selected as a StoredScore's columns (NULLs read as empty and 0).
StoredScore ScoreAt(sqlite3_stmt* query) {
    // sqlite3_column_int reads NULL as 0, which gives an unproved score frames 0.
    return {ColumnText(query, 0), sqlite3_column_int(query, 1), sqlite3_column_int(query, 2),
            ColumnText(query, 3), ColumnText(query, 4),         sqlite3_column_int(query, 5)};
}

// Readies a statement for its next use, whatever the last one did.
struct ResetAfterUse {
    sqlite3_stmt* statement;
    // Runs on every return path, early failures included. Clearing the bindings makes any
    // parameter left unbound on the next use NULL, which the unproved score insert relies on.
    ~ResetAfterUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

// The first column of the statement's only row, as text; nothing on failure.
std::optional<std::string> SingleText(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> text;
    // With no row or a failed prepare, text stays empty; finalizing a null statement does nothing.
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        text = ColumnText(statement, 0);
    sqlite3_finalize(statement);
    return text;
}

// On failure, error takes SQLite's message and a ROLLBACK is tried, so a failed migration script
// or BEGIN leaves no transaction open; with none open, that ROLLBACK simply fails.
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace

// Prepared once in Prepare and reused under the store's mutex; any left null by a failed Prepare
// is passed to sqlite3_finalize, which does nothing for null.
struct SqliteScoreStore::Statements {
    sqlite3_stmt* insertRun = nullptr;
    sqlite3_stmt* insertScore = nullptr;
    sqlite3_stmt* scoreOfRun = nullptr;
    sqlite3_stmt* best = nullptr;
    sqlite3_stmt* runBytes = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {insertRun, insertScore, scoreOfRun, best, runBytes})
            sqlite3_finalize(statement);
    }
};

std::unique_ptr<SqliteScoreStore> SqliteScoreStore::Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    // FULLMUTEX opens the connection in serialized mode. A failing Prepare drops the store, whose
    // destructor closes the handle.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // db stays null only when SQLite could not allocate the handle; otherwise it must still be
        // closed.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<SqliteScoreStore> store(new SqliteScoreStore(db));
    if (!store->Prepare(error)) return nullptr;
    return store;
}

SqliteScoreStore::SqliteScoreStore(sqlite3* db) : db_(db), statements_(std::make_unique<Statements>()) {}

SqliteScoreStore::~SqliteScoreStore() {
    // Statements are finalized before the close, since sqlite3_close refuses a connection whose
    // statements are still open.
    statements_.reset();
    sqlite3_close(db_);
}

bool SqliteScoreStore::Prepare(std::string& error) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // The pragma answers the mode in force, which stays "delete" where WAL cannot work.
    if (SingleText(db_, kUseWal) != "wal") {
        error = "the database cannot use a write-ahead log";
        return false;
    }
    if (!Exec(db_, kSync, error)) return false;
    const auto version = SingleText(db_, kSchemaVersion);
    if (version == "0" && !Exec(db_, kToVersion1, error)) return false;
    if (SingleText(db_, kSchemaVersion) != "1") {
        error = "the database was made by a newer snatchkin-scored";
        return false;
    }
    Statements& s = *statements_;
    // Prepared only after the migration, since preparing checks the tables and columns each
    // statement names.
    for (auto [sql, statement] : {std::pair{kInsertRun, &s.insertRun},
                                  {kInsertScore, &s.insertScore},
                                  {kScoreOfRun, &s.scoreOfRun},
                                  {kBest, &s.best},
                                  {kRunBytes, &s.runBytes}}) {
        if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool SqliteScoreStore::AddInTransaction(const NewScore& score, bool& added) {
    // The run row goes in before the score whose run_hash refers to it.
    if (score.run) {
        sqlite3_stmt* run = statements_->insertRun;
        ResetAfterUse reset{run};
        BindText(run, 1, score.run->hash);
        sqlite3_bind_blob(run, 2, score.run->bytes.data(), static_cast<int>(score.run->bytes.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(run) != SQLITE_DONE) return false;
    }
    sqlite3_stmt* insert = statements_->insertScore;
    ResetAfterUse reset{insert};
    BindText(insert, 1, score.name);
    sqlite3_bind_int(insert, 2, score.level);
    sqlite3_bind_int(insert, 3, score.score);
    BindText(insert, 4, score.date);
    BindText(insert, 5, score.version);
    BindText(insert, 6, score.platform);
    sqlite3_bind_int64(insert, 7, score.receivedAt);
    if (score.run) {
        BindText(insert, 8, score.run->hash);
        sqlite3_bind_int(insert, 9, score.run->frames);
    }
    if (sqlite3_step(insert) != SQLITE_DONE) return false;
    // One changed row means the score was inserted; zero means OR IGNORE skipped a duplicate.
    added = sqlite3_changes(db_) == 1;
    return true;
}

AddResult SqliteScoreStore::Add(const NewScore& score) {
    std::lock_guard lock(mutex_);
    std::string error;
    // BEGIN IMMEDIATE takes the write lock at the start, so the run and score rows commit together
    // or not at all.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) return AddResult::Failed;
    bool added = false;
    // Exec has already tried a ROLLBACK when COMMIT fails; this one also covers a failed step
    // inside AddInTransaction.
    if (!AddInTransaction(score, added) || !Exec(db_, "COMMIT", error)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return AddResult::Failed;
    }
    return added ? AddResult::Added : AddResult::AlreadyStored;
}

std::optional<StoredScore> SqliteScoreStore::ScoreOfRun(std::string_view hash) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* query = statements_->scoreOfRun;
    ResetAfterUse reset{query};
    BindText(query, 1, hash);
    // No row and a failed step both give nothing, as the interface allows.
    if (sqlite3_step(query) != SQLITE_ROW) return std::nullopt;
    return ScoreAt(query);
}

std::optional<std::vector<StoredScore>> SqliteScoreStore::Best(int count) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* query = statements_->best;
    ResetAfterUse reset{query};
    std::vector<StoredScore> rows;
    sqlite3_bind_int(query, 1, count);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query)) == SQLITE_ROW) rows.push_back(ScoreAt(query));
    // A step that ends in an error drops the rows read so far.
    if (step != SQLITE_DONE) return std::nullopt;
    return rows;
}

std::optional<std::string> SqliteScoreStore::RunBytes(std::string_view hash) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* query = statements_->runBytes;
    ResetAfterUse reset{query};
    BindText(query, 1, hash);
    if (sqlite3_step(query) != SQLITE_ROW) return std::nullopt;
    // ColumnText keeps the run's bytes whole, zero bytes included.
    return ColumnText(query, 0);
}

}  // namespace server
