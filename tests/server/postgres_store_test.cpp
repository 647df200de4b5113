// The PostgreSQL store, as several server instances use it: the database,
// not any one instance, keeps one entry per score and per run, and the
// ranking order.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/postgres_score_store.h"
#include "tests/server/postgres_server.h"

namespace {

using namespace server;

// The same n always gives an equal score, so threads adding the same n are adding duplicates.
// Names cycle over 7, levels over 1 to 5, and scores over 100 to 1300. Only odd n get a run, with
// binary bytes and a hash that differs for each n; for n=9 it is 63 'a', then 'j', then "9".
NewScore Entry(int n) {
    NewScore score{"elf " + std::to_string(n % 7), 1 + n % 5, 100 * (1 + n % 13), "09 Dec 2026", "1.1", "linux",
                   1765000000, std::nullopt};
    if (n % 2 == 1) {
        std::string bytes = "run" + std::to_string(n);
        bytes += std::string("\0\xff\x01", 3);  // runs are binary
        score.run = ProvedRun{std::string(63, 'a') + static_cast<char>('a' + n % 26) + std::to_string(n), bytes,
                              60 * n};
    }
    return score;
}

// Eight threads alternate between the two instances. Thread t starts at offset 5t, so the same
// entry is added at different moments. That makes 320 adds in all, of which exactly 40 may return
// Added and none Failed.
TEST(PostgresScoreStore, TwoInstancesAddingTheSameScoresAtOnceStoreEachOnce) {
    const std::string url = testing_support::SharedPostgresServer().NewDatabase();
    std::string error;
    auto first = PostgresScoreStore::Open(url, error);
    ASSERT_TRUE(first) << error;
    auto second = PostgresScoreStore::Open(url, error);
    ASSERT_TRUE(second) << error;

    constexpr int kEntries = 40;
    std::atomic<int> added{0}, failed{0};
    std::vector<std::thread> adders;
    for (int t = 0; t < 8; ++t) {
        adders.emplace_back([&, t] {
            ScoreStore& store = t % 2 ? *second : *first;
            for (int n = 0; n < kEntries; ++n) {
                const AddResult result = store.Add(Entry((n + 5 * t) % kEntries));
                added += result == AddResult::Added;
                failed += result == AddResult::Failed;
            }
        });
    }
    for (std::thread& adder : adders) adder.join();
    EXPECT_EQ(added, kEntries);
    EXPECT_EQ(failed, 0);

    // Asking for 50 returns all 40, and scores must never rise down the list.
    const auto all = first->Best(kEntries + 10).value();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kEntries));
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].score, all[i].score) << i;
    const auto board = second->Best(3).value();
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].score, all[0].score);
    EXPECT_EQ(board[0].date, "09 Dec 2026");

    // Entry(9) is odd, so it carries a run. The run and its score must be readable through either
    // instance, whichever one stored it.
    const NewScore proved = Entry(9);
    EXPECT_EQ(first->RunBytes(proved.run->hash), proved.run->bytes);
    const auto claim = second->ScoreOfRun(proved.run->hash);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->name, proved.name);
    EXPECT_EQ(claim->score, proved.score);
    EXPECT_FALSE(first->ScoreOfRun(std::string(64, 'z')));
    EXPECT_FALSE(first->RunBytes(std::string(64, 'z')));
}

TEST(PostgresScoreStore, OfEqualScoresTheOneStoredFirstRanksFirst) {
    auto store = [] {
        std::string error;
        return PostgresScoreStore::Open(testing_support::SharedPostgresServer().NewDatabase(), error);
    }();
    ASSERT_TRUE(store);
    for (const char* name : {"a", "b", "c", "d"}) {
        // "c" scores 900 and the others 500. Among equal scores, storage order decides, which
        // gives "cabd".
        NewScore score{name, 2, std::string(name) == "c" ? 900 : 500, "09 Dec 2026", "1.1", "linux", 0, {}};
        ASSERT_EQ(store->Add(score), AddResult::Added) << name;
    }
    std::string order;
    const auto top = store->Best(10).value();
    for (const StoredScore& row : top) order += row.name;
    EXPECT_EQ(order, "cabd");
}

TEST(PostgresScoreStore, AnAddressWithNoServerBehindItIsRefusedWithTheReason) {
    std::string error;
    // Port 1 with connect_timeout=2 fails within seconds, and the error must name the host.
    EXPECT_FALSE(PostgresScoreStore::Open("postgresql://scored@127.0.0.1:1/none?connect_timeout=2", error));
    EXPECT_NE(error.find("127.0.0.1"), std::string::npos) << error;
}

}  // namespace
