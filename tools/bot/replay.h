// Replaying a kept game: the options come from the script's first line,
// "# snatchkin-headless --seed N --frames M"; the run starts with no settings
// file, as the game was played.
#pragma once

#include <string>

namespace bot {

struct Replay {
    bool ok = false;
    std::string message;
    std::string dump;
    int frames = 0;  // frames played
};

// Nothing is drawn, and with `sound` false the sounds are only timed: either
// way the dump is the same, only faster.
Replay ReplayScript(const std::string& script, bool sound = true);

}  // namespace bot
