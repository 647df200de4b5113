// The pause: P, Pause or Enter (a gamepad's Start presses Enter) in play, or
// the window losing its focus, stops the game under a "PAUSED" panel until
// one of those keys is pressed again. It is no frame of play: nothing moves,
// the bonus does not count, no random number is drawn and the sounds hold.
#pragma once

namespace shell {

// Called between frames of play. Pauses when a pause key was hit or the
// focus was lost since the previous call, until a pause key is hit again or
// Escape is held (its press is left to ask whether to leave, as in play).
// False when the window's close request ended the pause: the game ends.
// A pause key that is one of the player's keys is that key, not a pause.
bool PauseWhenAsked();

// While one lives, the pause keys and a lost focus pause nothing (their
// presses are still taken, as in the game played): a kept game is played
// again, and watched, without its pauses.
class PausesLeftOut {
public:
    PausesLeftOut();
    ~PausesLeftOut();
    PausesLeftOut(const PausesLeftOut&) = delete;
    PausesLeftOut& operator=(const PausesLeftOut&) = delete;
};

}  // namespace shell
