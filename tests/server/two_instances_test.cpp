// Two snatchkin-scored instances on one PostgreSQL database, with clients
// sending to both: one is killed outright under load, and every score either
// instance acknowledged is stored exactly once.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/server/child_server.h"
#include "tests/server/postgres_server.h"

namespace {

using namespace services::online;
using testing_support::ChildServer;

using Entry = std::tuple<std::string, int, int>;  // name, level, score

// How many times each entry is in the table.
std::map<Entry, int> StoredEntries(const std::string& url) {
    std::map<Entry, int> stored;
    PGconn* connection = PQconnectdb(url.c_str());
    PGresult* rows = PQexec(connection, "SELECT name, level, score, count(*) FROM scores GROUP BY name, level, score");
    for (int row = 0; row < PQntuples(rows); ++row)
        stored[{PQgetvalue(rows, row, 0), std::atoi(PQgetvalue(rows, row, 1)), std::atoi(PQgetvalue(rows, row, 2))}] =
            std::atoi(PQgetvalue(rows, row, 3));
    PQclear(rows);
    PQfinish(connection);
    return stored;
}

TEST(TwoInstances, AKillUnderLoadLosesNoAcknowledgedScoreAndStoresNoneTwice) {
    const std::string url = testing_support::SharedPostgresServer().NewDatabase();
    // Unproved scores: what is at stake here is storing, not proving.
    ChildServer doomed(url, {"--accept-unproved"});
    ChildServer survivor(url, {"--accept-unproved"});
    ASSERT_GT(doomed.Port(), 0);
    ASSERT_GT(survivor.Port(), 0);

    constexpr int kClients = 4;
    constexpr int kScoresEach = 60;
    std::mutex mutex;
    std::vector<Entry> acknowledged;
    std::atomic<int> sent{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            for (int n = 0; n < kScoresEach; ++n) {
                const Entry entry{"client" + std::to_string(c), 1 + n % 9, 1000 * (c + 1) + n};
                // Each score to both instances, one after the other, as a game re-sending it would.
                for (const ChildServer* server : {&doomed, &survivor}) {
                    if (c % 2) server = server == &doomed ? &survivor : &doomed;
                    const auto result = server->Send(AddScoreRequest(std::get<0>(entry), std::get<1>(entry),
                                                                     std::get<2>(entry), "09 Dec 2026", "1.1"));
                    ++sent;
                    if (result && result->status == 200 && result->body == "ok\n") {
                        std::lock_guard lock(mutex);
                        acknowledged.push_back(entry);
                    }
                }
            }
        });
    }
    while (sent < kClients * kScoresEach / 2) std::this_thread::yield();
    doomed.Kill(SIGKILL);
    for (std::thread& client : clients) client.join();

    const std::map<Entry, int> stored = StoredEntries(url);
    ASSERT_FALSE(acknowledged.empty());
    for (const Entry& entry : acknowledged) {
        const auto found = stored.find(entry);
        EXPECT_TRUE(found != stored.end() && found->second == 1)
            << std::get<0>(entry) << " " << std::get<2>(entry);
    }
    for (const auto& [entry, count] : stored) EXPECT_EQ(count, 1) << std::get<0>(entry) << " " << std::get<2>(entry);
    // The survivor still answers, with the best of what both stored.
    const auto table = survivor.Send(std::string(GetScoresRequest));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->body.substr(0, table->body.find('\n')), "client3");
}

}  // namespace
