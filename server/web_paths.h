// Every path the score server answers, spelled once: the game's scripts and
// what the web serves.
#pragma once

#include <string>
#include <string_view>

namespace server {

// The game's scripts live beneath it (the base address's path, "/scores").
inline constexpr std::string_view ScriptsPath = "/scores/";

inline constexpr std::string_view LeaderboardPath = "/";
inline constexpr std::string_view LeaderboardStylePath = "/leaderboard.css";
// Each stored run as /runs/HASH.skrun.
inline constexpr std::string_view RunsPath = "/runs/";
inline constexpr std::string_view RunFileSuffix = ".skrun";

// The file name a stored run is served under, and its path.
inline std::string RunFileName(std::string_view hash) {
    return std::string(hash) + std::string(RunFileSuffix);
}
inline std::string RunPath(std::string_view hash) { return std::string(RunsPath) + RunFileName(hash); }

}  // namespace server
