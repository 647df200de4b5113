// The one harness for tests that run the program headless: the real start-up,
// what the test plays in the main menu's place, then the real shut-down, with
// a hook after the start-up and every hook of a headless run.
#pragma once

#include <functional>
#include <string_view>

#include "shell/headless_run.h"

namespace testing_support {

// A headless run whose program the harness makes: `program` is not used.
struct GameRun : shell::HeadlessRun {
    GameRun() { frameLimit = 3000; }
    std::function<void()> setup;  // after the start-up steps, before `play`
    std::function<void()> play;   // what runs; empty: the main menu
};

shell::HeadlessResult RunGame(const GameRun& run);

// Whether the sound was started and has not been stopped since (a one-shot
// may have ended by itself meanwhile): the sound manager's own mark.
bool Started(std::string_view name);

}  // namespace testing_support
