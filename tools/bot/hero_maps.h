// The bot's maps of the hero's places (tools/reach): one for each speed he
// carries things at, with the wall standing and down, and the minecarts'
// rails priced so that he keeps off them. The bot plans on these maps; it
// never moves him by them.
#pragma once

#include <vector>

#include "tools/reach/distance_field.h"
#include "tools/reach/hero_map.h"

namespace bot {

using reach::BoardingWait;
using reach::DistanceField;
using reach::Edge;
using reach::FieldTo;
using reach::HeroMap;
using reach::kFar;
using reach::kRideWait;
using reach::Move;
using reach::Spot;
using reach::Without;

// Whether fire there grabs a handle.
bool AtHandle(Spot s);

// The four maps: speeds 3 (empty-handed) and 2 (a present or an axe), with
// the wall standing and down. Each holds every position reachable from the
// level's start by any mix of the two speeds, so wherever a pick-up or a drop
// changes his speed he stands on a spot of the other map too.
struct HeroMaps {
    std::vector<HeroMap> maps;
    const HeroMap& For(int speed, bool wallStands) const;
};

// Runs the real steps; needs the start-up steps run (masks loaded). Leaves the
// hero's state, the ladders and the lifts changed: call it in a run of its own.
HeroMaps ExploreMaps();

}  // namespace bot
