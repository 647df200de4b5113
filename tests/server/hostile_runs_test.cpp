// Bodies that are no honest run, against the real snatchkin-verify: each is
// refused within a second and stores nothing. (Over HTTP only: the sandbox's
// limits are tested with a verifier double in proof_runner_test.cpp.)
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <string>

#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/server/running_server.h"

namespace {

using namespace services::online;
using testing_support::RunningServer;
using std::chrono::steady_clock;

// A run file's head around one zlib stream that inflates to 64 MiB of zeros.
std::string DecompressionBomb() {
    const std::string zeros(std::size_t{64} << 20, '\0');
    uLongf size = compressBound(zeros.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
              zeros.size(), Z_BEST_COMPRESSION);
    stream.resize(size);
    return std::string("SKRUN\r\n\x1a\x01\x00", 10) + stream;
}

TEST(HostileRuns, GarbageOversizedAndBombBodiesAreRefusedWithinASecond) {
    server::ServerConfig config = testing_support::UnlimitedConfig();
    config.service.acceptUnproved = false;
    config.proof.verifier = SNATCHKIN_VERIFY;
    RunningServer server(config);
    const std::string bomb = DecompressionBomb();
    ASSERT_LT(bomb.size(), std::size_t{100} << 10);
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"garbage", std::string(5000, '\x5a'), 422},
        {"a run's head and nothing else", std::string("SKRUN\r\n\x1a\x01\x00", 10), 422},
        {"decompression bomb", bomb, 422},
    };
    for (const Case& c : cases) {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_url_encode(false);
        const std::string request = AddScoreRequest("santa", 1, 800, "09 Dec 2026", "1.1");
        const auto started = steady_clock::now();
        const auto result = client.Post(
            "/scores/" + SignedRequest(request, OnlineRequestKey, SystemUnixSeconds()), c.body,
            "application/octet-stream");
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what << ": " << result->body;
        EXPECT_LT(steady_clock::now() - started, std::chrono::seconds(1)) << c.what;
    }
    // An oversized one is refused from its length, before its body is sent.
    const auto started = steady_clock::now();
    const std::string target =
        "/scores/" + SignedRequest(AddScoreRequest("santa", 1, 800, "09 Dec 2026", "1.1"), OnlineRequestKey,
                                   SystemUnixSeconds());
    EXPECT_EQ(testing_support::StatusOfHead(server.Port(), "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                                              "Content-Length: " +
                                                              std::to_string(server::MaxRunBytes + 1) + "\r\n\r\n"),
              413);
    EXPECT_LT(steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(server.SendSigned(std::string(GetScoresRequest))->body, "");
}

}  // namespace
