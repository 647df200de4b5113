// Headless runs of whole games for scenario tests: the one harness
// (tests/game_run.h) playing a game, and the hero kept out of harm.
#pragma once

#include "shell/play_game.h"
#include "tests/game_run.h"

namespace play_test {

using testing_support::RunGame;
using testing_support::Started;

// A game as PLAY starts it, then the highscore screen when it asks for it.
struct PlayRun : testing_support::GameRun {
    PlayRun() { play = shell::PlayGameThenHighscores; }
};

// Takes away what could end a life on its own (elves, minecarts), so that a
// test decides when the hero dies. Call it from onFrame.
void KeepHeroSafe();

}  // namespace play_test
