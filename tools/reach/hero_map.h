// Every place the hero can stand or climb to, found by running his real
// walking and climbing steps on the loaded maze, with the moves between them
// and what each costs in frames: the one search of where he can go, for the
// bot and the tests. Nothing here moves him in play.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "actors/lift_rides.h"
#include "tools/reach/hero_steps.h"

namespace reach {

// What a ride costs on top of the climb: the pause at the stop it sets off
// from. The wait for the cage to come is the boarding step's.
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

// The wait a step onto a lift's shaft is reckoned at: half its round.
int BoardingWait(int lift);

// One map for one speed with the wall standing or down. A cage waiting at a
// stop takes him on where his feet are on its floor and his probe strip,
// facing either way, touches it; a ride leaves him centred, up to the next
// stop or down to the bottom, as the lift goes.
struct HeroMap {
    int speed = actors::kEmptyHandedSpeed;
    bool wallStands = true;
    std::vector<Spot> spots;
    std::vector<std::vector<Edge>> edges;     // by spot
    std::vector<std::vector<Edge>> incoming;  // the same edges by their end, `to` holding the start
    std::unordered_map<std::int64_t, int> index;

    // The spot index of a position, or -1.
    int Find(int x, int y) const;

    // Adds every spot reachable from the sources with the moves out of it;
    // answers the spots it added. Needs the start-up steps run (the masks)
    // and the level's ladders and lifts; leaves the hero's state changed.
    std::vector<Spot> Explore(const std::vector<Spot>& sources);

    // Fills `incoming` from `edges`: once the edges are final.
    void IndexIncoming();
};

// A map explored from the sources and indexed, the ladders and lifts loaded
// first if there are none.
HeroMap ExploreMap(int speed, bool wallStands, const std::vector<Spot>& sources);

}  // namespace reach
