// The hero's real walking and climbing steps, taken one at a time from any
// place, for everything that explores where he can go (the bot's graphs, the
// maze and item tests). Each step puts the hero's state at the place and runs
// the step of his update on the loaded masks, ladders and lifts, so the
// explorers and the game cannot drift apart.
#pragma once

#include <optional>

#include "actors/hero_state.h"

namespace reach {

struct Spot {
    int x, y;  // HeroX, HeroY
    bool operator==(const Spot&) const = default;
};

// Where he stands as a level begins.
inline constexpr Spot kLevelStart{84, 656};

struct Limits {
    int right = 2000;        // the right limit of walking (2020 once the presents are in)
    bool wallStands = true;  // the breakable wall stops him on its floor
};

// How he stands where he is placed.
struct Stance {
    int speed = actors::kEmptyHandedSpeed;
    int dir = actors::kFacingRight;
};

// The hero at rest at s, facing and at the speed of the stance, with that
// speed's tuning: empty-handed, neither moving, falling, hanging, riding, in
// a cart, chopping nor pushing, his animation and footsteps from their start.
// Nothing but his own state changes. Every placing of him goes through here.
void PlaceHero(Spot s, Stance stance = {});

// Where one frame with the control held takes him, as a frame of play does
// it (the wall's step after the walking ones); nothing when he does not move
// or the step starts a fall.
std::optional<Spot> WalkRight(Spot s, int speed, Limits limits = {});
std::optional<Spot> WalkLeft(Spot s, int speed, Limits limits = {});
std::optional<Spot> ClimbUp(Spot s, int speed);
std::optional<Spot> ClimbDown(Spot s, int speed);

// Whether his next step down the ladder from here starts a fall (a drop-off).
bool FallsClimbingDown(Spot s, int speed);

// The lift (list index) whose shaft holds the column, or -1.
int LiftAt(int column);

// The lift (list index) and stop of a cage that, waiting at that stop, takes
// him on standing at s facing either way; nothing if none does.
struct LiftStop {
    int lift;
    int stop;  // 1 = top
};
std::optional<LiftStop> CageTaking(Spot s);

// Where a ride to the stop leaves him: centred in the cage, on its floor.
Spot RideEnd(int lift, int stop);

}  // namespace reach
