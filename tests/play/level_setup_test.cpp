// SetupLevel on the real tables: the layout and the elves by level, what a
// lost life rebuilds and what it keeps, and the per-life start values.
#include "actors/level_setup.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/random.h"
#include "tests/play/level_checks.h"
#include "tests/play/play_fixture.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/ladders.h"
#include "world/lamps.h"
#include "world/level_tables.h"
#include "world/lifts.h"

namespace {

using play_test::PlayFixture;
using LevelSetupTest = PlayFixture;

// Each case is traced through the table that follows: the layout cycles 1 to 4, and the elf count
// is 4 plus (level - 1) / 2.
TEST_F(LevelSetupTest, TheLevelChoosesTheLayoutAndOneMoreElfEveryTwoLevels) {
    struct Case {
        int level, layout, elves;
    };
    // For example, level 8 gives layout (8 - 1) % 4 + 1 = 4 and 4 + 7 / 2 = 7 elves; level 41
    // gives layout 1 and 4 + 20 = 24 elves.
    const Case cases[] = {{1, 1, 4}, {2, 2, 4}, {3, 3, 5}, {4, 4, 5},  {5, 1, 6},
                          {6, 2, 6}, {8, 4, 7}, {9, 1, 8}, {41, 1, 24}};
    for (const Case& c : cases) {
        world::Level = c.level;
        actors::SetupLevel(actors::LevelStart::NewLevel);
        // An empty string from LayoutMismatch means the items match that layout; anything else
        // names the difference, labelled here with the level.
        EXPECT_EQ(play_test::LayoutMismatch(actors::ItemList, c.layout), "") << "level " << c.level;
        // Layouts are numbered from 1, so the start table is indexed with layout - 1.
        EXPECT_EQ(actors::BarrowX, world::BarrowStartX[c.layout - 1]) << "level " << c.level;
        EXPECT_EQ(actors::ElfList.size(), static_cast<std::size_t>(c.elves)) << "level " << c.level;
    }
}

// Every value below is set to something a fresh level never has, so each check proves that
// NewLevel resets it rather than leaving it alone.
TEST_F(LevelSetupTest, AFullSetUpRestoresTheWallAndTheWheelbarrow) {
    world::Level = 3;
    actors::WallStrength = 0;
    actors::BarrowX = 999;
    actors::BarrowY = 400;
    actors::PushingBarrow = 1;
    // Two default items stand in the way; a full set-up must replace them with the layout's own
    // list.
    actors::ItemList.assign(2, actors::items{});
    actors::SetupLevel(actors::LevelStart::NewLevel);
    EXPECT_EQ(actors::WallStrength, 5);
    EXPECT_EQ(actors::BarrowX, 1240);
    EXPECT_EQ(actors::BarrowY, 32);
    EXPECT_EQ(actors::PushingBarrow, 0);
    // Level 3 uses layout 3, whose list holds 23 items.
    ASSERT_EQ(actors::ItemList.size(), 23u);
    for (const actors::items& item : actors::ItemList) {
        EXPECT_EQ(item.falling, 0);
        // Only items of whichtype 3 start with an AxeLife of 400; all others get 0.
        EXPECT_EQ(item.AxeLife, item.whichtype == 3 ? 400 : 0);
        // The bobbing phase is drawn in the range 1 to 180, the same draw that is replayed further
        // down.
        EXPECT_GE(item.bounce, 1);
        EXPECT_LE(item.bounce, 180);
    }
}

TEST_F(LevelSetupTest, ALostLifeKeepsItemsWheelbarrowAndWallAndRebuildsTheRest) {
    world::Level = 2;
    actors::SetupLevel(actors::LevelStart::NewLevel);
    // Play has moved things: presents delivered, one dropped, the wall chopped.
    actors::ItemList.erase(actors::ItemList.begin(), actors::ItemList.begin() + 3);
    actors::ItemList[4].y += 40;
    actors::ItemList[4].falling = 1;
    // The snapshot is taken after the changes, so it is what NewLife must leave in place.
    const std::vector<actors::items> itemsBefore = actors::ItemList;
    actors::BarrowX = 321;
    actors::WallStrength = 2;
    // Carts, lamps, ladders and lifts are all disturbed, so FurnitureMismatch passes only if
    // NewLife rebuilds each of them.
    world::CartList[0].xpos = 500;
    world::CartList.pop_back();
    world::LampList.clear();
    world::LadderList.resize(3);
    world::LiftList[1].ypos = 100;
    actors::ElfList.resize(1);
    actors::ElfList[0].Xpos = 7;
    actors::ParticleList.resize(5);
    actors::PoofList.resize(2);

    actors::SetupLevel(actors::LevelStart::NewLife);

    EXPECT_EQ(play_test::ItemsMismatch(actors::ItemList, itemsBefore), "");
    EXPECT_EQ(actors::BarrowX, 321);
    EXPECT_EQ(actors::WallStrength, 2);
    EXPECT_EQ(play_test::FurnitureMismatch(), "");
    // Level 2 has 4 elves, so a full new set replaces the single moved one.
    EXPECT_EQ(play_test::ElvesMismatch(actors::ElfList, 4), "");
    // The old effects are gone; the new elves' arrival poofs are all that is left.
    EXPECT_EQ(actors::PoofList.size(), actors::ElfList.size());
}

TEST_F(LevelSetupTest, RandomDrawsComeInTheOrderItemsCartsLampsThenElves) {
    // Every later random number depends on this order: each item's bobbing
    // phase, then each cart's frame and frame delay, then each lamp's.
    world::Level = 1;
    // Seeding again with the same value makes the test's own RandomInt calls return exactly the
    // draws that SetupLevel made, in the same order.
    platform::SeedRandom(4242);
    actors::SetupLevel(actors::LevelStart::NewLevel);
    platform::SeedRandom(4242);
    for (const actors::items& item : actors::ItemList)
        ASSERT_EQ(item.bounce, platform::RandomInt(180, 1)) << "item bobbing";
    for (const world::carts& cart : world::CartList) {
        ASSERT_EQ(cart.frame, platform::RandomInt(0, 4)) << "cart frame";
        ASSERT_EQ(cart.framedelay, platform::RandomInt(0, 4)) << "cart frame delay";
    }
    for (const world::lamps& lamp : world::LampList) {
        ASSERT_EQ(lamp.frame, platform::RandomInt(0, 3)) << "lamp frame";
        ASSERT_EQ(lamp.framedelay, platform::RandomInt(0, 10)) << "lamp frame delay";
    }
    // The first elf's spawn point is the next draw.
    const int spawn = platform::RandomInt(1, world::ElfSpawnCount) - 1;
    EXPECT_EQ(actors::ElfList.front().Xpos, world::ElfSpawnTable[2 * spawn]);
    EXPECT_EQ(actors::ElfList.front().Ypos, world::ElfSpawnTable[2 * spawn + 1]);
}

TEST_F(LevelSetupTest, EveryPerLifeValueStartsAgain) {
    using namespace actors;
    struct Value {
        const char* name;
        // A reference to each global lets one loop both spoil the value and check it after the
        // set-up.
        int& variable;
        int start;
    };
    const Value values[] = {
        {"HeroX", HeroX, 84},
        {"HeroY", HeroY, 656},
        {"HeroDir", HeroDir, 0},
        {"HeroFrame", HeroFrame, 0},
        {"HeroAnimTimer", HeroAnimTimer, 0},
        {"HeroSpeed", HeroSpeed, 3},
        {"Falling", Falling, 0},
        {"Hanging", Hanging, 0},
        {"HangPhase", HangPhase, 0},
        {"InCart", InCart, 0},
        {"CartLock", CartLock, 0},
        {"CartExitGrace", CartExitGrace, 0},
        {"RidingLift", RidingLift, 0},
        {"Carried", Carried, 0},
        {"CarriedAxeLife", CarriedAxeLife, 0},
        {"Chopping", Chopping, 0},
        {"PushingBarrow", PushingBarrow, 0},
        {"PushFrame", PushFrame, 0},
        {"PushTimer", PushTimer, 0},
        {"LevelDone", LevelDone, 0},
        {"Dying", world::Dying, 0},
        {"Bonus", world::Bonus, 4000},
        {"BonusTick", world::BonusTick, 0},
        {"AllCollectedTick", world::AllCollectedTick, 0},
        {"LevelJinglePlayed", world::LevelJinglePlayed, 0},
    };
    world::Level = 1;
    // 77 differs from every start value in the table, so any value the set-up skips fails its
    // check.
    for (const Value& v : values) v.variable = 77;
    // LiftTurn is a double, so it is set and checked outside the int table.
    LiftTurn = 2.5;
    // Score, lives and the cart info are values of the whole game; NewLife must leave each of them
    // as it was.
    world::Score = 1234;
    world::Lives = 2;
    world::FirstCartInfo = 0;

    SetupLevel(actors::LevelStart::NewLife);

    for (const Value& v : values) EXPECT_EQ(v.variable, v.start) << v.name;
    EXPECT_EQ(LiftTurn, 0.0);
    // The game's own values are not the set-up's.
    EXPECT_EQ(world::Score, 1234);
    EXPECT_EQ(world::Lives, 2);
    EXPECT_EQ(world::FirstCartInfo, 0);
}

}  // namespace
