// The score server under clients that hold connections open: slow heads,
// too many connections from one address, long kept-alive connections.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/raw_connection.h"
#include "tests/server/running_server.h"

namespace {

using namespace std::chrono_literals;
using namespace services::online;
using testing_support::RawConnection;
using testing_support::RunningServer;

std::string GetScoresLine() {
    return "GET /scores/" + SignedRequest(std::string(GetScoresRequest), OnlineRequestKey, SystemUnixSeconds()) +
           " HTTP/1.1\r\nHost: scores\r\n";
}

// One get-scores from the address on a connection of its own; the whole answer, if it came within the time.
std::string GetScoresFrom(const std::string& address, int port, std::chrono::milliseconds within) {
    RawConnection client(address, port);
    if (!client.Send(GetScoresLine() + "Connection: close\r\n\r\n")) return "not sent";
    bool closed = false;
    const std::string answer = client.ReadUntilClosed(within, &closed);
    return closed ? answer : "no whole answer within the time: " + answer;
}

bool IsOk(const std::string& answer) { return answer.starts_with("HTTP/1.1 200 "); }

TEST(SlowClients, AHundredTricklingHeadsKeepNoOneElseWaitingAndAreCutOffInTime) {
    server::ServerConfig config = testing_support::UnlimitedConfig();
    config.http.requestTime = 3s;
    RunningServer server(config);
    // Spread over ten addresses, so the per-address cap does not turn them away.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(std::make_unique<RawConnection>("127.0.0." + std::to_string(10 + i % 10), server.Port()));
        ASSERT_TRUE(slow.back()->Connected()) << i;
        slow.back()->Send("GET /scores/snatchkin_win.php?opt");
    }
    // A byte a second, each well within the server's idle time: only the
    // request time (3 s) can end them, and by the fifth second it has.
    std::vector<bool> closed(slow.size(), false);
    for (int second = 0; second < 5; ++second) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            if (!closed[i]) slow[i]->Send("i");
        }
        const std::string answer = GetScoresFrom("127.0.0.2", server.Port(), 1000ms);
        EXPECT_TRUE(IsOk(answer)) << second << ": " << answer;
        std::this_thread::sleep_for(1s);
        for (std::size_t i = 0; i < slow.size(); ++i) {
            bool ended = false;
            slow[i]->ReadUntilClosed(0ms, &ended);
            closed[i] = closed[i] || ended;
        }
    }
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_TRUE(closed[i]) << i;
    EXPECT_TRUE(IsOk(GetScoresFrom("127.0.0.2", server.Port(), 1000ms)));
}

TEST(SlowClients, AnAddressOverItsConnectionCapIsTurnedAwayAndOthersAreNot) {
    server::ServerConfig config = testing_support::UnlimitedConfig();
    config.http.maxConnectionsPerAddress = 3;
    RunningServer server(config);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>("127.0.0.30", server.Port()));
    RawConnection oneTooMany("127.0.0.30", server.Port());
    bool closed = false;
    oneTooMany.ReadUntilClosed(1000ms, &closed);
    EXPECT_TRUE(closed);
    for (auto& connection : held) {
        connection->ReadUntilClosed(100ms, &closed);
        EXPECT_FALSE(closed);
    }
    EXPECT_TRUE(IsOk(GetScoresFrom("127.0.0.31", server.Port(), 1000ms)));
}

TEST(SlowClients, AKeptAliveConnectionServesAHundredRequestsThenCloses) {
    RunningServer server(testing_support::UnlimitedConfig());
    RawConnection client("127.0.0.40", server.Port());
    std::string requests;
    for (int i = 0; i < 101; ++i) requests += GetScoresLine() + "\r\n";
    client.Send(requests);
    bool closed = false;
    const std::string answers = client.ReadUntilClosed(4000ms, &closed);
    EXPECT_TRUE(closed);
    int answered = 0;
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 200 ", at)) != std::string::npos; ++at) ++answered;
    EXPECT_EQ(answered, 100);
    EXPECT_NE(answers.find("Connection: close"), std::string::npos);
}

}  // namespace
