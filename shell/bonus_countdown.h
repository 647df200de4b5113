// The time allowance: Bonus falls by 100 every 181 frames and the hero dies
// when it runs out.
#pragma once

namespace shell {

// Once per play frame, after the level checks. The death it causes is run by
// the next frame's HandleLifeLost.
void CountDownBonus();

}  // namespace shell
