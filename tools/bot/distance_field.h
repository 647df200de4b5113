// How far every spot of a graph is from a set of target spots, in frames,
// following the moves backwards from the targets.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "tools/bot/hero_map.h"

namespace bot {

inline constexpr int kFar = std::numeric_limits<int>::max();

struct DistanceField {
    const HeroMap* map = nullptr;
    std::vector<int> distance;  // by spot; kFar where no target can be reached
    bool Empty() const { return distance.empty(); }
};

// Ways on the lift `avoidLift` (list index) are left out; -1 leaves none out.
DistanceField FieldTo(const HeroMap& map, const std::function<bool(Spot)>& isTarget, int avoidLift = -1);

}  // namespace bot
