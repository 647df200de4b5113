// The lifts' round.
#include "tools/bot/lift_timing.h"

#include <cstddef>

namespace bot {
namespace {

constexpr int kLiftMargin = 40;  // frames of a lift's pause he wants left to cross the cage

constexpr int kCageWidth = 48;  // the cage's floor, from its xpos

}  // namespace

bool InShaft(Spot s, const world::lifts& lift) {
    return s.x + 32 >= lift.xpos && s.x + 32 < lift.xpos + kCageWidth;
}

void MoveLift(world::lifts& lift) {
    if (lift.pause > 0) {
        --lift.pause;
    } else if (lift.dir == 0) {
        if (++lift.ypos != lift.Ystops[static_cast<std::size_t>(lift.stops)]) return;
        lift.pause = kLiftPause;
        lift.StopPointer = lift.stops;
        lift.dir = 1;
    } else {
        if (--lift.ypos != lift.Ystops[static_cast<std::size_t>(lift.StopPointer - 1)]) return;
        --lift.StopPointer;
        lift.pause = kLiftPause;
        if (lift.StopPointer == 1) {
            lift.StopPointer = lift.stops;
            lift.dir = 0;
        }
    }
}

bool LiftServes(const world::lifts& lift, const Edge& e, int heroY) {
    if (lift.ypos + 62 != heroY + 64) return false;
    // Onto the cage with time to cross it; on it, any step while it waits.
    if (e.move != Move::Ride) return lift.pause > (e.boards ? kLiftMargin : 0);
    return lift.pause == 0 && lift.dir == (e.up ? 1 : 0);
}

}  // namespace bot
