// What could end the hero's life in the next second or so: the minecarts,
// seen exactly (they only shuttle between their limits), and the elves, seen
// roughly (straight on along their way, as they go until their next junction).
#pragma once

#include <vector>

#include "tools/bot/hero_map.h"

namespace bot {

// Where the hero would stand, frame by frame from the next one on, and which
// way he would face.
struct HeroPlace {
    Spot spot;
    int dir;  // HeroDir: 0 right, 1 left, 4 climbing
};

class Hazards {
public:
    // Frames looked ahead: minecarts far (a cart on his floor is worth
    // waiting for until it has gone by), elves near.
    static constexpr int kAhead = 150;
    static constexpr int kElvesAhead = 60;

    // Taken from the game as it stands.
    static Hazards Now();

    // How many of the places, frame by frame, he passes unharmed (all of
    // them: kAhead). The last place holds for the frames after it.
    int SafeFrames(const std::vector<HeroPlace>& places) const;
    // Whether he is hit standing there t frames from now (1 the next frame).
    bool Hits(const HeroPlace& place, int t) const;

private:
    struct Mover {
        int x, y, frame;
    };
    bool HitsAfterUpdates(const HeroPlace& place, int updates) const;

    std::vector<std::vector<Mover>> carts_;  // by frame ahead, then by cart
    std::vector<std::vector<Mover>> elves_;  // by frame ahead, then by elf
    int heroRow_ = 0;                        // his picture row: with or without the axe
};

}  // namespace bot
