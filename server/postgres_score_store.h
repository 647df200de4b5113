// The score store in PostgreSQL, for several server instances sharing one
// database: the database keeps the rules (one entry per run or per unproved
// score, the ranking order) by its own constraints, and each score is one
// committed transaction before Add returns.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/score_store.h"

struct pg_conn;

namespace server {

class PostgresScoreStore final : public ScoreStore {
public:
    // True for a --db value that names a PostgreSQL database (postgresql:// or postgres://).
    static bool IsPostgresUrl(const std::string& db);
    // Connects and makes the tables when missing; nothing (and the reason in error) when it cannot.
    static std::unique_ptr<PostgresScoreStore> Open(const std::string& url, std::string& error);
    ~PostgresScoreStore() override;
    PostgresScoreStore(const PostgresScoreStore&) = delete;
    PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

    AddResult Add(const NewScore& score) override;
    std::optional<StoredScore> ScoreOfRun(std::string_view hash) override;
    std::optional<std::vector<StoredScore>> Best(int count) override;
    std::optional<std::string> RunBytes(std::string_view hash) override;

private:
    class Lease;
    explicit PostgresScoreStore(std::string url);

    std::string url_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<pg_conn*> idle_;
    int open_ = 0;
};

}  // namespace server
