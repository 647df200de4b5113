// What the service answers for each verdict of a proof, over HTTP, with a
// test double in the verifier's place: a score is stored only as proved, a
// run counts once, a busy server says so at once and still serves the table.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/server/running_server.h"

namespace {

using namespace services::online;
using testing_support::RunningServer;
using std::chrono::steady_clock;

// Turns the rate limit off with a zero rate and puts the verifier double in place. It keeps a
// single proof slot, so one long proof is enough to leave no slot free. acceptUnproved defaults to
// false here, so an add-score that carries no run is refused.
server::ServerConfig DoubleConfig(bool acceptUnproved = false) {
    server::ServerConfig config;
    config.ratePerMinute = 0;
    config.service.acceptUnproved = acceptUnproved;
    config.proof.verifier = VERIFIER_DOUBLE_PATH;
    config.proof.slots = 1;
    return config;
}

// Only the user, level and point vary between claims. Date and version stay fixed, so two claims
// differ exactly in the fields a test passes.
std::string Claim(const std::string& user, int level, int point) {
    return AddScoreRequest(user, level, point, "09 Dec 2026", "1.1");
}

// The run goes as the POST body and the signed request text as the path. The 10 s read timeout
// outlasts the slow proof in the busy-slot test, so that request still gets its answer. secondsOff
// moves the signing time away from now.
httplib::Result Post(const RunningServer& server, const std::string& request, const std::string& run,
                     std::int64_t secondsOff = 0) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::seconds(10));
    return client.Post("/scores/" + SignedRequest(request, OnlineRequestKey, SystemUnixSeconds() + secondsOff),
                       run, "application/octet-stream");
}

// Joins the status and body so that one string comparison checks both; a request that got no
// response reads as "no answer".
std::string Answer(const httplib::Result& result) {
    return result ? std::to_string(result->status) + " " + result->body : "no answer";
}

std::string TableOf(const RunningServer& server) {
    const auto result = server.SendSigned(std::string(GetScoresRequest));
    return result ? result->body : "no answer";
}

TEST(ScoreProofRules, AScoreIsStoredOnlyWhenItsRunPlaysToIt) {
    RunningServer server(DoubleConfig());
    const std::string run = "OK score=1250 level=3 frames=5400";
    struct Case {
        std::string request, run, answer;
    };
    // The cases are a claimed score above the run's 1250, a claimed level other than the run's 3,
    // and a run the double refuses, whose reason comes back as the 422 body. An empty body counts
    // as no run at all (403), and a get-scores text posted with a run is 400.
    const Case refused[] = {
        {Claim("santa", 3, 1500), run, "422 the run scores 1250 at level 3\n"},
        {Claim("santa", 4, 1250), run, "422 the run scores 1250 at level 3\n"},
        {Claim("santa", 3, 1250), "REFUSED the run ends before its claim", "422 the run ends before its claim\n"},
        {Claim("santa", 3, 1250), "", "403 a score needs the run that made it\n"},
        {std::string(GetScoresRequest), run, "400 malformed request\n"},
    };
    for (const Case& c : refused) EXPECT_EQ(Answer(Post(server, c.request, c.run)), c.answer) << c.request;
    // A GET carries no run, so with acceptUnproved off the same claim is refused as unproved.
    EXPECT_EQ(Answer(server.SendSigned(Claim("santa", 3, 1250))), "403 a score needs the run that made it\n");
    // An empty table shows that none of the refused claims above was stored.
    EXPECT_EQ(TableOf(server), "");

    // A proved score needs no recent time: the player's clock may be a day off.
    EXPECT_EQ(Answer(Post(server, Claim("santa", 3, 1250), run, -86400)), "200 ok\n");
    // Sent again, by the same player or by another, it counts once.
    EXPECT_EQ(Answer(Post(server, Claim("santa", 3, 1250), run)), "200 ok\n");
    // This run is already tied to santa's score, so the same run claimed under another name gets
    // 409 rather than a second entry.
    EXPECT_EQ(Answer(Post(server, Claim("rudolph", 3, 1250), run)), "409 this run proves another score\n");
    // The resend and the other name's claim left the table holding a single row.
    EXPECT_EQ(TableOf(server), "santa\n3\n1250\n");
}

TEST(ScoreProofRules, WithAcceptUnprovedAScoreWithoutRunIsStored) {
    RunningServer server(DoubleConfig(true));
    EXPECT_EQ(Answer(server.SendSigned(Claim("santa", 3, 1250))), "200 ok\n");
    // Even with acceptUnproved on, a body that is sent still goes to the verifier, and its refusal
    // still gives 422 with the double's reason.
    EXPECT_EQ(Answer(Post(server, Claim("santa", 3, 900), "REFUSED not a run")), "422 not a run\n");
    EXPECT_EQ(TableOf(server), "santa\n3\n1250\n");
}

TEST(ScoreProofRules, WhileEverySlotIsBusyAnAddScoreGets503AndTheTableStillAnswers) {
    RunningServer server(DoubleConfig());
    // The double is given "sleep 1500" and holds the only slot while it runs. The 300 ms pause
    // lets that proof start before the next add-score arrives.
    auto proving = std::async(std::launch::async, [&] { return Post(server, Claim("santa", 3, 1250), "sleep 1500"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    auto asked = steady_clock::now();
    // With no slot free this add-score must get 503 with Retry-After 10 in under 500 ms, so it is
    // turned away at once rather than queued behind the proof.
    const auto busy = Post(server, Claim("elf", 1, 100), "OK score=100 level=1 frames=60");
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->status, 503);
    EXPECT_EQ(busy->get_header_value("Retry-After"), "10");
    EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(500));
    asked = steady_clock::now();
    // Get-scores and the version need no proof slot, so both answer quickly while the proof is
    // still running.
    EXPECT_EQ(TableOf(server), "");
    EXPECT_EQ(Answer(server.SendSigned(std::string(VersionRequest))), "200 snatchkin\n1.1\n");
    EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(500));

    // The double's sleep ends in a refusal, "slept". Once the slot is free again, the elf's claim
    // is proved and stored.
    EXPECT_EQ(Answer(proving.get()), "422 slept\n");
    EXPECT_EQ(Answer(Post(server, Claim("elf", 1, 100), "OK score=100 level=1 frames=60")), "200 ok\n");
}

}  // namespace
