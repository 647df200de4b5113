// What a kept game holds, at a glance (snatchkin-verify --info): who played
// it when, with which settings, how long, how far, where lives were lost and
// what was delivered on each level. The figures come from playing the run
// again as its proof does, reading the game's own state as it goes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/runs/run_format.h"
#include "shell/run_replay.h"

namespace run_info {

struct LifeLost {
    int level = 0;
    std::int64_t frame = 0;  // where the hero died, as `snatchkin --replay --at` counts
};

struct LevelFigures {
    int deliveries = 0;
    std::int64_t deliveryPoints = 0;
    std::int64_t points = 0;  // everything scored on the level, deliveries included
};

struct RunInfo {
    std::string unread;  // why the file could not be read as a run; then nothing else is known
    services::runs::RunHeader header;
    shell::RunProof proof;    // its `played` as far as the game was played again
    bool played = false;      // whether any of it was: the figures below are known
    bool unfinished = false;  // cut off by a crash: played as far as its input goes
    std::vector<LifeLost> livesLost;
    std::map<int, LevelFigures> levels;  // every level played, by number
};

RunInfo ReadRunInfo(const std::string& path, std::int64_t maxFrames);

// The aligned "key: value" lines, one a line; the proof's verdict is
// shell::ProofText(info.proof), or "REFUSED " + info.unread.
std::string InfoText(const RunInfo& info);

}  // namespace run_info
