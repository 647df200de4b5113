// The score store in one SQLite file: WAL, and each score one transaction
// synced to the log before Add returns (it survives the machine losing power).
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/score_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class SqliteScoreStore final : public ScoreStore {
public:
    // Opens or creates the database, bringing an older one's tables up to
    // date; nothing (and the reason in error) when it cannot.
    static std::unique_ptr<SqliteScoreStore> Open(const std::string& path, std::string& error);
    ~SqliteScoreStore() override;
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    AddResult Add(const NewScore& score) override;
    std::optional<StoredScore> ScoreOfRun(std::string_view hash) override;
    std::optional<std::vector<StoredScore>> Best(int count) override;
    std::optional<std::string> RunBytes(std::string_view hash) override;

private:
    struct Statements;
    explicit SqliteScoreStore(sqlite3* db);
    bool Prepare(std::string& error);
    bool AddInTransaction(const NewScore& score, bool& added);

    sqlite3* db_;
    std::unique_ptr<Statements> statements_;
    std::mutex mutex_;
};

}  // namespace server
