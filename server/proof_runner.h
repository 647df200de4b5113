// Proves a run by having snatchkin-verify play it in the sandbox, one process
// per proof and at most one proof per slot at a time: a busy server says so
// at once instead of queueing work it cannot keep up with.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "server/proof_sandbox.h"

namespace server {

// A game of four hours at 60 frames a second: the longest run proved.
inline constexpr int MaxProvedFrames = 4 * 60 * 60 * 60;

struct ProofSettings {
    std::string verifier;  // snatchkin-verify's path
    int slots = 1;         // proofs at once
    int maxFrames = MaxProvedFrames;
    SandboxLimits limits;
};

struct ProofVerdict {
    enum class Kind {
        Proved,   // the run plays to the score, level and frames given
        Refused,  // the run proves nothing; reason says why
        Busy,     // every slot is taken; nothing was tried
        Failed,   // the verifier could not be run; reason says why
    };
    Kind kind = Kind::Failed;
    int score = 0;
    int level = 0;
    int frames = 0;
    std::string reason;
};

class ProofRunner {
public:
    explicit ProofRunner(ProofSettings settings);

    // Plays the run file's bytes. Callable from any number of threads at once.
    ProofVerdict Prove(std::string_view run);

private:
    ProofVerdict ProveInScratch(std::string_view run, const std::string& scratch);

    ProofSettings settings_;
    std::atomic<int> busy_{0};
};

}  // namespace server
