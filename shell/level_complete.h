// The end of a level: the blinking message once every present is in the
// wheelbarrow, and the next level once he has pushed it out.
#pragma once

namespace shell {

// Once per play frame, after the minecarts: draws the all-packages message
// while it is due and, when the level is done, shows the level-complete
// dialog and sets up the next level.
void CheckLevelComplete();

}  // namespace shell
