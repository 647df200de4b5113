// Distance fields over the hero's graphs.
#include "tools/bot/distance_field.h"

#include <queue>

namespace bot {

// This is Dijkstra run backwards. Every target spot starts at 0 in the queue, and each popped spot
// relaxes the spot named by each of its incoming edges; a target reached by an edge of cost 12
// gives that spot 12.
DistanceField FieldTo(const HeroMap& map, const std::function<bool(Spot)>& isTarget, int avoidLift) {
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
        // A spot can sit in the queue several times, so any entry worse than its best distance so
        // far is skipped.
        if (d > field.distance[static_cast<std::size_t>(s)]) continue;
        for (const Edge& e : map.incoming[static_cast<std::size_t>(s)]) {
            if (avoidLift >= 0 && e.lift == avoidLift) continue;
            int& there = field.distance[static_cast<std::size_t>(e.to)];
            if (d + e.cost < there) {
                there = d + e.cost;
                open.push({there, e.to});
            }
        }
    }
    return field;
}

}  // namespace bot
