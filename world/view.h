// The view: which half of the 2048-pixel world is on screen. The hero moves
// it, everything in the world is drawn through it.
#pragma once

namespace world {

// 0 left half, 1 right half.
extern int ScreenHalf;

inline constexpr int kHalfWidth = 1024;  // world pixels per half, the screen's width
inline constexpr int kRightHalfFrom = 996;  // HeroX from which the right half is shown

// The half shown while the hero stands at heroX.
inline int HalfShowing(int heroX) { return heroX >= kRightHalfFrom ? 1 : 0; }

// Where a world x lies on the screen, on the half shown.
inline int ScreenX(int worldX) { return worldX - kHalfWidth * ScreenHalf; }

// Back to the left half.
void ResetView();

}  // namespace world
