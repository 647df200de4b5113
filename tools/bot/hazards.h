// What could end the hero's life in the next seconds: the minecarts,
// seen exactly (they only shuttle between their limits), and the elves, seen
// roughly (straight on along their way, as they go until their next junction).
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/bot/elf_forecast.h"
#include "tools/bot/hero_maps.h"
#include "world/lifts.h"

namespace bot {

// Where the hero would stand, frame by frame from the next one on, and which
// way he would face.
struct HeroPlace {
    Spot spot;
    int dir;  // HeroDir: 0 right, 1 left, 4 climbing
};

// Whether his picture touches a cart's or an elf's: it depends on the two
// pictures and how far apart they stand alone, so each answer is kept.
class Contacts {
public:
    bool Touch(int heroFrame, std::string_view sheet, int frame, int dx, int dy);

private:
    std::unordered_map<std::uint64_t, bool> known_;
};

// Whether a minecart standing at (x, y) hits him there.
bool CartHits(const HeroPlace& place, int heroRow, int cartX, int cartY, Contacts& contacts);

class Hazards {
public:
    // Frames looked ahead: minecarts far (a cart on his floor is worth
    // waiting for until it has gone by), elves near.
    static constexpr int kAhead = 720;
    static constexpr int kElvesAhead = 60;

    // Taken from the game as it stands at `frame`, the elves from the
    // forecast where there is one.
    static Hazards Now(const ElfForecast* forecast, int frame, Contacts& contacts);

    // How many of the places, frame by frame, he passes unharmed (all of
    // them: kAhead). The last place holds for the frames after it.
    int SafeFrames(const std::vector<HeroPlace>& places) const;
    // Whether he is hit standing there t frames from now (1 the next frame).
    bool Hits(const HeroPlace& place, int t) const;
    // The lift as it stands t frames from now (0 now).
    const world::lifts& Lift(int t, int index) const {
        return lifts_[static_cast<std::size_t>(t)][static_cast<std::size_t>(index)];
    }

private:
    struct Mover {
        int x, y, frame;
    };
    bool HitsAfterUpdates(const HeroPlace& place, int updates) const;

    std::vector<std::vector<Mover>> carts_;         // by frame ahead, then by cart
    std::vector<std::vector<Mover>> elves_;         // by frame ahead, then by elf
    std::vector<std::vector<world::lifts>> lifts_;  // by frame ahead from now, then by lift
    Contacts* contacts_ = nullptr;
    int heroRow_ = 0;          // his picture row: with or without the axe
    bool exactElves_ = false;  // elves_ holds the pictures they show
};

}  // namespace bot
