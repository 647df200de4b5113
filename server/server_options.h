// The command line of snatchkin-scored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/score_server.h"

namespace server {

// One bracket for each name ApplyOption knows, plus --accept-unproved, the switch
// ParseServerOptions reads without a value.
inline constexpr const char* ServerUsage =
    "usage: snatchkin-scored [--listen ADDRESS:PORT] [--db FILE] [--current-version V]\n"
    "                        [--rate-limit PER_MINUTE] [--burst N]\n"
    "                        [--max-connections N] [--max-per-address N] [--trusted-proxy ADDRESS]\n"
    "                        [--verifier PATH] [--proof-slots N] [--accept-unproved]\n";

inline constexpr const char* ServerOptionsHelp =
    "The score server of Snatchkin: The Yule Caper. Runs until SIGINT or SIGTERM.\n"
    "  --listen ADDRESS:PORT   where to listen (127.0.0.1:8470); port 0 lets the system choose\n"
    "  --db FILE               the score database, made when missing (snatchkin-scores.db)\n"
    "  --current-version V     the version the version check names (1.1)\n"
    "  --rate-limit PER_MINUTE requests per minute and client address (60); 0 turns it off\n"
    "  --burst N               requests an address may make at once (30)\n"
    "  --max-connections N     open connections in all (1000); more are closed at once\n"
    "  --max-per-address N     open connections from one client address (32)\n"
    "  --trusted-proxy ADDRESS a reverse proxy's address: its requests count against the rate\n"
    "                          of the client its X-Forwarded-For names (none)\n"
    "  --verifier PATH         the program that proves runs (snatchkin-verify beside this one)\n"
    "  --proof-slots N         proofs at once (one per core)\n"
    "  --accept-unproved       store a score sent without its run, marked unproved\n";

// The configuration the arguments ask for; nothing (and the reason in error)
// for a bad one. Without --verifier the verifier is snatchkin-verify in the
// folder of `programPath`.
std::optional<ServerConfig> ParseServerOptions(const std::vector<std::string>& args, std::string& error,
                                               const std::string& programPath = "snatchkin-scored");

}  // namespace server
