// The request queue against loopback servers: the wire form, the receive rule,
// the order of commands, and the real-time bounds with a caller that spins.
#include "services/online/request_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/online/loopback_servers.h"

namespace {

using namespace services::online;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing_support::TestHttpServer;

// A fixed clock value handed to the queue makes the signed target the same on every run, so the
// test can compute the expected signature with the same time.
constexpr std::int64_t kFixedTime = 1765000000;

// The bounds tests below take their time windows from these two values: 300 ms to connect and 400
// ms for a transfer.
RequestLimits ShortLimits() {
    RequestLimits limits;
    limits.connectTimeout = milliseconds(300);
    limits.transferTimeout = milliseconds(400);
    return limits;
}

// Spins Update with no sleeps until the queue is empty; the longest single
// Update and the whole time taken.
struct Spin {
    // The longest single Update shows whether a call blocked, whatever the total time was.
    milliseconds longestUpdate{0};
    milliseconds total{0};
    int updates = 0;
};

// The 10-second cap ends the loop even if the queue never empties, so a stuck queue makes the
// checks fail instead of hanging the run.
Spin SpinUntilDone(RequestQueue& queue, int waitMs = 0) {
    Spin spin;
    const auto start = steady_clock::now();
    while (queue.GetNumberOfCommandsInQueue() != 0 &&
           steady_clock::now() - start < std::chrono::seconds(10)) {
        const auto before = steady_clock::now();
        queue.Update();
        spin.longestUpdate = std::max(spin.longestUpdate,
                                      std::chrono::duration_cast<milliseconds>(steady_clock::now() - before));
        ++spin.updates;
        // With waitMs set, the queue is given the chance to sleep between passes; with 0 the loop
        // spins with no pause at all.
        if (waitMs > 0) queue.WaitForActivity(waitMs);
    }
    spin.total = std::chrono::duration_cast<milliseconds>(steady_clock::now() - start);
    return spin;
}

// Answers every path under /scores/ with "path" + the lines given for it.
class AnsweringServer : public ::testing::Test {
protected:
    // The route is registered before Start, which binds and starts listening, so no request can
    // arrive before the handler exists.
    void SetUp() override {
        http.server.Get("/scores/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex);
                targets.push_back(request.target);
                clientPorts.push_back(request.remote_port);
            }
            // The capture is taken from the path without its query string, so a request for
            // "slow?a=1" is matched here as "slow".
            const std::string path = request.matches[1];
            if (path == "slow") std::this_thread::sleep_for(milliseconds(100));
            // The 403 answer still gets the usual three-line body below; the test expects no lines
            // from it, so a refusal yields nothing even when a body comes back.
            if (path == "refuse") response.status = 403;
            if (path == "large") {
                // The body is 64 * 1024 + 1 = 65537 bytes, one byte past 64 KiB, and the test
                // expects this answer to fail.
                response.set_content(std::string(64 * 1024 + 1, 'x'), "text/plain");
                return;
            }
            if (path == "large-chunked") {
                // Nine 8 KiB blocks make 73728 bytes, sent without a Content-Length, so the size
                // only shows while the answer is being read.
                response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                    const std::string block(8 * 1024, 'x');
                    for (int i = 0; i < 9; ++i) sink.write(block.data(), block.size());
                    sink.done();
                    return true;
                });
                return;
            }
            // The body mixes "\n" and "\r\n" line ends; the tests expect exactly "path", "second"
            // and "third", so both ends split lines and no '\r' is kept.
            response.set_content(path + "\nsecond\r\nthird\n", "text/plain");
        });
        http.Start();
        queue.SetServer(http.Base());
        queue.SetKey(OnlineRequestKey);
    }

    // Returns a copy taken under the lock, so the caller never reads the list while the server
    // thread appends to it.
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex);
        return targets;
    }

    TestHttpServer http;
    std::mutex mutex;
    std::vector<std::string> targets;
    std::vector<int> clientPorts;
    // The queue is declared after http, so it is destroyed first, before the server stops.
    RequestQueue queue{ShortLimits(), [] { return kFixedTime; }};
};

// The expected target is "/scores/" followed by SignedRequest of the same text, key and fixed time
// the queue used.
TEST_F(AnsweringServer, RequestCarriesTimeAndSignatureAfterTheBase) {
    queue.Send(GetScoresCommand, GetScoresRequest);
    SpinUntilDone(queue);
    ASSERT_EQ(Targets().size(), 1u);
    EXPECT_EQ(Targets()[0], "/scores/" + SignedRequest(GetScoresRequest, OnlineRequestKey, kFixedTime));
}

// With the slash dropped the target starts "/scores/plain" rather than "/scores//plain", and "&t="
// is appended after the query that is already there.
TEST_F(AnsweringServer, ATrailingSlashOnTheBaseIsDropped) {
    queue.SetServer(http.Base() + "/");
    queue.Send(2, "plain?x=1");
    SpinUntilDone(queue);
    ASSERT_EQ(Targets().size(), 1u);
    EXPECT_TRUE(Targets()[0].starts_with("/scores/plain?x=1&t=")) << Targets()[0];
}

// Result lines are numbered from 1; both 0 and one past the last line give an empty string.
TEST_F(AnsweringServer, SuccessGivesTheLines) {
    queue.Send(2, "lines?a=1");
    EXPECT_EQ(queue.GetNumberOfCommandsInQueue(), 1);
    SpinUntilDone(queue);
    EXPECT_EQ(queue.GetNumberOfCommandsInQueue(), 0);
    ASSERT_EQ(queue.Receive(2), 1);
    EXPECT_EQ(queue.GetState(), AnswerSucceeded);
    ASSERT_EQ(queue.GetNbOfLines(), 3);
    EXPECT_EQ(queue.GetResult(1), "lines");
    EXPECT_EQ(queue.GetResult(2), "second");
    EXPECT_EQ(queue.GetResult(3), "third");
    EXPECT_EQ(queue.GetResult(0), "");
    EXPECT_EQ(queue.GetResult(4), "");
}

TEST_F(AnsweringServer, RefusalsAndOversizedAnswersAreNotSuccess) {
    struct Case {
        const char* path;
        int state;
    };
    for (const Case& c : {Case{"refuse?a=1", AnswerRefused}, Case{"large?a=1", AnswerFailed},
                          Case{"large-chunked?a=1", AnswerFailed}}) {
        queue.Send(2, c.path);
        SpinUntilDone(queue);
        ASSERT_EQ(queue.Receive(2), 1) << c.path;
        EXPECT_EQ(queue.GetState(), c.state) << c.path;
        EXPECT_EQ(queue.GetNbOfLines(), 0) << c.path;
    }
}

// Asking for a different id returns 0 and leaves the pending answer for id 2 in place.
TEST_F(AnsweringServer, AnAnswerIsHandedOverOnce) {
    EXPECT_EQ(queue.Receive(2), 0);
    EXPECT_EQ(queue.GetState(), NoAnswer);
    queue.Send(2, "first?a=1");
    SpinUntilDone(queue);
    EXPECT_EQ(queue.Receive(1), 0);
    ASSERT_EQ(queue.Receive(2), 1);
    EXPECT_EQ(queue.Receive(2), 0);
    // The current answer stays until another is received.
    EXPECT_EQ(queue.GetState(), AnswerSucceeded);
    EXPECT_EQ(queue.GetResult(1), "first");
}

// The second Send with the same id replaces the answer that was never received, so only "fresh"
// can be handed over.
TEST_F(AnsweringServer, AReusedIdNeverSeesAStaleAnswer) {
    queue.Send(2, "stale?a=1");
    SpinUntilDone(queue);  // answered, never received
    queue.Send(2, "fresh?a=1");
    SpinUntilDone(queue);
    ASSERT_EQ(queue.Receive(2), 1);
    EXPECT_EQ(queue.GetResult(1), "fresh");
    EXPECT_EQ(queue.Receive(2), 0);
}

// "slow" takes 100 ms to answer; if the two requests ran side by side, "fast" could reach the
// server first. The answers can then be received in either order.
TEST_F(AnsweringServer, CommandsRunOneAfterAnotherInTheOrderSent) {
    queue.Send(1, "slow?a=1");
    queue.Send(2, "fast?a=1");
    EXPECT_EQ(queue.GetNumberOfCommandsInQueue(), 2);
    SpinUntilDone(queue);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(targets[0].starts_with("/scores/slow"));
    EXPECT_TRUE(targets[1].starts_with("/scores/fast"));
    ASSERT_EQ(queue.Receive(2), 1);
    EXPECT_EQ(queue.GetResult(1), "fast");
    ASSERT_EQ(queue.Receive(1), 1);
    EXPECT_EQ(queue.GetResult(1), "slow");
}

// Different client ports show that a new connection was opened for the second request.
TEST_F(AnsweringServer, EachRequestComesOnAConnectionOfItsOwn) {
    queue.Send(1, "first?a=1");
    queue.Send(2, "second?a=1");
    SpinUntilDone(queue);
    std::lock_guard lock(mutex);
    ASSERT_EQ(clientPorts.size(), 2u);
    EXPECT_NE(clientPorts[0], clientPorts[1]) << "a connection was kept for the next request";
}

// The kernel completes the connection, so this exercises the 400 ms transfer time-out rather than
// the 300 ms connect one.
TEST(RequestQueueBounds, AServerThatNeverAnswersEndsWithinTheBoundWhileTheCallerSpins) {
    testing_support::SilentListener silent;
    RequestQueue queue(ShortLimits());
    queue.SetServer("http://127.0.0.1:" + std::to_string(silent.Port()) + "/scores");
    queue.SetKey(OnlineRequestKey);
    queue.Send(AddScoreCommand, AddScoreRequest("santa", 1, 250, "09 Dec 2026", "1.1"));
    queue.Send(GetScoresCommand, GetScoresRequest);

    const Spin spin = SpinUntilDone(queue);
    EXPECT_EQ(queue.GetNumberOfCommandsInQueue(), 0);
    // One transfer time-out for both: the second command fails with the first.
    EXPECT_GE(spin.total, milliseconds(350));
    // 750 ms lies below two 400 ms time-outs, so the second command cannot have waited out a
    // time-out of its own.
    EXPECT_LT(spin.total, milliseconds(750));
    // Each Update must return within 100 ms even while the transfer hangs for 400 ms.
    EXPECT_LT(spin.longestUpdate, milliseconds(100)) << "Update blocked";
    for (int id : {AddScoreCommand, GetScoresCommand}) {
        ASSERT_EQ(queue.Receive(id), 1);
        EXPECT_EQ(queue.GetState(), AnswerFailed);
        EXPECT_EQ(queue.GetNbOfLines(), 0);
    }
}

// Each pass waits up to 10 ms, so the 400 ms transfer bound should take about 40 passes.
TEST(RequestQueueBounds, WaitForActivityKeepsTheLoopFromSpinning) {
    testing_support::SilentListener silent;
    RequestQueue queue(ShortLimits());
    queue.SetServer("http://127.0.0.1:" + std::to_string(silent.Port()) + "/scores");
    queue.Send(2, GetScoresRequest);
    const Spin spin = SpinUntilDone(queue, 10);
    EXPECT_LT(spin.total, milliseconds(1500));
    // About one pass per 10 ms of the 400 ms bound, not thousands.
    EXPECT_LT(spin.updates, 100);
}

// The queue is default-built and has nothing sent, so there is nothing to wait for.
TEST(RequestQueueBounds, WaitForActivityReturnsAtOnceWithNothingRunning) {
    RequestQueue queue;
    const auto start = steady_clock::now();
    queue.WaitForActivity(500);
    EXPECT_LT(steady_clock::now() - start, milliseconds(100));
}

// A port where nothing listens refuses at once, and an empty base gives no server at all; both
// must fail under 350 ms, before any 400 ms transfer bound.
TEST(RequestQueueBounds, AStoppedServerOrNoServerFailsQuickly) {
    for (const std::string& base :
         {"http://127.0.0.1:" + std::to_string(testing_support::ClosedPort()) + "/scores", std::string()}) {
        RequestQueue queue(ShortLimits());
        queue.SetServer(base);
        queue.Send(2, GetScoresRequest);
        const Spin spin = SpinUntilDone(queue);
        EXPECT_LT(spin.total, milliseconds(350)) << base;
        ASSERT_EQ(queue.Receive(2), 1) << base;
        EXPECT_EQ(queue.GetState(), AnswerFailed) << base;
    }
}

}  // namespace
