// SetupLevel: the level's objects rebuilt from the tables, in an order that
// fixes the random draws (item bobbing, carts, lamps, elves), and the per-life
// state back at its start values.
#include "actors/level_setup.h"

#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/ladders.h"
#include "world/lamps.h"
#include "world/level_tables.h"
#include "world/lifts.h"

namespace actors {
namespace {

constexpr int kFullWallStrength = 5;

struct StartValue {
    int* variable;
    int value;
};

// What a new life starts with; everything else of the level carries over.
constexpr StartValue kPerLifeStart[] = {
    {&HeroX, 84},
    {&HeroY, 656},
    {&HeroDir, 0},
    {&HeroFrame, 0},
    {&HeroAnimTimer, 0},
    {&HeroSpeed, 3},
    {&Falling, 0},
    {&Hanging, 0},
    {&HangPhase, 0},
    {&InCart, 0},
    {&CartLock, 0},
    {&CartExitGrace, 0},
    {&RidingLift, 0},
    {&Carried, 0},
    {&CarriedAxeLife, 0},
    {&Chopping, 0},
    {&PushingBarrow, 0},
    {&PushFrame, 0},
    {&PushTimer, 0},
    {&LevelDone, 0},
    {&world::Dying, 0},
    {&world::Bonus, world::kFullBonus},
    {&world::BonusTick, 0},
    {&world::AllCollectedTick, 0},
    {&world::LevelJinglePlayed, 0},
};

// Layouts 1 to 4 take turns: level 1 has layout 1, level 4 layout 4, level 5
// layout 1 again.
int LayoutOfLevel(int level) { return (level - 1) % 4 + 1; }

void LayOutItems(int level) {
    ItemList.clear();
    const int layout = LayoutOfLevel(level);
    BarrowX = world::BarrowStartX[layout - 1];
    BarrowY = world::BarrowStartY;
    PushingBarrow = 0;
    const auto table = world::ItemLayoutTable(layout);
    const int count = table[0];
    for (int i = 0; i < count; ++i) {
        const int* record = &table[1 + 3 * i];
        CreateItem(record[0], record[1], record[2], ItemMotion::Lying);
    }
    WallStrength = kFullWallStrength;
}

void ResetPerLifeState() {
    for (const StartValue& start : kPerLifeStart) *start.variable = start.value;
    LiftTurn = 0.0;
}

}  // namespace

void SetupLevel(LevelStart start) {
    ParticleList.clear();
    ElfList.clear();
    world::LiftList.clear();
    PoofList.clear();
    if (start == LevelStart::NewLevel) LayOutItems(world::Level);
    world::LoadCarts();
    world::LoadLadders();
    world::LoadLamps();
    // One more elf every two levels, without end.
    SpawnElves((world::Level - 1) / 2 + 4, ElfArrival::Anywhere);
    world::LoadLifts();
    ResetPerLifeState();
}

}  // namespace actors
