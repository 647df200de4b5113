// The game screen under everything else of a frame: the level picture, the
// breakable wall and the display line.
#pragma once

#include <string>

namespace shell {

// Draws the level picture of the half shown, the wall while it stands and the
// display line (score, lives, bonus, level) in the current draw colour. Every
// loop that redraws the game screen starts with it.
void DrawLevelAndHud();

// The score as the display line shows it: six digits, padded with zeros on the
// left (250 gives "000250"); a longer score shows its last six.
std::string ScoreText(int score);

}  // namespace shell
