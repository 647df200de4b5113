// The hero's steps from any place, run by the game's own step functions.
#include "tools/reach/hero_steps.h"

#include "actors/hero.h"
#include "actors/hero_moves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "actors/lift_rides.h"
#include "services/settings_values.h"
#include "world/ladders.h"
#include "world/lifts.h"

namespace reach {
namespace {

// The level's ladders and lifts, built once.
void LoadFurniture() {
    if (!world::LadderList.empty()) return;
    world::LoadLadders();
    world::LoadLifts();
}

std::optional<Spot> Moved() {
    if (actors::HeroMoving == 0 || actors::Falling != 0) return std::nullopt;
    return Spot{actors::HeroX, actors::HeroY};
}

// Standing at s at the speed, each lift waiting at the stop of his floor
// where it has one, the wall as asked; the level's ladders and lifts are
// loaded first if there are none, and footsteps are silenced.
void ReadyToStep(Spot s, int speed, bool wallStands = true) {
    LoadFurniture();
    PlaceHero(s, {.speed = speed});
    actors::WallStrength = wallStands ? 5 : 0;
    services::SoundOn = 0;  // footsteps need no sound system
    for (world::lifts& lift : world::LiftList)
        for (int k = 1; k <= lift.stops; ++k)
            if (lift.Ystops[k] + actors::kCageFloorRow == s.y + 64) lift.ypos = lift.Ystops[k];
}

}  // namespace

void PlaceHero(Spot s, Stance stance) {
    using namespace actors;
    HeroX = s.x;
    HeroY = s.y;
    HeroDir = stance.dir;
    HeroSpeed = stance.speed;
    SetSpeedTuning();
    HeroMoving = HeroFrame = HeroAnimTimer = 0;
    Falling = Hanging = HangPhase = HangCount = HangIdle = 0;
    InCart = CartLock = CartExitGrace = RidingLift = OnLift = 0;
    LiftTurn = 0.0;
    StepTimer = StepToggle = 0;
    Carried = kNoLoad;
    CarriedAxeLife = Chopping = PushingBarrow = PushFrame = PushTimer = 0;
}

std::optional<Spot> WalkRight(Spot s, int speed, Limits limits) {
    ReadyToStep(s, speed, limits.wallStands);
    actors::WalkRight(true, limits.right);
    actors::StopAtWall(false);
    return Moved();
}

std::optional<Spot> WalkLeft(Spot s, int speed, Limits limits) {
    ReadyToStep(s, speed, limits.wallStands);
    actors::WalkLeft(true);
    actors::StopAtWall(false);
    return Moved();
}

std::optional<Spot> ClimbUp(Spot s, int speed) {
    ReadyToStep(s, speed);
    actors::ClimbUp(true);
    return Moved();
}

std::optional<Spot> ClimbDown(Spot s, int speed) {
    ReadyToStep(s, speed);
    actors::ClimbDown(true);
    return Moved();
}

bool FallsClimbingDown(Spot s, int speed) {
    ReadyToStep(s, speed);
    actors::ClimbDown(true);
    return actors::Falling == 1;
}

int LiftAt(int column) {
    for (std::size_t l = 0; l < world::LiftList.size(); ++l) {
        const world::lifts& lift = world::LiftList[l];
        if (column >= lift.xpos && column < lift.xpos + actors::kCageWidth) return static_cast<int>(l);
    }
    return -1;
}

std::optional<LiftStop> CageTaking(Spot s) {
    LoadFurniture();
    for (std::size_t l = 0; l < world::LiftList.size(); ++l) {
        const world::lifts& lift = world::LiftList[l];
        for (int k = 1; k <= lift.stops; ++k) {
            const int cageY = lift.Ystops[static_cast<std::size_t>(k)];
            if (actors::CageTakesHero(lift, cageY, s.x, s.y, actors::kFacingRight) ||
                actors::CageTakesHero(lift, cageY, s.x, s.y, actors::kFacingLeft))
                return LiftStop{static_cast<int>(l), k};
        }
    }
    return std::nullopt;
}

Spot RideEnd(int lift, int stop) {
    const world::lifts& l = world::LiftList[static_cast<std::size_t>(lift)];
    return {l.center - 32, l.Ystops[static_cast<std::size_t>(stop)] + actors::kCageFloorRow - 64};
}

}  // namespace reach
