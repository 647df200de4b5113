// What a kept game holds of the game itself: the state it starts from, the
// fingerprint of what decides play, and the state it ends in.
#pragma once

#include <string>
#include <string_view>

#include "services/runs/run_format.h"

namespace shell {

// The values play reads as a game starts that the menus, the settings or
// earlier games leave: read before PlayGame sets up the game.
services::runs::StartState CurrentStartState();

// Puts them back, as the menus would have left them: the generator, the
// player's choices, the tune (started when the music is on, as the menu
// does before every game) and the keys held.
void ApplyStartState(const services::runs::StartState& start);

// A hash of the tables, the masks and the collision pictures this build
// plays on: a build with other art or masks plays differently. Worked out
// when the game was built (shell/play_fingerprint.h), so nothing hashes them
// as the game starts.
const services::runs::Digest& PlayFingerprint();

// A hash of the state play decided, from the state dump: its lines sorted
// (the dump's order is no promise), without what only the menus, the window,
// the sound mixer or the online table own, and with the generator's state.
services::runs::Digest EndStateHash(std::string_view dump);

// The result of the game that has just ended; one cut off by a stop signal
// in play says so.
services::runs::RunResult CurrentResult(std::int64_t frames, std::string_view dump,
                                        bool cutOffBySignal = false);

}  // namespace shell
