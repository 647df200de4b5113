// The PostgreSQL score store: a small pool of connections, each with the
// statements prepared, parameters passed apart from the SQL.
#include "server/postgres_score_store.h"

#include <libpq-fe.h>

#include <array>

namespace server {

namespace {

// This caps the pool: a Lease waits when this many connections are open and none is idle.
constexpr int kMaxConnections = 16;

// Made by whichever instance comes first; the lock keeps two starting at once
// from racing over the same CREATE.
constexpr const char* kSchema = R"sql(
BEGIN;
SELECT pg_advisory_xact_lock(84700001);
CREATE TABLE IF NOT EXISTS runs (
    hash TEXT PRIMARY KEY,
    bytes BYTEA NOT NULL
);
CREATE TABLE IF NOT EXISTS scores (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    date TEXT NOT NULL,
    version TEXT NOT NULL,
    platform TEXT NOT NULL,
    received_at BIGINT NOT NULL,
    run_hash TEXT REFERENCES runs (hash),  -- NULL: stored unproved
    frames INTEGER,                        -- the proved game's length
    CHECK ((run_hash IS NULL) = (frames IS NULL))
);
CREATE UNIQUE INDEX IF NOT EXISTS scores_unproved_once ON scores (name, level, score, date) WHERE run_hash IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS scores_run_once ON scores (run_hash) WHERE run_hash IS NOT NULL;
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id ASC);
COMMIT;
)sql";

// The name is the prepared-statement name on each connection, so it must be unique within
// kStatements.
struct Statement {
    const char* name;
    const char* sql;
};

// One statement is one transaction: the run and its score commit together, and
// a second instance adding the same entry at the same time waits and adds nothing.
constexpr Statement kAdd{"add", R"sql(
WITH run AS (
    INSERT INTO runs (hash, bytes) SELECT $8::text, $10::bytea WHERE $8::text IS NOT NULL ON CONFLICT DO NOTHING)
INSERT INTO scores (name, level, score, date, version, platform, received_at, run_hash, frames)
VALUES ($1, $2::integer, $3::integer, $4, $5, $6, $7::bigint, $8::text, $9::integer) ON CONFLICT DO NOTHING)sql"};
// Both select the columns of a StoredScore, in its order.
constexpr Statement kScoreOfRun{
    "score_of_run", "SELECT name, level, score, date, run_hash, frames FROM scores WHERE run_hash = $1"};
// coalesce makes an unproved row read as an empty hash and 0 frames. The order sends equal scores
// to the earlier-stored entry first, the same order as the scores_by_rank index.
constexpr Statement kBest{"best",
                          "SELECT name, level, score, date, coalesce(run_hash, ''), coalesce(frames, 0) "
                          "FROM scores ORDER BY score DESC, id ASC LIMIT $1"};
constexpr Statement kRunBytes{"run", "SELECT bytes FROM runs WHERE hash = $1"};
// Connect prepares every statement listed here on each new connection, so a statement missing from
// this list cannot be run.
constexpr std::array kStatements{kAdd, kScoreOfRun, kBest, kRunBytes};

// A parameter: text, or the raw bytes of a BYTEA; nothing is NULL.
struct Param {
    // An empty value is passed as a null pointer, which libpq sends as SQL NULL. kAdd uses this
    // for an unproved score's hash, frames and bytes.
    std::optional<std::string> value;
    // Format 1 sends the value as raw binary; only the run's BYTEA bytes use it.
    bool binary = false;
};

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// The pointers collected here point into params, which stays alive for the whole synchronous call.
Result Execute(PGconn* connection, const Statement& statement, const std::vector<Param>& params, bool binaryResult) {
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (const Param& param : params) {
        values.push_back(param.value ? param.value->data() : nullptr);
        lengths.push_back(param.value ? static_cast<int>(param.value->size()) : 0);
        formats.push_back(param.binary ? 1 : 0);
    }
    return Result(PQexecPrepared(connection, statement.name, static_cast<int>(params.size()), values.data(),
                                 lengths.data(), formats.data(), binaryResult ? 1 : 0));
}

bool Succeeded(const Result& result) {
    const ExecStatusType status = PQresultStatus(result.get());
    // COMMAND_OK comes from the INSERT, TUPLES_OK from the SELECTs.
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string Text(const PGresult* result, int row, int column) {
    // The length comes from PQgetlength, so binary bytes containing zeros are copied whole.
    return {PQgetvalue(result, row, column), static_cast<std::size_t>(PQgetlength(result, row, column))};
}

// The column is read as text, so this is only used on results fetched in text form.
int Number(const PGresult* result, int row, int column) { return std::atoi(PQgetvalue(result, row, column)); }

// A row selected as a StoredScore's columns.
StoredScore ScoreAt(const PGresult* rows, int row) {
    // Columns 0 to 5 must follow the select order shared by kScoreOfRun and kBest.
    return {Text(rows, row, 0), Number(rows, row, 1), Number(rows, row, 2),
            Text(rows, row, 3), Text(rows, row, 4),   Number(rows, row, 5)};
}

PGconn* Connect(const std::string& url, std::string& error) {
    PGconn* connection = PQconnectdb(url.c_str());
    bool ready = PQstatus(connection) == CONNECTION_OK;
    // Preparing stops at the first statement that fails, and the whole connection is then
    // discarded.
    for (const Statement& statement : kStatements) {
        if (!ready) break;
        ready = Succeeded(Result(PQprepare(connection, statement.name, statement.sql, 0, nullptr)));
    }
    if (ready) return connection;
    // The message is copied before PQfinish frees the connection it belongs to.
    error = PQerrorMessage(connection);
    PQfinish(connection);
    return nullptr;
}

}  // namespace

// A connection of the pool, held for one call. A connection found broken is
// dropped, and the next lease opens a new one.
class PostgresScoreStore::Lease {
public:
    explicit Lease(PostgresScoreStore& store) : store_(store) {
        std::unique_lock lock(store_.mutex_);
        // This blocks until an idle connection is free or fewer than kMaxConnections are open.
        store_.returned_.wait(lock, [this] { return !store_.idle_.empty() || store_.open_ < kMaxConnections; });
        if (!store_.idle_.empty()) {
            connection_ = store_.idle_.back();
            store_.idle_.pop_back();
            return;
        }
        // The slot is counted while the lock is still held, so concurrent leases cannot pass the
        // cap. The lock is released before the slow connect.
        ++store_.open_;
        lock.unlock();
        std::string error;
        connection_ = Connect(store_.url_, error);
        // A failed connect gives the slot back. connection_ stays null, so Run returns nothing.
        if (!connection_) Drop();
    }
    ~Lease() {
        if (!connection_) return;
        // A broken connection is closed and its slot freed instead of going back to idle_.
        if (PQstatus(connection_) != CONNECTION_OK) {
            PQfinish(connection_);
            Drop();
            return;
        }
        std::lock_guard lock(store_.mutex_);
        store_.idle_.push_back(connection_);
        store_.returned_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // The statement's result; nothing when it failed. Every statement here may
    // run twice, so a connection lost on the way gets one more try on a new one.
    std::optional<Result> Run(const Statement& statement, const std::vector<Param>& params,
                              bool binaryResult = false) {
        // There are at most two tries; the loop also ends once a reconnect has failed and left
        // connection_ null.
        for (int attempt = 0; attempt < 2 && connection_; ++attempt) {
            Result result = Execute(connection_, statement, params, binaryResult);
            if (Succeeded(result)) return result;
            // A connection that is still healthy means the statement itself failed, so a retry
            // would not help.
            if (PQstatus(connection_) == CONNECTION_OK) return std::nullopt;
            PQfinish(connection_);
            std::string error;
            // The new connection takes over the same counted slot, so open_ is unchanged.
            connection_ = Connect(store_.url_, error);
            if (!connection_) Drop();
        }
        return std::nullopt;
    }

private:
    // Nulling connection_ keeps the destructor from touching it again.
    void Drop() {
        connection_ = nullptr;
        std::lock_guard lock(store_.mutex_);
        --store_.open_;
        store_.returned_.notify_one();
    }

    PostgresScoreStore& store_;
    PGconn* connection_ = nullptr;
};

bool PostgresScoreStore::IsPostgresUrl(const std::string& db) {
    return db.starts_with("postgresql://") || db.starts_with("postgres://");
}

std::unique_ptr<PostgresScoreStore> PostgresScoreStore::Open(const std::string& url, std::string& error) {
    PGconn* connection = PQconnectdb(url.c_str());
    // The schema runs on a connection of its own that is closed at once. The advisory lock is held
    // until its COMMIT.
    const bool made = PQstatus(connection) == CONNECTION_OK && Succeeded(Result(PQexec(connection, kSchema)));
    if (!made) error = PQerrorMessage(connection);
    PQfinish(connection);
    if (!made) return nullptr;
    // One connection to begin with, which also shows the statements prepare.
    connection = Connect(url, error);
    if (!connection) return nullptr;
    std::unique_ptr<PostgresScoreStore> store(new PostgresScoreStore(url));
    store->idle_.push_back(connection);
    // The count matches the single connection just put in idle_.
    store->open_ = 1;
    return store;
}

PostgresScoreStore::PostgresScoreStore(std::string url) : url_(std::move(url)) {}

PostgresScoreStore::~PostgresScoreStore() {
    // Only idle connections are closed here, so every Lease must have ended before the store is
    // destroyed.
    for (PGconn* connection : idle_) PQfinish(connection);
}

AddResult PostgresScoreStore::Add(const NewScore& score) {
    const bool proved = score.run.has_value();
    // The temporary Lease hands its connection back at the end of this statement; the PGresult it
    // returns stays valid on its own.
    const auto result =
        Lease(*this).Run(kAdd, {{score.name},
                                {std::to_string(score.level)},
                                {std::to_string(score.score)},
                                {score.date},
                                {score.version},
                                {score.platform},
                                {std::to_string(score.receivedAt)},
                                {proved ? std::optional(score.run->hash) : std::nullopt},
                                {proved ? std::optional(std::to_string(score.run->frames)) : std::nullopt},
                                {proved ? std::optional(score.run->bytes) : std::nullopt, true}});
    if (!result) return AddResult::Failed;
    // The affected-row count is "1" when a row was inserted and "0" when ON CONFLICT skipped a
    // duplicate. For example, the same run hash sent twice gives Added, then AlreadyStored.
    return std::string_view(PQcmdTuples(result->get())) == "1" ? AddResult::Added : AddResult::AlreadyStored;
}

std::optional<StoredScore> PostgresScoreStore::ScoreOfRun(std::string_view hash) {
    const auto result = Lease(*this).Run(kScoreOfRun, {{std::string(hash)}});
    // The unique index on run_hash allows at most one row; none gives nothing.
    if (!result || PQntuples(result->get()) != 1) return std::nullopt;
    return ScoreAt(result->get(), 0);
}

std::optional<std::vector<StoredScore>> PostgresScoreStore::Best(int count) {
    const auto result = Lease(*this).Run(kBest, {{std::to_string(count)}});
    if (!result) return std::nullopt;
    std::vector<StoredScore> rows;
    for (int row = 0; row < PQntuples(result->get()); ++row) rows.push_back(ScoreAt(result->get(), row));
    return rows;
}

std::optional<std::string> PostgresScoreStore::RunBytes(std::string_view hash) {
    // The result is fetched in binary so that the BYTEA comes back as raw bytes, not as escaped
    // text.
    const auto result = Lease(*this).Run(kRunBytes, {{std::string(hash)}}, true);
    if (!result || PQntuples(result->get()) != 1) return std::nullopt;
    return Text(result->get(), 0, 0);
}

}  // namespace server
