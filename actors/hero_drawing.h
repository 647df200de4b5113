// The hero's pictures and the state changes tied to drawing them: the turn on
// a lift, the handle phases, dropping into a minecart, the dying pose, falling.
#pragma once

namespace actors {

// What the drawing of the hero does besides drawing: play moves his pictures
// on and ties the wheelbarrow, chops and lifts to them; the dying pose lies
// still; a fall moves him down and ends in his death on landing.
enum class HeroMode { Playing, Dying, Falling };
void DrawHero(HeroMode mode);

}  // namespace actors
