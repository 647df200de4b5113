// The SQLite store: runs kept once by their hash, a proved and an unproved
// score side by side, and a database from before runs brought up to date.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "server/sqlite_score_store.h"
#include "tests/temp_path.h"

namespace {

using namespace server;

// Level, date, version, platform and received time are fixed. An empty run makes the score
// unproved, and a given run makes it proved.
NewScore Score(const std::string& name, int score, std::optional<ProvedRun> run = std::nullopt) {
    return {name, 3, score, "09 Dec 2026", "1.1", "linux", 1765000000, std::move(run)};
}

// Both runs are 300 bytes with a NUL at index 7, to check that the bytes are kept whole. The hash
// depends only on the fill, so a lookup can rebuild it with any frame count, as the calls with 0
// frames do below.
ProvedRun SomeRun(char fill, int frames) {
    std::string bytes(300, fill);
    bytes[7] = '\0';  // runs are binary
    return {std::string(64, fill == 'a' ? 'a' : 'b'), bytes, frames};
}

// Scores best first; an empty vector if Best returned no value.
std::vector<int> ScoresIn(ScoreStore& store) {
    const auto rows = store.Best(100);
    std::vector<int> scores;
    for (const StoredScore& row : rows.value_or(std::vector<StoredScore>{})) scores.push_back(row.score);
    return scores;
}

TEST(SqliteScoreStore, ARunIsKeptOnceWithTheScoreItProved) {
    const auto db = testing_support::TempPathForThisTest("store.db");
    std::string error;
    auto store = SqliteScoreStore::Open(db.string(), error);
    ASSERT_TRUE(store) << error;

    EXPECT_EQ(store->Add(Score("santa", 1250, SomeRun('a', 5400))), AddResult::Added);
    // The same run under another claim is the same entry, and keeps its first.
    EXPECT_EQ(store->Add(Score("rudolph", 1250, SomeRun('a', 5400))), AddResult::AlreadyStored);
    // The same name, level, score and date: unproved beside proved, each once.
    EXPECT_EQ(store->Add(Score("santa", 1250)), AddResult::Added);
    EXPECT_EQ(store->Add(Score("santa", 1250)), AddResult::AlreadyStored);
    EXPECT_EQ(store->Add(Score("elf", 2000, SomeRun('b', 60))), AddResult::Added);
    // Three rows: elf's 2000, then the proved and the unproved 1250.
    EXPECT_EQ(ScoresIn(*store), (std::vector<int>{2000, 1250, 1250}));

    // Looking up a run by its hash gives the claim that first stored it, santa's, not the later
    // rudolph's; an unknown hash gives nothing.
    const auto claim = store->ScoreOfRun(SomeRun('a', 0).hash);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->name, "santa");
    EXPECT_FALSE(store->ScoreOfRun(std::string(64, 'c')));
    // The stored bytes come back whole, embedded NUL included.
    EXPECT_EQ(store->RunBytes(SomeRun('a', 0).hash), SomeRun('a', 0).bytes);
    EXPECT_FALSE(store->RunBytes(std::string(64, 'c')));

    const auto board = store->Best(100).value();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].runHash, SomeRun('b', 0).hash);
    EXPECT_EQ(board[0].frames, 60);
    EXPECT_EQ(board[1].runHash, SomeRun('a', 0).hash);
    EXPECT_EQ(board[1].date, "09 Dec 2026");
    // The unproved row has an empty run hash and zero frames.
    EXPECT_EQ(board[2].runHash, "");
    EXPECT_EQ(board[2].frames, 0);
    // The store is released first so its connection is closed before the database files are
    // removed.
    store.reset();
    testing_support::RemoveDatabase(db);
}

TEST(SqliteScoreStore, ADatabaseFromBeforeRunsKeepsItsScoresAsUnproved) {
    const auto db = testing_support::TempPathForThisTest("old.db");
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(db.string().c_str(), &old), SQLITE_OK);
    // Creates the scores table without any run columns, in WAL mode, with two rows, as a database
    // made before runs existed.
    ASSERT_EQ(sqlite3_exec(old, R"sql(
        PRAGMA journal_mode = WAL;
        CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT NOT NULL, level INTEGER NOT NULL,
            score INTEGER NOT NULL, date TEXT NOT NULL, version TEXT NOT NULL, platform TEXT NOT NULL,
            received_at INTEGER NOT NULL, UNIQUE (name, level, score, date));
        CREATE INDEX scores_by_rank ON scores (score DESC, id ASC);
        INSERT INTO scores VALUES (1, 'santa', 3, 1250, '09 Dec 2026', '1.1', 'windows', 1765000000);
        INSERT INTO scores VALUES (2, 'elf', 1, 300, '09 Dec 2026', '1.1', 'windows', 1765000001);
    )sql", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(old);
    // Closed before the store opens it, so the store is the only connection to the file.
    sqlite3_close(old);

    // A second opening checks that a database already brought up to date opens again with the same
    // contents.
    for (int opening = 0; opening < 2; ++opening) {
        std::string error;
        auto store = SqliteScoreStore::Open(db.string(), error);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(ScoresIn(*store), (std::vector<int>{1250, 300})) << opening;
        // The old row still counts when the duplicate check runs on a new unproved score.
        EXPECT_EQ(store->Add(Score("santa", 1250)), AddResult::AlreadyStored) << opening;
        // The old rows read back as unproved, with an empty run hash.
        EXPECT_EQ(store->Best(1).value()[0].runHash, "") << opening;
    }
    testing_support::RemoveDatabase(db);
}

}  // namespace
