// Every place the hero can stand or climb to, found by running his real
// walking and climbing steps on the loaded maze, with the moves between them.
// The bot plans on these graphs; it never moves him by them.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "actors/lift_rides.h"
#include "tools/reach/hero_steps.h"

namespace bot {

using reach::Spot;

// What the graphs reckon a ride costs on top of the climb: the pause at the
// stop it sets off from. The wait for the cage to come is the boarding step's.
inline constexpr int kRideWait = actors::kLiftStopPause;

enum class Move : std::uint8_t { Right, Left, Up, Down, Ride };

struct Edge {
    Move move;
    int to;    // spot index
    int cost;  // frames, roughly
    // The lift (list index) a step onto a shaft needs waiting there, or the
    // lift a ride is on; -1 none.
    int lift;
    bool up = false;  // a ride: up to the next stop; else down to the bottom
    // A step from firm ground onto a shaft: it waits for the cage, about half
    // the lift's round (its cost).
    bool boards = false;
};

// Whether fire there grabs a handle.
bool AtHandle(Spot s);

// The wait a step onto a lift's shaft is reckoned at: half its round.
int BoardingWait(int lift);

// One graph for one speed with the wall standing or down.
struct HeroMap {
    int speed = 3;
    bool wallStands = true;
    std::vector<Spot> spots;
    std::vector<std::vector<Edge>> edges;     // by spot
    std::vector<std::vector<Edge>> incoming;  // the same edges by their end, `to` holding the start
    std::unordered_map<std::int64_t, int> index;

    // The spot index of a position, or -1.
    int Find(int x, int y) const;
};

// The four graphs: speeds 3 (empty-handed) and 2 (a present or an axe), with
// the wall standing and down. Each holds every position reachable from the
// level's start by any mix of the two speeds, so wherever a pick-up or a drop
// changes his speed he stands on a spot of the other graph too.
struct HeroMaps {
    std::vector<HeroMap> maps;
    const HeroMap& For(int speed, bool wallStands) const;
};

// Runs the real steps; needs the start-up steps run (masks loaded). Leaves the
// hero's state, the ladders and the lifts changed: call it in a run of its own.
HeroMaps ExploreMaps();

}  // namespace bot
