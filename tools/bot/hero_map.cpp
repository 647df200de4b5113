// The graphs of the hero's places, explored with the game's own steps.
#include "tools/bot/hero_map.h"

#include <deque>
#include <optional>

#include "actors/hero.h"
#include "actors/hero_state.h"
#include "world/carts.h"
#include "world/ladders.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace bot {
namespace {

std::int64_t Key(int x, int y) { return static_cast<std::int64_t>(y + 1024) * 8192 + x; }

struct Step {
    Spot to;
    int lift;
    bool entersShaft;  // from firm ground onto the shaft: the wait for the cage
};

std::optional<Step> Walk(Spot s, int speed, bool wallStands, bool right) {
    const int column = right ? s.x + 32 + speed : s.x + 31 - speed;
    const bool shaft = world::GroundPixel(column, s.y + 63) == world::groundKey4;
    const bool onShaft = world::GroundPixel(right ? s.x + 32 : s.x + 31, s.y + 63) == world::groundKey4;
    const reach::Limits limits{2000, wallStands};
    const std::optional<Spot> to =
        right ? reach::WalkRight(s, speed, limits) : reach::WalkLeft(s, speed, limits);
    if (!to) return std::nullopt;
    return Step{*to, shaft ? reach::LiftAt(column) : -1, shaft && !onShaft};
}

std::optional<Step> Climb(Spot s, int speed, bool up) {
    const std::optional<Spot> to = up ? reach::ClimbUp(s, speed) : reach::ClimbDown(s, speed);
    if (!to) return std::nullopt;
    return Step{*to, -1, false};
}

// A cage waiting at a stop takes on a hero whose feet are on its floor and
// whose probe strip, facing either way, touches it; he leaves it centred.
std::vector<Edge> Rides(Spot s, HeroMap& map, std::deque<int>& queue, std::vector<Spot>& found);

int AddSpot(HeroMap& map, Spot s, std::deque<int>& queue, std::vector<Spot>& found) {
    auto [it, added] = map.index.emplace(Key(s.x, s.y), static_cast<int>(map.spots.size()));
    if (added) {
        map.spots.push_back(s);
        map.edges.emplace_back();
        queue.push_back(it->second);
        found.push_back(s);
    }
    return it->second;
}

// The rides a lift gives from stop k: up to the next stop when it moves off
// upwards, and down to the bottom when it passes going down (from the top,
// when it sets off down).
std::vector<Edge> Rides(Spot s, HeroMap& map, std::deque<int>& queue, std::vector<Spot>& found) {
    std::vector<Edge> rides;
    for (std::size_t l = 0; l < world::LiftList.size(); ++l) {
        const world::lifts& lift = world::LiftList[l];
        for (int k = 1; k <= lift.stops; ++k) {
            const int ypos = lift.Ystops[static_cast<std::size_t>(k)];
            if (!actors::CageTakesHero(lift, ypos, s.x, s.y, actors::kFacingRight) &&
                !actors::CageTakesHero(lift, ypos, s.x, s.y, actors::kFacingLeft))
                continue;
            auto ride = [&](int stop, bool up) {
                const int y = lift.Ystops[static_cast<std::size_t>(stop)];
                int to = AddSpot(map, reach::RideEnd(static_cast<int>(l), stop), queue, found);
                rides.push_back({Move::Ride, to, std::abs(y - ypos) + kRideWait, static_cast<int>(l), up});
            };
            if (k > 1) ride(k - 1, true);
            if (k < lift.stops) ride(lift.stops, false);
        }
    }
    return rides;
}

// Adds every spot reachable from the sources; answers the spots it added.
std::vector<Spot> Explore(HeroMap& map, const std::vector<Spot>& sources) {
    std::deque<int> queue;
    std::vector<Spot> found;
    for (Spot s : sources) AddSpot(map, s, queue, found);
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        const Spot s = map.spots[static_cast<std::size_t>(from)];
        std::vector<Edge> out = Rides(s, map, queue, found);
        const std::pair<Move, std::optional<Step>> steps[] = {
            {Move::Right, Walk(s, map.speed, map.wallStands, true)},
            {Move::Left, Walk(s, map.speed, map.wallStands, false)},
            {Move::Up, Climb(s, map.speed, true)},
            {Move::Down, Climb(s, map.speed, false)},
        };
        for (const auto& [move, step] : steps)
            if (step)
                out.push_back({move, AddSpot(map, step->to, queue, found),
                               step->entersShaft ? BoardingWait(step->lift) : 1, step->lift, false,
                               step->entersShaft});
        map.edges[static_cast<std::size_t>(from)] = std::move(out);
    }
    return found;
}

// A step along a minecart's rail costs more: he keeps off the rails where
// another way is not much longer, as a player would.
constexpr int kRailStep = 4;

bool OnRail(Spot s) {
    for (const world::carts& cart : world::CartList)
        if (s.y == cart.ypos && s.x + 48 > cart.xmin && s.x + 16 < cart.xmax + 64) return true;
    return false;
}

void PriceRails(HeroMap& map) {
    for (std::vector<Edge>& out : map.edges)
        for (Edge& e : out)
            if (e.cost == 1 && OnRail(map.spots[static_cast<std::size_t>(e.to)])) e.cost = kRailStep;
}

void IndexIncoming(HeroMap& map) {
    map.incoming.assign(map.spots.size(), {});
    for (std::size_t from = 0; from < map.spots.size(); ++from)
        for (Edge e : map.edges[from]) {
            int to = e.to;
            e.to = static_cast<int>(from);
            map.incoming[static_cast<std::size_t>(to)].push_back(e);
        }
}

}  // namespace

// Half the lift's round (by list index): up through its stops with a pause at each, then
// down to the bottom, where it pauses too.
int BoardingWait(int lift) {
    const world::lifts& l = world::LiftList[static_cast<std::size_t>(lift)];
    const int climb = l.Ystops[static_cast<std::size_t>(l.stops)] - l.Ystops[1];
    return (2 * climb + l.stops * actors::kLiftStopPause) / 2;
}

bool AtHandle(Spot s) { return actors::AtHandle(s.x, s.y); }

int HeroMap::Find(int x, int y) const {
    auto it = index.find(Key(x, y));
    return it == index.end() ? -1 : it->second;
}

const HeroMap& HeroMaps::For(int speed, bool wallStands) const {
    for (const HeroMap& map : maps)
        if (map.speed == speed && map.wallStands == wallStands) return map;
    return maps.front();
}

HeroMaps ExploreMaps() {
    if (world::LadderList.empty()) world::LoadLadders();
    world::LoadLifts();
    HeroMaps all;
    for (int speed : {3, 2})
        for (bool wall : {true, false}) {
            HeroMap map;
            map.speed = speed;
            map.wallStands = wall;
            all.maps.push_back(std::move(map));
        }
    // Until no graph finds a place another has not been given as a source.
    std::vector<Spot> fresh{reach::kLevelStart};
    while (!fresh.empty()) {
        std::vector<Spot> next;
        for (HeroMap& map : all.maps) {
            std::vector<Spot> found = Explore(map, fresh);
            next.insert(next.end(), found.begin(), found.end());
        }
        fresh.clear();
        for (Spot s : next) {
            bool known = true;
            for (const HeroMap& map : all.maps) known = known && map.Find(s.x, s.y) >= 0;
            if (!known) fresh.push_back(s);
        }
    }
    world::LoadCarts();
    for (HeroMap& map : all.maps) {
        PriceRails(map);
        IndexIncoming(map);
    }
    return all;
}

}  // namespace bot
