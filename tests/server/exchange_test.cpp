// The game's side of the exchange against the real score server: the request
// library, the request texts and the answer readers together.
#include <gtest/gtest.h>

#include <chrono>

#include "services/online/answer_parsers.h"
#include "services/online/request_queue.h"
#include "services/online/request_texts.h"
#include "tests/server/running_server.h"

namespace {

using namespace services::online;
using testing_support::RunningServer;
using testing_support::UnlimitedConfig;

// Half a second to connect and two seconds to transfer, so a test against a stalled or absent
// server fails within seconds instead of hanging.
RequestLimits ShortLimits() {
    RequestLimits limits;
    limits.connectTimeout = std::chrono::milliseconds(500);
    limits.transferTimeout = std::chrono::milliseconds(2000);
    return limits;
}

// The only way out is an empty queue, so a request that never ends relies on the transfer limits
// above to end it. Update advances the transfers, and WaitForActivity(10) waits between rounds so
// the loop does not spin.
void RunUntilDone(RequestQueue& queue) {
    while (queue.GetNumberOfCommandsInQueue() != 0) {
        queue.Update();
        queue.WaitForActivity(10);
    }
}

// Both scores go into the same queue ahead of the table request, and the table holds both of them.
// Rows come highest score first with names in lower case, so "Santa 2" at 12500 is row 0 as "santa
// 2".
TEST(Exchange, AScoreSentBeforeTheTableIsInTheTable) {
    RunningServer server(UnlimitedConfig());
    RequestQueue queue(ShortLimits());
    queue.SetServer(server.Base());
    queue.SetKey(OnlineRequestKey);

    queue.Send(AddScoreCommand, AddScoreRequest("Rudolph", 2, 900, "24 Dec 2026", "1.1"));
    queue.Send(AddScoreCommand, AddScoreRequest("Santa 2", 7, 12500, "09 Dec 2026", "1.1"));
    queue.Send(GetScoresCommand, GetScoresRequest);
    RunUntilDone(queue);

    // Receive returns 1 when it takes an answer for that command. The answers are taken in the
    // order the requests were sent, and GetState and CurrentLines then describe the answer just
    // taken.
    ASSERT_EQ(queue.Receive(AddScoreCommand), 1);
    EXPECT_EQ(queue.GetState(), AnswerSucceeded);
    ASSERT_EQ(queue.Receive(AddScoreCommand), 1);
    EXPECT_EQ(queue.GetState(), AnswerSucceeded);
    ASSERT_EQ(queue.Receive(GetScoresCommand), 1);
    ASSERT_EQ(queue.GetState(), AnswerSucceeded);
    const auto rows = ReadOnlineRows(queue.CurrentLines());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "santa 2");
    EXPECT_EQ(rows[0].level, "7");
    EXPECT_EQ(rows[0].score, "12500");
    EXPECT_EQ(rows[1].name, "rudolph");
}

// With acceptUnproved off, a score needs a run the verifier proves. The double answers with the
// run's first line, which here claims score 900 at level 2, matching the request.
TEST(Exchange, AScoreSentWithItsRunGoesAsAPostOfTheRun) {
    server::ServerConfig config = UnlimitedConfig();
    config.service.acceptUnproved = false;
    config.proof.verifier = VERIFIER_DOUBLE_PATH;  // it answers the run's first line
    RunningServer server(config);
    RequestQueue queue(ShortLimits());
    queue.SetServer(server.Base());
    queue.SetKey(OnlineRequestKey);

    // Larger than libcurl's threshold for waiting on "100 Continue".
    const std::string run = "OK score=900 level=2 frames=60\n" + std::string(5000, '\0');
    // The third argument is the run, sent as the body of a POST.
    queue.Send(AddScoreCommand, AddScoreRequest("Rudolph", 2, 900, "24 Dec 2026", "1.1"), run);
    queue.Send(AddScoreCommand, AddScoreRequest("Santa", 2, 900, "24 Dec 2026", "1.1"));
    queue.Send(GetScoresCommand, GetScoresRequest);
    RunUntilDone(queue);

    ASSERT_EQ(queue.Receive(AddScoreCommand), 1);
    EXPECT_EQ(queue.GetState(), AnswerSucceeded);
    ASSERT_EQ(queue.Receive(AddScoreCommand), 1);
    EXPECT_EQ(queue.GetState(), AnswerRefused);  // no run
    ASSERT_EQ(queue.Receive(GetScoresCommand), 1);
    // A table answer takes three lines per row (name, level, score), so three lines mean only the
    // proved score was stored.
    EXPECT_EQ(queue.CurrentLines().size(), 3u);
    httplib::Client client("127.0.0.1", server.Port());
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    // The link is "/runs/" (6 characters), then 64 hash characters, then ".skrun" (6 more), which
    // is 76 characters in all.
    const std::string hash = "/runs/";
    const std::size_t link = page->body.find(hash);
    ASSERT_NE(link, std::string::npos);
    const auto stored = client.Get(page->body.substr(link, hash.size() + 64 + 6));
    ASSERT_TRUE(stored);
    // The stored bytes equal the run, including all 5000 NUL bytes, so the body arrives unaltered.
    EXPECT_EQ(stored->body, run);
}

TEST(Exchange, TheVersionCheckFindsTheServersVersion) {
    server::ServerConfig config = UnlimitedConfig();
    config.service.currentVersion = "1.2";
    RunningServer server(config);
    RequestQueue queue(ShortLimits());
    queue.SetServer(server.Base());
    queue.SetKey(OnlineRequestKey);
    queue.Send(VersionCommand, VersionRequest);
    RunUntilDone(queue);
    ASSERT_EQ(queue.Receive(VersionCommand), 1);
    ASSERT_EQ(queue.GetState(), AnswerSucceeded);
    EXPECT_EQ(FindProductVersion(queue.CurrentLines()), "1.2");
}

// Two cases, each expected to be refused with no lines: the right key with a clock an hour ahead,
// and a wrong key with the true clock. The queue's second argument is the clock it signs with.
TEST(Exchange, AClockFarOffOrAnotherKeyIsRefused) {
    RunningServer server(UnlimitedConfig());
    struct Case {
        std::string key;
        std::int64_t secondsOff;
    };
    for (const Case& c : {Case{std::string(OnlineRequestKey), 3600}, Case{"another key 123", 0}}) {
        RequestQueue queue(ShortLimits(), [&] { return SystemUnixSeconds() + c.secondsOff; });
        queue.SetServer(server.Base());
        queue.SetKey(c.key);
        queue.Send(GetScoresCommand, GetScoresRequest);
        RunUntilDone(queue);
        ASSERT_EQ(queue.Receive(GetScoresCommand), 1);
        EXPECT_EQ(queue.GetState(), AnswerRefused) << c.key << " " << c.secondsOff;
        EXPECT_EQ(queue.GetNbOfLines(), 0);
    }
}

}  // namespace
