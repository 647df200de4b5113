// Comparisons of the level's objects with the tables they are built from.
// Each answers an empty text when they agree, else what differs first.
#pragma once

#include <string>
#include <vector>

#include "actors/elves.h"
#include "actors/items.h"

namespace play_test {

// The items are the 23 of the layout (1-4) in table order, lying still.
std::string LayoutMismatch(const std::vector<actors::items>& items, int layout);

// The same items at the same places (the bobbing phase aside).
std::string ItemsMismatch(const std::vector<actors::items>& now, const std::vector<actors::items>& before);

// Carts, lamps, ladders and lifts are as their tables build them, the carts
// rolled on from their start by at most cartFrames frames.
std::string FurnitureMismatch(int cartFrames = 0);

// count elves, each at a spawn point.
std::string ElvesMismatch(const std::vector<actors::elfs>& elves, int count);

}  // namespace play_test
