// The bot's errands: one row each.
#include "tools/bot/errands.h"

#include <cstddef>

#include "actors/hero_state.h"

namespace bot {
namespace {

// An axe brought to the wall must last five blows: about 40 of its life each.
constexpr int kAxeLifeForWall = 215;

bool LyingPresent(const actors::items& it) { return it.falling == 0 && it.whichtype == actors::kPresent; }

bool AxeForWall(const actors::items& it) {
    return it.falling == 0 && it.whichtype == actors::kAxe && it.AxeLife >= kAxeLifeForWall;
}

// Fire at a handle grabs it and hangs him there, so no errand ends there.
bool AtDelivery(Spot s) {
    return !AtHandle(s) && actors::AtBarrowMouth(s.x, s.y, actors::BarrowX, actors::BarrowY);
}

// Facing left there he turns with a step right: it must keep him at them.
bool AtHandlesTurning(Spot s) { return AtBarrowHandles(s) && AtBarrowHandles({s.x + 3, s.y}); }

bool AtWall(Spot s) { return s.x == actors::kWallX && s.y == actors::kWallFloorY; }

// Where an axe can be put down (facing a side, as he stands after a step
// along the floor), away from anything lying about.
bool AxeCanRest(Spot s) {
    return !AtHandle(s) && actors::AxeCanRest(s.x, s.y, actors::kFacingRight) && PickedUp(s, 0) < 0 &&
           PickedUp(s, 1) < 0;
}

Controls Fire(Spot, int) { return {0, true}; }

Controls Chop(Spot, int) { return {static_cast<std::uint8_t>(kLeft | kFire), false}; }

// His handle box counts only facing right.
Controls TakeHandles(Spot, int) {
    if (actors::HeroDir != actors::kFacingRight) return {kRight, false};
    return {0, true};
}

// Fire takes what his present picture touches: climbing, he first steps off.
Controls PickUp(Spot here, int item) {
    if (PickedUp(here, actors::HeroDir) != item) return {kRight, false};
    return {0, true};
}

// Climbing, the axe cannot be put down: he first steps off.
Controls PutAxeDown(Spot, int) {
    if (!actors::FacingASide(actors::HeroDir)) return {kRight, false};
    return {0, true};
}

// By Errand, in its order.
constexpr ErrandWay kErrands[] = {
    {"none", nullptr, nullptr, false, false, Fire},
    {"fetch a present", LyingPresent, nullptr, false, false, PickUp},
    {"deliver", nullptr, AtDelivery, false, false, Fire},
    {"fetch an axe", AxeForWall, nullptr, false, false, PickUp},
    {"chop the wall", nullptr, AtWall, false, false, Chop},
    {"put the axe down", nullptr, AxeCanRest, true, false, PutAxeDown},
    {"take the wheelbarrow", nullptr, AtHandlesTurning, false, true, TakeHandles},
    {"push it out", nullptr, nullptr, false, false, Fire},
    {"haul it west", nullptr, AtHandlesTurning, false, true, TakeHandles},
};

}  // namespace

const ErrandWay& WayOf(Errand errand) { return kErrands[static_cast<std::size_t>(errand)]; }

int ErrandsLeft(Errand current, bool wallNeeded) {
    const bool present = actors::Carried == actors::kPresent || actors::Carried == actors::kBigPresent;
    const int wall = wallNeeded ? actors::WallStrength + (actors::Carried == actors::kAxe ? 0 : 1) : 0;
    return 2 * Count(actors::kPresent) + (present ? 1 : 0) + wall + (current == Errand::Push ? 0 : 1);
}

bool AtBarrowHandles(Spot s) {
    return !AtHandle(s) && actors::AtBarrowHandles(s.x, s.y, actors::BarrowX, actors::BarrowY);
}

int PickedUp(Spot s, int dir) {
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i)
        if (actors::TouchesItem(s.x, s.y, dir, actors::ItemList[i])) return static_cast<int>(i);
    return -1;
}

int Count(int kind) {
    int n = 0;
    for (const actors::items& it : actors::ItemList) n += it.whichtype == kind;
    return n;
}

}  // namespace bot
