// Building a level: a fresh one for a new game or the next level, or the
// moving parts again after a lost life.
#pragma once

namespace actors {

// NewLevel: a new game or the next level (items laid out anew, wall
// restored); NewLife: after a lost life (items, wheelbarrow and wall stay as
// they were).
enum class LevelStart { NewLevel, NewLife };
void SetupLevel(LevelStart start);

}  // namespace actors
