// The bot's errands, each in one place: what it aims at, what he does there,
// and what it counts for in the progress score. Which errand comes next is
// Planner::CurrentErrand; the way there is the planner's.
#pragma once

#include <cstdint>

#include "actors/items.h"
#include "tools/bot/hero_maps.h"

namespace bot {

// The five controls: bits held down, and a press of fire that is let go at once.
enum KeyBit : std::uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kFire = 16 };
struct Controls {
    std::uint8_t held = 0;
    bool fireTap = false;
    bool operator==(const Controls&) const = default;
};

// Haul: the wheelbarrow pulled west of the shafts once every present left lies
// there, so that no delivery waits for a lift.
enum class Errand { None, FetchPresent, Deliver, FetchAxe, Chop, DropAxe, TakeBarrow, Push, Haul };

struct ErrandWay {
    const char* name;                       // for the bot's log
    bool (*fetches)(const actors::items&);  // an errand for an item: the items it takes; else null
    bool (*place)(Spot);                    // else where he stands to act; null: walked, not aimed
    bool placeByItems;                      // that place depends on what lies about
    bool atBarrow;                          // done at the wheelbarrow: only while no elf comes by
    // Standing there, facing as he does: fire, or the step that turns him to
    // it first. `item`: the one he fetches.
    Controls (*act)(Spot here, int item);
};

const ErrandWay& WayOf(Errand errand);

// The progress score, higher nearer to winning the level: every errand left
// outweighs any way to go, and a level won beats every score in play.
inline constexpr std::int64_t kLevelWonScore = 1'000'000'000;
inline constexpr std::int64_t kErrandWeight = 100'000;
inline constexpr int kNoWayDistance = 99'999;  // the way counted where no field leads: below one errand
inline constexpr int kPushedOutX = 2100;       // pushing, his way counts down to here, beyond any HeroX

// Errands left in the level: a fetch and a delivery for each present lying
// about, the delivery of one carried, each blow the wall still needs and an
// axe fetched for them where the wall must come down, and the push out.
int ErrandsLeft(Errand current, bool wallNeeded);

// Where fire takes the wheelbarrow's handles (facing right), and grabs no handle.
bool AtBarrowHandles(Spot s);

// The item a press of fire would pick up standing at s facing dir, or -1.
int PickedUp(Spot s, int dir);

// Items of that kind lying about.
int Count(int kind);

}  // namespace bot
