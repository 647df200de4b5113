// One game, from level 1 until it ends.
#pragma once

#include <span>

#include "shell/steps.h"

namespace shell {

// One frame of play, pass by pass, as PlayGame runs it: each pass updates and
// draws its objects, so this is also the drawing order, from back to front.
std::span<const Step> FramePasses();

// Runs one game; returns when it is over, quit or the window's close request
// was read.
void PlayGame();

// What PLAY runs: PlayGame, then the highscore screen with an exchange when
// the game-over dialog was answered with fire. The screen follows the game's
// end, so the game's run is kept whole and goes with the score, and a proof
// that plays the run again plays the game alone.
void PlayGameThenHighscores();

}  // namespace shell
