// The proof runner against a test double of the verifier: how each ending of
// the verifier reads, the sandbox's limits, and the slots. The proving rule
// itself is tested with the real verifier (proved_scores_test.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "server/proof_runner.h"
#include "tests/online/silent_listener.h"
#include "tests/temp_path.h"

namespace {

using namespace server;
using Kind = ProofVerdict::Kind;
using std::chrono::steady_clock;

// The double runs with a 1 s CPU limit and 256 MiB of memory, and slots sets how many proofs may
// run at once.
ProofSettings DoubleSettings(int slots = 1) {
    ProofSettings settings;
    settings.verifier = VERIFIER_DOUBLE_PATH;
    settings.slots = slots;
    settings.limits.cpu = std::chrono::seconds(1);
    settings.limits.memoryBytes = std::size_t{256} << 20;
    return settings;
}

// The run text tells the double how to end. A valid OK line is Proved. REFUSED passes its reason
// through. A malformed OK line is Failed, quoting the answer. spin exceeds the CPU limit, sleep
// exceeds the wall clock, and alloc ends with signal 6.
TEST(ProofRunner, EveryEndingOfTheVerifierGivesItsVerdict) {
    struct Case {
        std::string run;
        Kind kind;
        std::string reason;
        std::chrono::seconds wallClock{30};  // CPU time is 1 s
    };
    const Case cases[] = {
        {"OK score=1250 level=3 frames=5400", Kind::Proved, ""},
        {"REFUSED the run was made by another build", Kind::Refused, "the run was made by another build"},
        {"OK score=12x level=3 frames=5400", Kind::Failed,
         "the verifier answered \"OK score=12x level=3 frames=5400\" with status 0"},
        {"spin", Kind::Refused, "the proof took too much time"},
        {"sleep 60000", Kind::Refused, "the proof took too long", std::chrono::seconds(1)},
        {"alloc 1024", Kind::Refused, "the proof failed (signal 6)"},
    };
    for (const Case& c : cases) {
        ProofSettings settings = DoubleSettings();
        // The wall clock is 30 s except in the sleep case, so spin reaches the 1 s CPU limit
        // first.
        settings.limits.wallClock = c.wallClock;
        const auto started = steady_clock::now();
        const ProofVerdict verdict = ProofRunner(settings).Prove(c.run);
        EXPECT_EQ(verdict.kind, c.kind) << c.run;
        EXPECT_EQ(verdict.reason, c.reason) << c.run;
        // A 60000 sleep must still be cut off within 3 s.
        if (c.run.starts_with("sleep")) {
            EXPECT_LT(steady_clock::now() - started, std::chrono::seconds(3));
        }
    }
    ProofRunner runner(DoubleSettings());
    const ProofVerdict proved = runner.Prove("OK score=1250 level=3 frames=5400");
    EXPECT_EQ(proved.score, 1250);
    EXPECT_EQ(proved.level, 3);
    EXPECT_EQ(proved.frames, 5400);

    // A verifier that cannot be started gives Failed, not Refused.
    ProofSettings missing = DoubleSettings();
    missing.verifier = "/nonexistent/snatchkin-verify";
    EXPECT_EQ(ProofRunner(missing).Prove("OK score=1 level=1 frames=1").kind, Kind::Failed);
}

TEST(ProofRunner, TheVerifierHasNoNetworkOnlyTmpdirAndWritesOnlyItsScratch) {
    // The test is skipped unless files can be confined and the network cut by either means.
    const SandboxSupport support = ProbeSandboxSupport();
    if (!support.filesLandlock || !(support.networkNamespace || support.networkLandlock))
        GTEST_SKIP() << "this system refuses the sandbox's confinement";
    testing_support::SilentListener listener;  // a connection to it would succeed
    const auto outside = testing_support::TempPathForThisTest("outside");
    // The double tries to connect to the listener, create the outside path, read its environment,
    // and create a file in its working folder, then reports each result as its reason.
    const ProofVerdict verdict =
        ProofRunner(DoubleSettings()).Prove("probe " + std::to_string(listener.Port()) + " " + outside.string());
    EXPECT_EQ(verdict.reason, "connect=no create=no environment=1 cwd-create=yes");
    EXPECT_FALSE(std::filesystem::exists(outside));
}

// Two 800 ms sleeps fill both slots. After 200 ms a third proof must be Busy within 100 ms instead
// of waiting. Once both sleeps end, a slot is free again and a proof succeeds.
TEST(ProofRunner, AProofBeyondTheSlotsIsBusyAtOnce) {
    ProofRunner runner(DoubleSettings(2));
    auto first = std::async(std::launch::async, [&] { return runner.Prove("sleep 800"); });
    auto second = std::async(std::launch::async, [&] { return runner.Prove("sleep 800"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto asked = steady_clock::now();
    EXPECT_EQ(runner.Prove("OK score=1 level=1 frames=1").kind, Kind::Busy);
    EXPECT_LT(steady_clock::now() - asked, std::chrono::milliseconds(100));
    EXPECT_EQ(first.get().reason, "slept");
    EXPECT_EQ(second.get().reason, "slept");
    EXPECT_EQ(runner.Prove("OK score=1 level=1 frames=1").kind, Kind::Proved);
}

}  // namespace
