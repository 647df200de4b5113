// Headless runs of whole games for scenario tests: the real start-up steps,
// a game (or the main menu), then the real shut-down steps, with a per-frame
// hook through which a test prepares the state it needs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/headless_run.h"

namespace play_test {

struct PlayRun {
    std::string script;
    std::function<void()> setup;             // after the start-up steps, before the game
    std::function<void(int frame)> onFrame;  // after every shown frame
    std::vector<int> captures;
    std::string workDir;  // where settings.dat is read and written; empty: a new empty folder
    int frameLimit = 3000;
    int seed = 1;
    bool fromMenu = false;  // run the main menu (PLAY leads to the game) instead of PlayGameThenHighscores
    bool draw = true;       // false: nothing drawn, the same play at the cost of its logic
};

shell::HeadlessResult RunPlay(const PlayRun& run);

// Takes away what could end a life on its own (elves, minecarts), so that a
// test decides when the hero dies. Call it from onFrame.
void KeepHeroSafe();

// Whether the sound was started and has not been stopped since (a one-shot
// may have ended by itself meanwhile).
bool Started(std::string_view name);

}  // namespace play_test
