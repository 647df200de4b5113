// The lifts in motion: climbing through their stops, running back down, and
// carrying the hero who stands on a cage's floor. The rules of the round and
// of boarding are named here for everything that foresees them.
#pragma once

#include "world/lifts.h"

namespace actors {

inline constexpr int kLiftStopPause = 240;  // frames a lift waits at every stop
inline constexpr int kCageFloorRow = 62;    // the cage floor lies this far below a lift's ypos
inline constexpr int kCageWidth = 48, kCageHeight = 68;

// Whether his probe strip, standing at (heroX, heroY) facing heroDir, touches a
// cage at (cageX, cageY); touching edges count. A climbing hero's touches none.
bool BoardingProbeTouches(int heroX, int heroY, int heroDir, int cageX, int cageY);

// Whether a cage at cageY takes on a hero standing there facing heroDir: his
// feet on its floor and his probe strip touching it. (The lift also needs him
// riding no lift.)
bool CageTakesHero(const world::lifts& lift, int cageY, int heroX, int heroY, int heroDir);

// One frame of a lift's own round, with no hero: a frame of its pause, or a
// pixel on its way down to the bottom or up to the next stop. True when it
// arrives at a stop, where its pause begins.
bool StepLift(world::lifts& lift);

// Once per frame: moves, pauses and draws every lift and carries the hero.
void UpdateLifts();

}  // namespace actors
