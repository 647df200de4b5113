// The game in progress and its start values.
#include "world/game_progress.h"

#include "platform/state_registry.h"

namespace world {

// These are globals with static storage, so they already read 0 before ResetGameProgress ever
// runs.
int Score, Lives, Level, Bonus, BonusTick, Dying, GameState;
int AllCollectedTick, LevelJinglePlayed, FirstCartInfo;

void ResetGameProgress() {
    Score = Lives = Level = Bonus = BonusTick = Dying = GameState = 0;
    AllCollectedTick = LevelJinglePlayed = FirstCartInfo = 0;
}

namespace {

const platform::StateRegistration kRegistration("world/game_progress", [] {
    // Int binds each variable by reference, so the loop hands RegisterDumpInt the global itself
    // rather than a temporary copy.
    struct Int {
        const char* name;
        const int& variable;
    };
    for (const Int& v : {Int{"Score", Score}, Int{"Lives", Lives}, Int{"Level", Level}, Int{"Bonus", Bonus},
                         Int{"BonusTick", BonusTick}, Int{"Dying", Dying}, Int{"GameState", GameState},
                         Int{"AllCollectedTick", AllCollectedTick}, Int{"LevelJinglePlayed", LevelJinglePlayed},
                         Int{"FirstCartInfo", FirstCartInfo}})
        platform::RegisterDumpInt(v.name, v.variable);
    // The reset is ResetGameProgress itself, so the dump and the reset cover the same ten values.
    platform::RegisterReset(ResetGameProgress);
});

}  // namespace
}  // namespace world
