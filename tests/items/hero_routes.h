// The hero's ways through the real maze, for scenario tests that play a level
// through the controls: every place he can stand, found with his real
// walking and climbing steps, and the shortest ways from each to a goal.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "tools/reach/hero_steps.h"

namespace items_test {

using Place = reach::Spot;

// One control held for a frame, or Ride: standing still in a lift's cage,
// which carries him to another of its stops.
enum class Move { Right, Left, Up, Down, Ride };

// Walks every place reachable from `start` at the speed, the wall standing,
// each lift waiting at whichever of its stops he stands at. Needs the
// prepared game (the masks); leaves the hero's state changed.
class RouteMap {
public:
    static RouteMap Explore(Place start, int speed);

    bool Knows(Place p) const { return edges_.contains(Key(p)); }

    // Frames from every place to the nearest one where `goal` holds, a step
    // taking one and a ride as long as a lift's wait and travel; places that
    // cannot reach one are missing.
    using Distances = std::unordered_map<int, int>;
    Distances DistancesTo(const std::function<bool(Place)>& goal) const;

    // Frames from p to the goal, or nothing when there is no way.
    static std::optional<int> DistanceOf(Place p, const Distances& distances);

    // A first move on a quickest way from p, preferring the controls to a
    // ride, and where it leads; nothing at the goal or with no way to it.
    struct Step {
        Move move;
        Place to;
    };
    std::optional<Step> NextStep(Place p, const Distances& distances) const;

private:
    struct Edge {
        Move move;
        int to;
        int frames;
    };
    static int Key(Place p) { return (p.y + 128) * 4096 + p.x; }
    static Place FromKey(int k) { return {k % 4096, k / 4096 - 128}; }

    std::unordered_map<int, std::vector<Edge>> edges_;
};

// The stop of a lift whose cage a hero at p touches with his feet on its
// floor, as the lifts' stop table has it; the lift's index and the stop's y.
struct LiftStop {
    std::size_t lift;
    int ypos;
};
std::optional<LiftStop> CageAt(Place p);

}  // namespace items_test
