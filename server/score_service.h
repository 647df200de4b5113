// The game's side of the score server: the scripts under /scores/
// (signature, validation, the proof of a score by its run, the table, the
// version), a plain function of a request to a reply. They answer plain text,
// one value per line, each line ended by LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "server/proof_runner.h"
#include "server/reply.h"
#include "server/score_store.h"

namespace server {

// The largest run a game sends: a game of four hours is far smaller.
inline constexpr std::size_t MaxRunBytes = std::size_t{1} << 20;

struct ServiceSettings {
    std::string currentVersion = "1.1";  // what VersionCheck.php names as the game's version
    std::int64_t timeWindowSeconds = 300;
    bool acceptUnproved = false;  // store an add-score without a run, marked unproved
};

class ScoreService {
public:
    ScoreService(ScoreStore& store, ProofRunner& prover, ServiceSettings settings);

    // The answer to a request at the given Unix time: 404 for a path that is
    // none of the scripts. A refusal changes nothing in the store. Callable
    // from any number of threads at once.
    Reply Answer(const Request& request, std::int64_t nowSeconds);

private:
    ScoreStore& store_;
    ProofRunner& prover_;
    ServiceSettings settings_;
};

}  // namespace server
