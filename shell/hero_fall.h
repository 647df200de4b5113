// The fall through a shaft or off a ladder: it takes over the screen until the
// hero lands, dead.
#pragma once

#include "actors/hero_drawing.h"

namespace shell {

// One frame of the world going on around a hero held by his fall or his death
// (the mode he is drawn in): no input read, the elves standing still, though
// one may still catch a falling hero. Leaves the frame to be shown.
void DrawHeldWorld(actors::HeroMode mode);

// Once per play frame, after the hero is drawn; does nothing unless Falling is 1.
void RunHeroFall();

}  // namespace shell
