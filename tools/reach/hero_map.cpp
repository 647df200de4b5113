// The maps of the hero's places, explored with the game's own steps.
#include "tools/reach/hero_map.h"

#include <cstdlib>
#include <deque>
#include <optional>

#include "world/ladders.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace reach {
namespace {

// The key packs a position into one integer, for example x 84, y 656 gives 1680 * 8192 + 84 =
// 13762644. It is distinct for x in 0..8191 and y from -1024 up.
std::int64_t Key(int x, int y) { return static_cast<std::int64_t>(y + 1024) * 8192 + x; }

struct Step {
    Spot to;
    int lift;
    bool entersShaft;  // from firm ground onto the shaft: the wait for the cage
};

// `column` is the pixel column the leading edge reaches after the step. The step enters a shaft
// when that column's foot-row pixel is a shaft and the column under the current leading edge is
// not.
std::optional<Step> Walk(Spot s, int speed, bool wallStands, bool right) {
    const int column = right ? s.x + 32 + speed : s.x + 31 - speed;
    const bool shaft = world::GroundPixel(column, s.y + 63) == world::groundKey4;
    const bool onShaft = world::GroundPixel(right ? s.x + 32 : s.x + 31, s.y + 63) == world::groundKey4;
    const Limits limits{.wallStands = wallStands};
    const std::optional<Spot> to = right ? WalkRight(s, speed, limits) : WalkLeft(s, speed, limits);
    if (!to) return std::nullopt;
    return Step{*to, shaft ? LiftAt(column) : -1, shaft && !onShaft};
}

std::optional<Step> Climb(Spot s, int speed, bool up) {
    const std::optional<Spot> to = up ? ClimbUp(s, speed) : ClimbDown(s, speed);
    if (!to) return std::nullopt;
    return Step{*to, -1, false};
}

struct Exploring {
    HeroMap& map;
    std::deque<int> queue;
    std::vector<Spot> found;

    // The index tried is the current spot count, which becomes the new spot's index after the
    // push. `edges` grows alongside so it stays parallel to `spots`. A known position returns its
    // old index and is not queued again.
    int AddSpot(Spot s) {
        auto [it, added] = map.index.emplace(Key(s.x, s.y), static_cast<int>(map.spots.size()));
        if (added) {
            map.spots.push_back(s);
            map.edges.emplace_back();
            queue.push_back(it->second);
            found.push_back(s);
        }
        return it->second;
    }

    // The rides a lift gives from stop k: up to the next stop when it moves
    // off upwards, and down to the bottom when it passes going down (from the
    // top, when it sets off down).
    std::vector<Edge> Rides(Spot s) {
        std::vector<Edge> rides;
        for (std::size_t l = 0; l < world::LiftList.size(); ++l) {
            const world::lifts& lift = world::LiftList[l];
            // Stops run from 1 (the top) to `stops`, so `Ystops[0]` is never read.
            for (int k = 1; k <= lift.stops; ++k) {
                const int ypos = lift.Ystops[static_cast<std::size_t>(k)];
                if (!actors::CageTakesHero(lift, ypos, s.x, s.y, actors::kFacingRight) &&
                    !actors::CageTakesHero(lift, ypos, s.x, s.y, actors::kFacingLeft))
                    continue;
                auto ride = [&](int stop, bool up) {
                    const int y = lift.Ystops[static_cast<std::size_t>(stop)];
                    // A ride's end may be a new spot, so this can queue more work for Run. The
                    // cost is the distance in rows plus one pause, for example stops at rows 100
                    // and 300 cost 200 + kRideWait.
                    int to = AddSpot(RideEnd(static_cast<int>(l), stop));
                    rides.push_back(
                        {Move::Ride, to, std::abs(y - ypos) + kRideWait, static_cast<int>(l), up});
                };
                // From the top stop (k 1) there is only the ride down, and from the bottom only
                // the ride up to the stop above.
                if (k > 1) ride(k - 1, true);
                if (k < lift.stops) ride(lift.stops, false);
            }
        }
        return rides;
    }

    // This is a breadth-first worklist. Each Walk and Climb call rewrites the hero's global state,
    // so the steps run one after another. A plain step costs one frame; a step onto a shaft costs
    // its lift's BoardingWait.
    void Run() {
        while (!queue.empty()) {
            const int from = queue.front();
            queue.pop_front();
            const Spot s = map.spots[static_cast<std::size_t>(from)];
            std::vector<Edge> out = Rides(s);
            const std::pair<Move, std::optional<Step>> steps[] = {
                {Move::Right, Walk(s, map.speed, map.wallStands, true)},
                {Move::Left, Walk(s, map.speed, map.wallStands, false)},
                {Move::Up, Climb(s, map.speed, true)},
                {Move::Down, Climb(s, map.speed, false)},
            };
            for (const auto& [move, step] : steps)
                if (step)
                    out.push_back({move, AddSpot(step->to), step->entersShaft ? BoardingWait(step->lift) : 1,
                                   step->lift, false, step->entersShaft});
            // The edges are stored by index only after every AddSpot call for this spot, since
            // those calls grow `map.edges` and a reference held earlier could dangle.
            map.edges[static_cast<std::size_t>(from)] = std::move(out);
        }
    }
};

}  // namespace

// Half the lift's round (by list index): up through its stops with a pause at
// each, then down to the bottom, where it pauses too.
int BoardingWait(int lift) {
    const world::lifts& l = world::LiftList[static_cast<std::size_t>(lift)];
    const int climb = l.Ystops[static_cast<std::size_t>(l.stops)] - l.Ystops[1];
    // For example a climb of 200 rows over 3 stops with a pause of 30 gives (400 + 90) / 2 = 245;
    // odd totals round down.
    return (2 * climb + l.stops * actors::kLiftStopPause) / 2;
}

int HeroMap::Find(int x, int y) const {
    auto it = index.find(Key(x, y));
    return it == index.end() ? -1 : it->second;
}

// A source that is already in the map is neither queued nor reported. After extending a map this
// way, IndexIncoming must run again before FieldTo reads it.
std::vector<Spot> HeroMap::Explore(const std::vector<Spot>& sources) {
    Exploring exploring{*this, {}, {}};
    for (Spot s : sources) exploring.AddSpot(s);
    exploring.Run();
    return std::move(exploring.found);
}

void HeroMap::IndexIncoming() {
    // Each edge is copied whole with `to` swapped for its start, so the lift, cost and flags stay
    // the same in both directions.
    incoming.assign(spots.size(), {});
    for (std::size_t from = 0; from < spots.size(); ++from)
        for (Edge e : edges[from]) {
            int to = e.to;
            e.to = static_cast<int>(from);
            incoming[static_cast<std::size_t>(to)].push_back(e);
        }
}

HeroMap ExploreMap(int speed, bool wallStands, const std::vector<Spot>& sources) {
    if (world::LadderList.empty()) world::LoadLadders();
    if (world::LiftList.empty()) world::LoadLifts();
    HeroMap map;
    map.speed = speed;
    map.wallStands = wallStands;
    // The list of added spots is not needed here, because every spot is new in a fresh map.
    map.Explore(sources);
    map.IndexIncoming();
    return map;
}

}  // namespace reach
