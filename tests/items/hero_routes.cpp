// The hero's ways through the real maze.
#include "tests/items/hero_routes.h"

#include <cstdlib>
#include <deque>
#include <queue>

#include "services/settings_values.h"
#include "world/ladders.h"
#include "world/lifts.h"

namespace items_test {
namespace {

// What a ride costs besides the travel: the lift's pause at his stop, and
// more for the stops it may take on the way (it goes straight down to the
// bottom and climbs through every stop).
constexpr int kRideWait = 600;
// What stepping into a cage costs: waiting for the lift to come to his stop.
constexpr int kCageWait = 1000;

// Where the control held for one frame takes him; nothing when he stays or
// falls.
std::optional<Place> Moved(Place from, int speed, Move move) {
    switch (move) {
        case Move::Right:
            return reach::WalkRight(from, speed);
        case Move::Left:
            return reach::WalkLeft(from, speed);
        case Move::Up:
            return reach::ClimbUp(from, speed);
        case Move::Down:
            return reach::ClimbDown(from, speed);
        case Move::Ride:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LiftStop> CageAt(Place p) {
    const auto taken = reach::CageTaking(p);
    if (!taken) return std::nullopt;
    const auto lift = static_cast<std::size_t>(taken->lift);
    return LiftStop{lift, world::LiftList[lift].Ystops[static_cast<std::size_t>(taken->stop)]};
}

RouteMap RouteMap::Explore(Place start, int speed) {
    world::LoadLadders();
    world::LoadLifts();
    const int soundOn = services::SoundOn;
    services::SoundOn = 0;  // his footsteps need no sound here
    RouteMap map;
    std::deque<Place> queue{start};
    map.edges_[Key(start)];
    while (!queue.empty()) {
        const Place p = queue.front();
        queue.pop_front();
        std::vector<Edge> edges;
        for (Move move : {Move::Right, Move::Left, Move::Up, Move::Down})
            if (auto to = Moved(p, speed, move))
                edges.push_back({move, Key(*to), CageAt(*to) && !CageAt(p) ? kCageWait : 1});
        // A lift carries him to each of its stops, centred in the cage.
        if (auto taken = reach::CageTaking(p)) {
            const world::lifts& lift = world::LiftList[static_cast<std::size_t>(taken->lift)];
            for (int k = 1; k <= lift.stops; ++k) {
                const Place centred = reach::RideEnd(taken->lift, k);
                if (!(centred == p))
                    edges.push_back({Move::Ride, Key(centred), kRideWait + std::abs(centred.y - p.y)});
            }
        }
        for (const Edge& e : edges)
            if (map.edges_.emplace(e.to, std::vector<Edge>{}).second) queue.push_back(FromKey(e.to));
        map.edges_[Key(p)] = std::move(edges);
    }
    services::SoundOn = soundOn;
    return map;
}

RouteMap::Distances RouteMap::DistancesTo(const std::function<bool(Place)>& goal) const {
    struct Reached {
        int frames, place;
        bool operator>(const Reached& other) const { return frames > other.frames; }
    };
    std::unordered_map<int, std::vector<std::pair<int, int>>> reverse;  // to: (from, frames)
    Distances distances;
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> queue;
    for (const auto& [from, edges] : edges_) {
        for (const Edge& e : edges) reverse[e.to].push_back({from, e.frames});
        if (goal(FromKey(from))) {
            distances[from] = 0;
            queue.push({0, from});
        }
    }
    while (!queue.empty()) {
        const Reached r = queue.top();
        queue.pop();
        if (r.frames != distances[r.place]) continue;
        for (const auto& [from, frames] : reverse[r.place]) {
            const auto known = distances.find(from);
            if (known != distances.end() && known->second <= r.frames + frames) continue;
            distances[from] = r.frames + frames;
            queue.push({r.frames + frames, from});
        }
    }
    return distances;
}

std::optional<int> RouteMap::DistanceOf(Place p, const Distances& distances) {
    const auto found = distances.find(Key(p));
    if (found == distances.end()) return std::nullopt;
    return found->second;
}

std::optional<RouteMap::Step> RouteMap::NextStep(Place p, const Distances& distances) const {
    const auto here = distances.find(Key(p));
    const auto edges = edges_.find(Key(p));
    if (here == distances.end() || here->second == 0 || edges == edges_.end()) return std::nullopt;
    std::optional<Step> best;
    for (const Edge& e : edges->second) {
        const auto there = distances.find(e.to);
        if (there == distances.end() || there->second + e.frames != here->second) continue;
        if (!best || (best->move == Move::Ride && e.move != Move::Ride)) best = Step{e.move, FromKey(e.to)};
    }
    return best;
}

}  // namespace items_test
