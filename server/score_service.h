// What the score server answers, apart from HTTP: a plain function of a
// parsed request to a reply, so any transport can carry it. The game's
// scripts under /scores/ (signature, validation, the proof of a score by its
// run, the table, the version) answer plain text, one value per line, each
// line ended by LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/proof_runner.h"
#include "server/score_store.h"

namespace server {

inline constexpr std::string_view BasePath = "/scores/";

// The largest run a game sends: a game of four hours is far smaller.
inline constexpr std::size_t MaxRunBytes = std::size_t{1} << 20;

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ServiceSettings {
    std::string currentVersion = "1.1";  // what VersionCheck.php names as the game's version
    std::int64_t timeWindowSeconds = 300;
    bool acceptUnproved = false;  // store an add-score without a run, marked unproved
};

struct Request {
    std::string method;  // "GET", "POST", ...
    std::string target;  // path and query as they arrived
    HeaderList headers;  // names in any letter case
    std::string body;
};

struct Reply {
    int status;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    HeaderList headers = {};  // besides Content-Type
};

class ScoreService {
public:
    ScoreService(ScoreStore& store, ProofRunner& prover, ServiceSettings settings);

    // The answer to a request at the given Unix time. A refusal changes
    // nothing in the store. Callable from any number of threads at once.
    Reply Answer(const Request& request, std::int64_t nowSeconds);

private:
    Reply AnswerScript(const Request& request, std::int64_t nowSeconds);

    ScoreStore& store_;
    ProofRunner& prover_;
    ServiceSettings settings_;
};

}  // namespace server
