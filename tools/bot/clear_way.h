// A way through the next few seconds that keeps clear of the minecarts and of
// the elves seen coming: frame by frame over the hero graph, standing still
// being a move too, keeping the places nearest the errand's target. It finds
// what a player does by eye: follow a cart at a distance, step onto a ladder
// while it rolls by, go on behind it.
#pragma once

#include <vector>

#include "tools/bot/hazards.h"
#include "tools/bot/hero_maps.h"

namespace bot {

// Frames he stands at an errand's target, safe, for a way there to count as
// good: long enough to act, after which the next errand's way is looked for.
inline constexpr int kSettleFrames = 60;

struct WayStep {
    int from;           // the spot he stands on before it
    Move move;          // Move::Ride: he stands still
    bool grab = false;  // fire at a handle: hanging there, nothing catches him
};

// Which spots the search has placed someone on in its current frame: kept
// from call to call, the graphs being large and the calls many.
struct WayMarks {
    std::vector<int> placed;  // by spot: the generation that placed someone there
    int generation = 0;
};

// From the spot, frame by frame, to the target and a safe while there, or
// else to the place nearest the target that stays clear to the end (or, when
// none does, that is hit last); empty when every move is hit at once.
std::vector<WayStep> ClearWay(const DistanceField& field, int spot, const Hazards& hazards, WayMarks& marks);

}  // namespace bot
