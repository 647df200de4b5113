// Helpers for the lift, cart and lamp tests: the prepared game of the play
// fixture, what the screen shows, and which sounds were started.
#pragma once

#include "platform/png_codec.h"
#include "tests/game_run.h"
#include "tests/play/play_fixture.h"

namespace rides_test {

// A screen box in pixels.
struct Box {
    int x, y, w, h;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The back buffer as it is now.
platform::Pixels Screen();

// Pixels of the picture that are not black (black is transparent).
int LitPixelsIn(const platform::Pixels& picture, const Box& box);

using testing_support::Started;

// The prepared game with sound effects on, an empty screen and the hero out of
// every cart's, lift's and elf's way, at the top left of the maze.
class RidesFixture : public play_test::PlayFixture {
protected:
    void SetUp() override;
};

}  // namespace rides_test
