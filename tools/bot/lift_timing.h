// The lifts' round as the bot foresees it: up through the stops with a pause
// at each, down to the bottom without one.
#pragma once

#include "tools/bot/hero_maps.h"
#include "world/lifts.h"

namespace bot {

// Whether he stands over the lift's shaft (on its cage, where it is there).
bool InShaft(Spot s, const world::lifts& lift);

// Whether the lift, standing as it does, lets him take the edge from a place
// with his top at heroY this frame: a step onto the cage while it waits long
// enough to cross it, or a ride while it moves off his floor the ride's way.
bool LiftServes(const world::lifts& lift, const Edge& e, int heroY);

}  // namespace bot
