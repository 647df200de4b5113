// The lifts' round.
#include "tools/bot/lift_timing.h"

#include <cstddef>

#include "actors/lift_rides.h"

namespace bot {
namespace {

constexpr int kLiftMargin = 40;  // frames of a lift's pause he wants left to cross the cage

}  // namespace

bool InShaft(Spot s, const world::lifts& lift) {
    return s.x + 32 >= lift.xpos && s.x + 32 < lift.xpos + actors::kCageWidth;
}

bool LiftServes(const world::lifts& lift, const Edge& e, int heroY) {
    if (lift.ypos + actors::kCageFloorRow != heroY + 64) return false;
    // Onto the cage with time to cross it; on it, any step while it waits.
    if (e.move != Move::Ride) return lift.pause > (e.boards ? kLiftMargin : 0);
    return lift.pause == 0 && lift.dir == (e.up ? 1 : 0);
}

}  // namespace bot
