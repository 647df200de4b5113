// Distance fields over the hero's graphs.
#include "tools/reach/distance_field.h"

#include <queue>

namespace reach {

// An edge is left out when its lift's bit is set in `lifts` (lift 2 tests mask 4), which covers
// rides and steps onto that lift's shaft alike. It is also left out when a listed move ends at
// `to` and either names the same start or, with a negative start, the edge is a ride. So {-1, 7}
// drops every ride into spot 7 but no walk or climb into it.
bool Without::Leaves(int from, int to, const Edge& e) const {
    if (e.lift >= 0 && ((lifts >> e.lift) & 1u) != 0) return true;
    for (const Move& m : moves)
        if (m.to == to && (m.from < 0 ? e.move == reach::Move::Ride : m.from == from)) return true;
    return false;
}

// Moves are appended in list order, so lifts 5 with one move {-1, 7} gives "5;-1>7".
std::string Without::Key() const {
    std::string key = std::to_string(lifts);
    for (const Move& m : moves) key += ";" + std::to_string(m.from) + ">" + std::to_string(m.to);
    return key;
}

// This is a Dijkstra search run backwards from every target at once over `map.incoming`, so
// IndexIncoming must have run on the final edges. Spots that reach no target keep kFar.
DistanceField FieldTo(const HeroMap& map, const std::function<bool(Spot)>& isTarget, const Without& without) {
    DistanceField field;
    field.map = &map;
    field.distance.assign(map.spots.size(), kFar);
    using Entry = std::pair<int, int>;  // distance, spot
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (std::size_t s = 0; s < map.spots.size(); ++s)
        if (isTarget(map.spots[s])) {
            field.distance[s] = 0;
            open.push({0, static_cast<int>(s)});
        }
    while (!open.empty()) {
        auto [d, s] = open.top();
        open.pop();
        // A spot can sit in the heap several times; only the entry matching its settled distance
        // is expanded, and later stale ones are skipped.
        if (d > field.distance[static_cast<std::size_t>(s)]) continue;
        for (const Edge& e : map.incoming[static_cast<std::size_t>(s)]) {
            if (without.Leaves(e.to, s, e)) continue;  // incoming edges hold their start in `to`
            int& there = field.distance[static_cast<std::size_t>(e.to)];
            // `d` is never kFar here, because only finite distances are pushed.
            if (d + e.cost < there) {
                there = d + e.cost;
                open.push({there, e.to});
            }
        }
    }
    return field;
}

}  // namespace reach
