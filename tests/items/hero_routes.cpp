// The hero's ways through the real maze.
#include "tests/items/hero_routes.h"

#include <cstdlib>
#include <deque>
#include <queue>

#include "actors/hero_moves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "world/ladders.h"
#include "world/lifts.h"

namespace items_test {
namespace {

constexpr int kCageWidth = 48, kCageHeight = 68, kCageFloor = 62;
// What a ride costs besides the travel: the lift's pause at his stop, and
// more for the stops it may take on the way (it goes straight down to the
// bottom and climbs through every stop).
constexpr int kRideWait = 600;
// What stepping into a cage costs: waiting for the lift to come to his stop.
constexpr int kCageWait = 1000;

// The stop whose cage floor is under his feet and whose cage his strip
// (from x + left, the given width) touches.
std::optional<LiftStop> CageTouched(Place p, int left, int width) {
    for (std::size_t l = 0; l < world::LiftList.size(); ++l) {
        const world::lifts& lift = world::LiftList[l];
        for (int k = 1; k <= lift.stops; ++k) {
            const int ypos = lift.Ystops[static_cast<std::size_t>(k)];
            if (p.y + 64 == ypos + kCageFloor &&
                platform::RectsOverlap(p.x + left, p.y, width, 64, lift.xpos, ypos, kCageWidth, kCageHeight))
                return LiftStop{l, ypos};
        }
    }
    return std::nullopt;
}

// A cage that takes him on whichever way he faces: the right-facing strip,
// which lies inside the left-facing one, touches it.
std::optional<LiftStop> CageBoarded(Place p) { return CageTouched(p, 30, 4); }

// Standing, empty-handed, at the speed; each lift at the stop of his floor.
void PutHero(Place p, int speed) {
    using namespace actors;
    HeroX = p.x;
    HeroY = p.y;
    HeroSpeed = speed;
    HeroMoving = Falling = Hanging = RidingLift = Carried = PushingBarrow = Chopping = 0;
    WallStrength = 5;
    for (world::lifts& lift : world::LiftList)
        for (int k = 1; k <= lift.stops; ++k)
            if (lift.Ystops[static_cast<std::size_t>(k)] + kCageFloor == p.y + 64)
                lift.ypos = lift.Ystops[static_cast<std::size_t>(k)];
}

// Where the control held for one frame takes him, as a frame of play does it
// (the wall's step comes after the walking ones); nothing when he stays or
// falls.
std::optional<Place> Moved(Place from, int speed, Move move) {
    PutHero(from, speed);
    switch (move) {
        case Move::Right:
            actors::WalkRight(true, 2000);
            break;
        case Move::Left:
            actors::WalkLeft(true);
            break;
        case Move::Up:
            actors::ClimbUp(true);
            break;
        case Move::Down:
            actors::ClimbDown(true);
            break;
        case Move::Ride:
            return std::nullopt;
    }
    actors::StopAtWall(false);
    if (actors::HeroMoving == 0 || actors::Falling != 0) return std::nullopt;
    return Place{actors::HeroX, actors::HeroY};
}

}  // namespace

std::optional<LiftStop> CageAt(Place p) { return CageTouched(p, 26, 9); }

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
        if (auto stop = CageBoarded(p)) {
            const world::lifts& lift = world::LiftList[stop->lift];
            for (int k = 1; k <= lift.stops; ++k) {
                const Place centred{lift.center - 32,
                                    lift.Ystops[static_cast<std::size_t>(k)] + kCageFloor - 64};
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
