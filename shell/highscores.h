// The highscore screen with the personal best and the online table.
#pragma once

#include <string>

namespace shell {

// Shows the scores until a key leaves; the first frame is followed by an
// exchange with the score server at once, or only when asked: the fire key
// syncs (again). Holding up opens the name editor (and then leaves).
enum class Exchange { AtOnce, WhenAsked };
void ShowHighscores(Exchange exchange);

// The main menu picture, faint, under a dark checker over the whole screen:
// the backdrop of the highscore screen and the sync notice.
void DrawShadedBackdrop();

// A score as the screen shows it: eight digits with zeros in front, or more
// when it has more.
std::string EightDigits(int score);

}  // namespace shell
