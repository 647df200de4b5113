// Dropped presents fall to the floor below, land on solid ground only, and
// knock out the elves they fall on.
#include <gtest/gtest.h>

#include <string>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "tests/items/items_fixture.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace {

using actors::ItemList;
using items_test::ItemsTest;

// A present dropped from the hero's hands at (heroX, heroY).
void DropFrom(int heroX, int heroY) {
    actors::HeroX = heroX;
    actors::HeroY = heroY;
    actors::Carried = 1;
    actors::UseCarried();
}

// Runs item frames until the first item stops falling; the y after each one.
std::vector<int> FallPath() {
    std::vector<int> path;
    while (ItemList.front().falling == 1 && path.size() < 1000) {
        actors::UpdateItems();
        path.push_back(ItemList.front().y);
    }
    return path;
}

struct Drop {
    const char* where;
    int heroX, heroY;
    int floorRow;                   // the first solid row under the probe column
    std::vector<int> crossingRows;  // ladder-crossing lines it must pass through
};

class FallTest : public ItemsTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(FallTest, FallsFourAFrameAndLandsOnTheFirstSolidRow) {
    const Drop& drop = GetParam();
    DropFrom(drop.heroX, drop.heroY);
    ASSERT_EQ(ItemList.size(), 1u);
    int column = ItemList[0].x + 16;
    for (int row : drop.crossingRows) {
        std::uint32_t pixel = world::GroundPixel(column, row);
        ASSERT_TRUE(pixel != world::groundKey0 && pixel != world::groundKey3)
            << "row " << row << " of column " << column << " is meant to be a ladder-crossing line";
    }
    ASSERT_TRUE(world::GroundSolid(column, drop.floorRow));

    int start = ItemList[0].y;
    std::vector<int> path = FallPath();
    ASSERT_FALSE(path.empty());
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        ASSERT_EQ(path[i], start + 4 * static_cast<int>(i + 1)) << "frame " << i + 1 << " of the fall";
    int before = path.size() >= 2 ? path[path.size() - 2] : start;
    EXPECT_LT(before + 31 + 4, drop.floorRow) << "the floor was within reach a frame early";
    EXPECT_EQ(path.back(), drop.floorRow - 31) << "its bottom row lies on the floor's first solid row";
    EXPECT_EQ(ItemList[0].bounce, 270);
    EXPECT_TRUE(items_test::Sounding(assets::kFallingItemLandsSound));
}

INSTANTIATE_TEST_SUITE_P(Drops, FallTest,
                         ::testing::Values(
                             // From the top floor down lift 1's empty shaft, to its lowest landing.
                             Drop{"shaft", 1088, 32, 459, {}},
                             // Down ladder 10, through two floors it passes, onto the one it stands on.
                             Drop{"ladder", 1268, 110, 360, {174, 288}}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(ItemsTest, AnItemSunkIntoTheFloorSettlesOntoItsSurface) {
    // The probe below the item is solid: it sinks 1 pixel, then the landing
    // test, trying the highest row first, lifts it onto the surface.
    actors::CreateItem(300, 624 - 28, actors::kPresent, actors::ItemMotion::Falling);
    actors::UpdateItems();
    EXPECT_EQ(ItemList[0].falling, 0);
    EXPECT_EQ(ItemList[0].y, 624 - 31);
}

// Whatever the stop he drops it at, a present dropped in a lift falls down the
// shaft to the lift's lowest landing, and the hero standing in the cage at
// the bottom stop, facing either way, picks it up again: a present that fell
// out of every reach would leave the level unwinnable.
TEST_F(ItemsTest, APresentDroppedInALiftLandsWhereTheHeroInTheCageAtItsBottomStopTakesItAgain) {
    world::LoadLifts();
    for (const world::lifts& lift : world::LiftList) {
        const int centred = lift.center - 32;
        for (int stop = 1; stop <= lift.stops; ++stop) {
            for (int dir : {0, 1}) {
                const std::string what = "lift " + std::to_string(lift.id) + " stop " + std::to_string(stop) +
                                         " facing " + std::to_string(dir);
                ItemList.clear();
                DropFrom(centred, lift.Ystops[static_cast<std::size_t>(stop)] - 2);
                FallPath();
                ASSERT_EQ(ItemList.size(), 1u) << what;
                ASSERT_EQ(ItemList[0].falling, 0) << what;
                actors::HeroX = centred;
                actors::HeroY = lift.Ystops[static_cast<std::size_t>(lift.stops)] - 2;
                actors::HeroDir = dir;
                actors::PickUp();
                EXPECT_EQ(actors::Carried, 1) << what << ": the present lies at y " << ItemList.front().y;
            }
        }
    }
}

// An active elf standing with its sprite's corner at (x, y).
actors::elfs ElfAt(int x, int y, int stunned = 0) {
    actors::elfs elf;
    elf.Xpos = x;
    elf.Ypos = y;
    elf.Stunned = stunned;
    return elf;
}

TEST_F(ItemsTest, OnePresentLandingOnTwoElvesScores600) {
    // Two elves side by side on the top floor, a present falling onto both.
    actors::ElfList = {ElfAt(290, 32), ElfAt(310, 32), ElfAt(300, 32, 100), ElfAt(400, 32)};
    actors::CreateItem(320, 20, actors::kPresent, actors::ItemMotion::Falling);
    FallPath();
    EXPECT_EQ(world::Score, 600);
    EXPECT_EQ(actors::ElfList[0].Stunned, 240);
    EXPECT_EQ(actors::ElfList[1].Stunned, 240);
    EXPECT_EQ(actors::ElfList[2].Stunned, 100) << "a stunned elf is not hit again";
    EXPECT_EQ(actors::ElfList[3].Stunned, 0) << "an elf beside the present is not hit";
    EXPECT_TRUE(items_test::Sounding(assets::kCrunchSound));
}

TEST_F(ItemsTest, AnElfReachedOnlyInTheLandingFrameIsCrushed) {
    // The present comes down lift 1's shaft and lands with its box on rows
    // 428-459; an elf whose box starts at row 457 is touched only then.
    DropFrom(1088, 32);
    actors::ElfList = {ElfAt(1104 - 14, 457 - 14)};
    std::vector<int> path = FallPath();
    ASSERT_EQ(path.back(), 428);
    ASSERT_LT(path[path.size() - 2] + 31, 457 - 1);
    EXPECT_EQ(actors::ElfList[0].Stunned, 240);
    EXPECT_EQ(world::Score, 300);
}

TEST_F(ItemsTest, ElvesWalkingIntoAPresentMidFallAreCrushedButRestingItemsHarmNobody) {
    DropFrom(1088, 32);
    for (int frame = 0; frame < 20; ++frame) actors::UpdateItems();
    const actors::items falling = ItemList[0];
    actors::CreateItem(600, 400, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateAxe(700, 400, 400);
    actors::ElfList = {ElfAt(falling.x - 14, falling.y - 14), ElfAt(600 - 14, 400 - 14),
                       ElfAt(700 - 14, 400 - 14)};
    actors::UpdateItems();
    EXPECT_EQ(actors::ElfList[0].Stunned, 240);
    EXPECT_EQ(actors::ElfList[1].Stunned, 0);
    EXPECT_EQ(actors::ElfList[2].Stunned, 0);
    EXPECT_EQ(world::Score, 300);
}

}  // namespace
