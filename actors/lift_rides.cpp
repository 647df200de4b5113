// The lifts in motion: each climbs through its stops with a pause at every
// one, runs straight back down, and carries a hero standing on its floor.
#include "actors/lift_rides.h"

#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/lifts.h"
#include "world/view.h"

namespace actors {
namespace {

constexpr int kStopPause = 240;  // four seconds at every stop
constexpr int kFloorRow = 62;    // the cage floor lies this far below ypos
constexpr int kCageWidth = 48, kCageHeight = 68;
constexpr int kRopeX = 20, kRopeSegment = 32;

// The hero's probe strip against the cage; touching edges count. A climbing
// hero (facing neither way) never boards.
bool BoardingTestPasses(const world::lifts& lift) {
    if (HeroDir == kFacingRight)
        return platform::RectsOverlap(HeroX + 30, HeroY, 4, 64, lift.xpos, lift.ypos, kCageWidth,
                                      kCageHeight);
    if (HeroDir == kFacingLeft)
        return platform::RectsOverlap(HeroX + 26, HeroY, 8, 64, lift.xpos, lift.ypos, kCageWidth,
                                      kCageHeight);
    return false;
}

bool FeetOnFloor(const world::lifts& lift) { return HeroY + 64 == lift.ypos + kFloorRow; }

bool CanBoard(const world::lifts& lift) {
    return RidingLift == 0 && FeetOnFloor(lift) && BoardingTestPasses(lift);
}

// A stop lets go of this lift's own rider only: a hero riding the other lift,
// or falling down a shaft, is none of its business.
void PauseAtStop(world::lifts& lift) {
    lift.pause = kStopPause;
    if (RidingLift != lift.id) return;
    RidingLift = 0;
    Falling = 0;
}

void MoveDown(world::lifts& lift) {
    if (CanBoard(lift)) {
        RidingLift = lift.id;
        PushingBarrow = 0;
        Falling = 0;
    }
    if (RidingLift == lift.id) {
        ++HeroY;
        Falling = 0;
    }
    ++lift.ypos;
    if (lift.ypos != lift.Ystops[lift.stops]) return;  // no stop on the way down but the bottom
    PauseAtStop(lift);
    lift.StopPointer = lift.stops;
    lift.dir = 1;
}

void MoveUp(world::lifts& lift) {
    // Boarding a rising lift leaves the wheelbarrow in his hands.
    if (CanBoard(lift)) {
        RidingLift = lift.id;
        Falling = 0;
    }
    if (RidingLift == lift.id) {
        --HeroY;
        Falling = 0;
    }
    --lift.ypos;
    if (lift.ypos != lift.Ystops[lift.StopPointer - 1]) return;
    --lift.StopPointer;
    PauseAtStop(lift);
    if (lift.StopPointer == 1) {  // the top: go back down after the pause
        lift.StopPointer = lift.stops;
        lift.dir = 0;
    }
}

// The cage only on the right half, where both lifts are; the rope always, from
// the cage up past the top of the screen (off screen on the left half).
void DrawLift(const world::lifts& lift) {
    if (world::ScreenHalf == 1) platform::DrawFrame(assets::kElevatorPicture, world::ScreenX(lift.xpos), lift.ypos, 0);
    const int ropeX = world::ScreenX(lift.xpos + kRopeX);
    for (int y = lift.ypos - kRopeSegment; y >= -kRopeSegment; y -= kRopeSegment)
        platform::DrawFrame(assets::kElevatorRopePicture, ropeX, y, 0);
}

}  // namespace

void UpdateLifts() {
    for (world::lifts& lift : world::LiftList) {
        if (lift.pause > 0)
            --lift.pause;
        else if (lift.dir == 0)
            MoveDown(lift);
        else
            MoveUp(lift);
        DrawLift(lift);
    }
}

}  // namespace actors
