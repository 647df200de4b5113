// The command line of snatchkin-scored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/score_server.h"

namespace server {

inline constexpr const char* ServerUsage =
    "usage: snatchkin-scored [--listen ADDRESS:PORT] [--db FILE] [--current-version V]\n"
    "                        [--rate-limit PER_MINUTE] [--burst N]\n";

inline constexpr const char* ServerOptionsHelp =
    "The score server of Snatchkin: The Yule Caper. Runs until SIGINT or SIGTERM.\n"
    "  --listen ADDRESS:PORT   where to listen (127.0.0.1:8470); port 0 lets the system choose\n"
    "  --db FILE               the score database, made when missing (snatchkin-scores.db)\n"
    "  --current-version V     the version the version check names (1.1)\n"
    "  --rate-limit PER_MINUTE requests per minute and client address (60); 0 turns it off\n"
    "  --burst N               requests an address may make at once (30)\n";

// The configuration the arguments ask for; nothing (and the reason in error) for a bad one.
std::optional<ServerConfig> ParseServerOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace server
