// The beam over places and frames.
#include "tools/bot/clear_way.h"

#include <algorithm>
#include <unordered_set>

#include "actors/hero_state.h"
#include "actors/lift_rides.h"
#include "tools/bot/lift_timing.h"
#include "world/lifts.h"

namespace bot {
namespace {

constexpr int kBeam = 600;        // places kept per frame, the nearest the target
constexpr int kRideExposed = 64;  // frames of a ride in which he still stands in reach of his floor
constexpr int kHangCost = 400;    // hanging from a handle counts as this much further from the target

struct Node {
    int spot;
    int parent;  // index in the frame before
    Move move;
    int dir;
    // Once a lift takes him: where the ride ends, and the frame it began.
    int rideTo = -1;
    int rideStart = 0;
    bool up = false;
    bool hanging = false;  // at a handle: safe from elves and minecarts till he lets go
    int since = 0;         // the frame he came to this spot
};


// Standing over a shaft whose cage is not at his floor: he would fall (or be
// carried off, which only a ride plans for).
bool OverEmptyShaft(Spot s, const Hazards& hazards, int t) {
    for (std::size_t i = 0; i < world::LiftList.size(); ++i) {
        const world::lifts& lift = hazards.Lift(t, static_cast<int>(i));
        if (InShaft(s, lift) && lift.ypos + actors::kCageFloorRow != s.y + 64)
            return true;
    }
    return false;
}

int DirAfter(Move move, int dir) {
    if (move == Move::Right) return 0;
    if (move == Move::Left) return 1;
    if (move == Move::Up || move == Move::Down) return 4;
    return dir;
}

}  // namespace

std::vector<WayStep> ClearWay(const DistanceField& field, int spot, const Hazards& hazards, WayMarks& marks) {
    const HeroMap& map = *field.map;
    auto distance = [&](int s) { return field.distance[static_cast<std::size_t>(s)]; };
    // How near the target a node stands: a ride counts as where it ends.
    auto score = [&](const Node& n) {
        return n.rideTo >= 0 ? distance(n.rideTo) : distance(n.spot) + (n.hanging ? kHangCost : 0);
    };
    auto at = [&](int s) { return map.spots[static_cast<std::size_t>(s)]; };
    std::vector<std::vector<Node>> frames{{{spot, -1, Move::Ride, actors::HeroDir}}};
    bool settled = false;
    std::vector<int>& placed = marks.placed;
    int& generation = marks.generation;
    if (placed.size() < map.spots.size()) placed.assign(map.spots.size(), 0);
    for (int t = 1; t <= Hazards::kAhead; ++t) {
        const std::vector<Node>& before = frames.back();
        std::vector<Node> now, hanging;       // the few hanging are never cut from the beam
        ++generation;  // spots placed this frame, for those not riding, carry it
        std::unordered_set<int> hungAt;       // handles someone hangs from already
        auto offer = [&](int to, int parent, Move move) {
            const Node& from = before[static_cast<std::size_t>(parent)];
            int dir = DirAfter(move, from.dir);
            int& mark = placed[static_cast<std::size_t>(to)];
            if (mark == generation || hazards.Hits({at(to), dir}, t) || OverEmptyShaft(at(to), hazards, t)) return;
            mark = generation;
            now.push_back({to, parent, move, dir});
            now.back().since = to == from.spot && from.rideTo < 0 && !from.hanging ? from.since : t;
        };
        for (int i = 0; i < static_cast<int>(before.size()); ++i) {
            const Node& node = before[static_cast<std::size_t>(i)];
            if (node.hanging) {
                hungAt.insert(node.spot);
                Node still = node;
                still.parent = i;
                still.move = Move::Ride;
                hanging.push_back(still);
                continue;
            }
            if (node.rideTo >= 0) {
                // Carried up or down; only near his floor can a cart still reach him.
                int carried = t - node.rideStart;
                Spot s = at(node.spot);
                s.y += node.up ? -carried : carried;
                if (carried > kRideExposed || !hazards.Hits({s, node.dir}, t)) {
                    Node riding = node;
                    riding.parent = i;
                    riding.move = Move::Ride;
                    now.push_back(riding);
                }
                continue;
            }
            offer(node.spot, i, Move::Ride);
            if (AtHandle(at(node.spot)) && hungAt.insert(node.spot).second)
                hanging.push_back({node.spot, i, Move::Ride, node.dir, -1, 0, false, true});
            if (distance(node.spot) == 0) continue;  // there: he acts, no need to go on
            for (const Edge& e : map.edges[static_cast<std::size_t>(node.spot)]) {
                if (distance(e.to) == kFar) continue;
                if (e.lift < 0) {
                    if (e.move != Move::Ride) offer(e.to, i, e.move);
                } else if (LiftServes(hazards.Lift(t - 1, e.lift), e, at(node.spot).y)) {
                    if (e.move != Move::Ride) {
                        offer(e.to, i, e.move);
                    } else {
                        Node riding{node.spot, i, Move::Ride, node.dir, e.to, t, e.up};
                        now.push_back(riding);
                    }
                }
            }
        }
        if (static_cast<int>(now.size()) > kBeam) {
            std::nth_element(now.begin(), now.begin() + kBeam, now.end(),
                             [&](const Node& a, const Node& b) { return score(a) < score(b); });
            now.resize(kBeam);
        }
        now.insert(now.end(), hanging.begin(), hanging.end());
        if (now.empty()) break;
        frames.push_back(std::move(now));
        for (const Node& n : frames.back())
            if (n.rideTo < 0 && !n.hanging && distance(n.spot) == 0 && t - n.since >= kSettleFrames) {
                settled = true;
                break;
            }
        if (settled) break;
    }
    if (frames.size() == 1) return {};
    // The last frame reached, at the place nearest the target; back to the start.
    const std::vector<Node>& last = frames.back();
    int best = 0;
    for (int i = 1; i < static_cast<int>(last.size()); ++i)
        if (score(last[static_cast<std::size_t>(i)]) < score(last[static_cast<std::size_t>(best)])) best = i;
    std::vector<WayStep> moves;
    for (std::size_t t = frames.size() - 1; t > 0; --t) {
        const Node& node = frames[t][static_cast<std::size_t>(best)];
        best = node.parent;
        const Node& before = frames[t - 1][static_cast<std::size_t>(best)];
        moves.push_back({before.spot, node.move, node.hanging && !before.hanging});
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

}  // namespace bot
