// Headless runs of front-end screens for scenario tests: the one harness
// (tests/game_run.h) with the screen under test in the main menu's place.
#pragma once

#include <functional>

#include "platform/png_codec.h"
#include "tests/game_run.h"

namespace frontend_test {

using testing_support::RunGame;
using testing_support::Started;

// What the clock reads at start-up, so the generator's seed: the menu's
// lanterns flicker by it, and the captured screens were made with this one.
struct ScreenRun : testing_support::GameRun {
    ScreenRun() { seed = 0x1234; }
};

// One frame drawn by `draw` after the start-up steps, as a reference for
// what a screen should show.
platform::Pixels DrawnFrame(const std::function<void()>& draw);

}  // namespace frontend_test
