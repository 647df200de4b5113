// The keys that start a game from no settings file: keep the
// player name, PLAY, the difficulty the menu offers first, and a key for the
// story.
#pragma once

namespace replays {

inline constexpr const char* kStartAGame =
    "at 0 tap Enter\n"
    "at 10 tap Enter\n"
    "after 5 tap Enter\n"
    "idle tap Space\n";

}  // namespace replays
