// What follows the hero's death: two seconds of the world going on without
// him, then the life-lost dialog and a new life, or game over.
#pragma once

namespace shell {

// Once per play frame, after the hero's fall. Counts down the grace after
// leaving a minecart; while Dying is set, runs the death sequence and the
// dialog that follows it. A game over leaves GameState at 6 or 7.
void HandleLifeLost();

// Whether the game-over dialog of the game just ended was answered with
// fire, which asks for the highscore screen with an exchange; true once.
// PlayGame shows that screen after the game's end, once its run is kept
// whole, so the exchange can send the run with the score.
bool TakeHighscoresAsked();

}  // namespace shell
