// Blows of the axe on the wall: five bring it down, the sixth leaves the axe.
#include <gtest/gtest.h>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "tests/items/items_fixture.h"

namespace {

using actors::ItemList;
using items_test::ItemsTest;

// The hero chopping at the wall with an axe of the given life.
void ChopAtTheWall(int strength, int axeLife) {
    actors::HeroX = 823;
    actors::HeroY = 560;
    actors::HeroDir = 1;
    actors::HeroSpeed = 2;
    actors::Carried = 3;
    actors::CarriedAxeLife = axeLife;
    actors::Chopping = 1;
    actors::WallStrength = strength;
}

TEST_F(ItemsTest, TheWallWithStrengthOneFallsToOneBlowAndTheNextDropsTheAxe) {
    ChopAtTheWall(1, 180);
    actors::LandWallBlow();
    EXPECT_EQ(actors::WallStrength, 0) << "the wall is gone";
    EXPECT_EQ(actors::Carried, 3);
    EXPECT_EQ(actors::Chopping, 1) << "he chops on";
    EXPECT_TRUE(ItemList.empty());
    EXPECT_TRUE(items_test::Sounding(assets::kWallHitSound));
    EXPECT_TRUE(items_test::HasBurstAt(823, 580, 1));

    actors::ParticleList.clear();
    actors::LandWallBlow();  // the next frame's blow
    EXPECT_EQ(actors::WallStrength, 0);
    EXPECT_EQ(actors::Carried, 0);
    EXPECT_EQ(actors::Chopping, 0);
    EXPECT_EQ(actors::HeroSpeed, 3);
    ASSERT_EQ(ItemList.size(), 1u) << "the axe is left at his feet";
    EXPECT_EQ(ItemList[0].x, 823 + 32);
    EXPECT_EQ(ItemList[0].y, 560 + 32);
    EXPECT_EQ(ItemList[0].whichtype, 3);
    EXPECT_EQ(ItemList[0].AxeLife, 180);
    EXPECT_TRUE(items_test::Sounding(assets::kDropAxeSound));
    // The three bursts' grids do not share a row, so each is told apart.
    for (int y : {580, 560, 600}) EXPECT_TRUE(items_test::HasBurstAt(823, y, 1)) << "chips from y " << y;
}

TEST_F(ItemsTest, AWholeWallTakesFiveBlows) {
    ChopAtTheWall(5, 300);
    for (int blow = 1; blow <= 4; ++blow) {
        actors::LandWallBlow();
        EXPECT_EQ(actors::WallStrength, 5 - blow);
    }
    EXPECT_EQ(actors::Carried, 3);
    actors::LandWallBlow();
    EXPECT_EQ(actors::WallStrength, 0);
    EXPECT_EQ(actors::Carried, 3);
    EXPECT_TRUE(ItemList.empty());
}

}  // namespace
