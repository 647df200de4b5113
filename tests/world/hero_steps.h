// The hero's real walking and climbing steps as the maze tests take them:
// the shared ones of tools/reach, lifts waiting at whichever of their stops
// he stands at.
#pragma once

#include <optional>

#include "tools/reach/hero_steps.h"

namespace mazetest {

using Hero = reach::Spot;
using reach::ClimbDown;
using reach::ClimbUp;
using reach::FallsClimbingDown;
using reach::Limits;
using reach::WalkLeft;
using reach::WalkRight;

// The lift whose cage, waiting at a stop, carries a hero standing here (index), if any.
inline std::optional<int> LiftUnder(Hero h) {
    if (auto stop = reach::CageTaking(h)) return stop->lift;
    return std::nullopt;
}

}  // namespace mazetest
