// How far every spot of a graph is from a set of target spots, in frames,
// following the moves backwards from the targets.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tools/reach/hero_map.h"

namespace reach {

inline constexpr int kFar = std::numeric_limits<int>::max();

struct DistanceField {
    const HeroMap* map = nullptr;
    std::vector<int> distance;  // by spot; kFar where no target can be reached
    bool Empty() const { return distance.empty(); }
};

// What a field leaves out: every way on some lifts (a bit by list index), and
// single moves, a ride given by its end alone (`from` -1) standing for every
// ride that ends there.
struct Without {
    struct Move {
        int from, to;
    };
    unsigned lifts = 0;
    std::vector<Move> moves;
    bool Leaves(int from, int to, const Edge& e) const;  // e's move and lift, from `from` to `to`
    std::string Key() const;                             // the same for the same ways left out
};

DistanceField FieldTo(const HeroMap& map, const std::function<bool(Spot)>& isTarget,
                      const Without& without = {});

}  // namespace reach
