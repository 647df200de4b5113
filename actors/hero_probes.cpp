// The lift and ladder tests of the hero's steps.
#include "actors/hero.h"
#include "actors/hero_state.h"
#include "actors/lift_rides.h"
#include "platform/platform.h"
#include "world/ladders.h"
#include "world/lifts.h"

namespace actors {
namespace {

// His walking probe strip against a cage: a narrow strip at his front foot,
// facing right or left (one pixel further on than the strip a moving cage
// boards him by). Seen from behind (climbing) he is over no lift.
bool WalkingProbeTouchesCage(const world::lifts& lift) {
    if (HeroDir == kFacingRight)
        return platform::RectsOverlap(HeroX + 31, HeroY, 4, 64, lift.xpos, lift.ypos, kCageWidth, kCageHeight);
    if (HeroDir == kFacingLeft)
        return platform::RectsOverlap(HeroX + 26, HeroY, 8, 64, lift.xpos, lift.ypos, kCageWidth, kCageHeight);
    return false;
}

}  // namespace

bool HeroOverLift() {
    for (const world::lifts& lift : world::LiftList) {
        if (!WalkingProbeTouchesCage(lift)) continue;
        // The first cage touched decides, even when its floor is not at his feet.
        if (RidingLift == 0 && HeroY + 64 == lift.ypos + kCageFloorRow) {
            Falling = 0;
            OnLift = 1;
            return true;
        }
        break;
    }
    OnLift = 0;
    return false;
}

void CentreOnLadder() {
    for (const world::ladders& ladder : world::LadderList) {
        // A centred hero's foot column x + 31 is the ladder's x + 18.
        const int centre = ladder.x + 18;
        if (Falling != 0 || HeroX + 31 == centre ||
            !platform::RectsOverlap(HeroX + 31, HeroY + 63, 1, 1, ladder.x, ladder.y, ladder.w, ladder.h))
            continue;
        if (HeroX + 31 < centre) HeroX += 1;
        if (HeroX + 31 > centre) HeroX -= 1;
    }
}

}  // namespace actors
