// The lifts in motion: each climbs through its stops with a pause at every
// one, runs straight back down, and carries a hero standing on its floor.
#include "actors/lift_rides.h"

#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/view.h"

namespace actors {
namespace {

constexpr int kRopeX = 20, kRopeSegment = 32;

bool CanBoard(const world::lifts& lift) {
    return RidingLift == 0 && CageTakesHero(lift, lift.ypos, HeroX, HeroY, HeroDir);
}

// A stop lets go of this lift's own rider only: a hero riding the other lift,
// or falling down a shaft, is none of its business.
void LetGoAtStop(const world::lifts& lift) {
    if (RidingLift != lift.id) return;
    RidingLift = 0;
    Falling = 0;
}

// Before the cage moves a pixel: a hero it takes on boards (going down, he
// lets go of the wheelbarrow; boarding a rising lift leaves it in his
// hands), and its rider moves with it.
void CarryHero(const world::lifts& lift) {
    if (CanBoard(lift)) {
        RidingLift = lift.id;
        if (lift.dir == 0) PushingBarrow = 0;
        Falling = 0;
    }
    if (RidingLift != lift.id) return;
    HeroY += lift.dir == 0 ? 1 : -1;
    Falling = 0;
}

// The cage only on the right half, where both lifts are; the rope always, from
// the cage up past the top of the screen (off screen on the left half).
void DrawLift(const world::lifts& lift) {
    if (world::ScreenHalf == 1)
        platform::DrawFrame(assets::kElevatorPicture, world::ScreenX(lift.xpos), lift.ypos, 0);
    const int ropeX = world::ScreenX(lift.xpos + kRopeX);
    for (int y = lift.ypos - kRopeSegment; y >= -kRopeSegment; y -= kRopeSegment)
        platform::DrawFrame(assets::kElevatorRopePicture, ropeX, y, 0);
}

}  // namespace

bool BoardingProbeTouches(int heroX, int heroY, int heroDir, int cageX, int cageY) {
    if (heroDir == kFacingRight)
        return platform::RectsOverlap(heroX + 30, heroY, 4, 64, cageX, cageY, kCageWidth, kCageHeight);
    if (heroDir == kFacingLeft)
        return platform::RectsOverlap(heroX + 26, heroY, 8, 64, cageX, cageY, kCageWidth, kCageHeight);
    return false;
}

bool CageTakesHero(const world::lifts& lift, int cageY, int heroX, int heroY, int heroDir) {
    return heroY + 64 == cageY + kCageFloorRow &&
           BoardingProbeTouches(heroX, heroY, heroDir, lift.xpos, cageY);
}

bool StepLift(world::lifts& lift) {
    if (lift.pause > 0) {
        --lift.pause;
        return false;
    }
    if (lift.dir == 0) {
        // No stop on the way down but the bottom.
        if (++lift.ypos != lift.Ystops[lift.stops]) return false;
        lift.pause = kLiftStopPause;
        lift.StopPointer = lift.stops;
        lift.dir = 1;
        return true;
    }
    if (--lift.ypos != lift.Ystops[lift.StopPointer - 1]) return false;
    --lift.StopPointer;
    lift.pause = kLiftStopPause;
    if (lift.StopPointer == 1) {  // the top: go back down after the pause
        lift.StopPointer = lift.stops;
        lift.dir = 0;
    }
    return true;
}

void UpdateLifts() {
    for (world::lifts& lift : world::LiftList) {
        if (lift.pause == 0) CarryHero(lift);
        if (StepLift(lift)) LetGoAtStop(lift);
        DrawLift(lift);
    }
}

}  // namespace actors
