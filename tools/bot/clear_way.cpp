// The beam over places and frames.
#include "tools/bot/clear_way.h"

#include <algorithm>
#include <unordered_map>

#include "actors/hero_state.h"

namespace bot {
namespace {

constexpr int kBeam = 400;  // places kept per frame, the nearest the target

struct Node {
    int spot;
    int parent;  // index in the frame before
    Move move;
    int dir;
};

int DirAfter(Move move, int dir) {
    if (move == Move::Right) return 0;
    if (move == Move::Left) return 1;
    if (move == Move::Up || move == Move::Down) return 4;
    return dir;
}

}  // namespace

std::vector<WayStep> ClearWay(const DistanceField& field, int spot, const Hazards& hazards) {
    const HeroMap& map = *field.map;
    auto distance = [&](int s) { return field.distance[static_cast<std::size_t>(s)]; };
    std::vector<std::vector<Node>> frames{{{spot, -1, Move::Ride, actors::HeroDir}}};
    for (int t = 1; t <= Hazards::kAhead; ++t) {
        const std::vector<Node>& before = frames.back();
        std::vector<Node> now;
        std::unordered_map<int, int> placed;  // spot -> index in now
        auto offer = [&](int to, int parent, Move move) {
            int dir = DirAfter(move, before[static_cast<std::size_t>(parent)].dir);
            if (placed.count(to) || hazards.Hits({map.spots[static_cast<std::size_t>(to)], dir}, t)) return;
            placed[to] = static_cast<int>(now.size());
            now.push_back({to, parent, move, dir});
        };
        for (int i = 0; i < static_cast<int>(before.size()); ++i) {
            const int from = before[static_cast<std::size_t>(i)].spot;
            offer(from, i, Move::Ride);
            if (distance(from) == 0) continue;  // there: he acts, no need to go on
            for (const Edge& e : map.edges[static_cast<std::size_t>(from)])
                if (e.lift < 0 && e.move != Move::Ride && distance(e.to) != kFar) offer(e.to, i, e.move);
        }
        if (now.empty()) break;
        if (static_cast<int>(now.size()) > kBeam) {
            std::nth_element(now.begin(), now.begin() + kBeam, now.end(), [&](const Node& a, const Node& b) {
                return distance(a.spot) < distance(b.spot);
            });
            now.resize(kBeam);
        }
        frames.push_back(std::move(now));
    }
    if (frames.size() == 1) return {};
    // The last frame reached, at the place nearest the target; back to the start.
    const std::vector<Node>& last = frames.back();
    int best = 0;
    for (int i = 1; i < static_cast<int>(last.size()); ++i)
        if (distance(last[static_cast<std::size_t>(i)].spot) <
            distance(last[static_cast<std::size_t>(best)].spot))
            best = i;
    std::vector<WayStep> moves;
    for (std::size_t t = frames.size() - 1; t > 0; --t) {
        const Node& node = frames[t][static_cast<std::size_t>(best)];
        best = node.parent;
        moves.push_back({frames[t - 1][static_cast<std::size_t>(best)].spot, node.move});
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

}  // namespace bot
