// Items come into the world through CreateItem and CreateAxe.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/items.h"
#include "platform/random.h"
#include "tests/items/items_fixture.h"

namespace {

using actors::ItemList;
using items_test::ItemsTest;

// Seeding 99 twice lets the test replay the draws by hand. Equal random states show that each
// CreateItem takes exactly one draw from 1 to 180, and that the draws become the items' bounce
// phases in the order they were created.
TEST_F(ItemsTest, CreateItemAppendsWithOneDrawForItsBobbingPhase) {
    platform::SeedRandom(99);
    actors::CreateItem(106, 352, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateItem(477, 208, actors::kAxe, actors::ItemMotion::Falling);
    std::uint32_t after = platform::RandomState();

    platform::SeedRandom(99);
    int firstPhase = platform::RandomInt(1, 180);
    int secondPhase = platform::RandomInt(1, 180);
    EXPECT_EQ(platform::RandomState(), after) << "one draw per item";

    ASSERT_EQ(ItemList.size(), 2u);
    const actors::items& present = ItemList[0];
    EXPECT_EQ(present.x, 106);
    EXPECT_EQ(present.y, 352);
    EXPECT_EQ(present.whichtype, 1);
    EXPECT_EQ(present.bounce, firstPhase);
    // Only an axe gets a life: a present's stays 0, while an axe made through CreateItem starts at
    // 400.
    EXPECT_EQ(present.AxeLife, 0);
    EXPECT_EQ(present.falling, 0);
    EXPECT_EQ(present.timerdelay, 0);
    const actors::items& axe = ItemList[1];
    EXPECT_EQ(axe.whichtype, 3);
    EXPECT_EQ(axe.bounce, secondPhase);
    EXPECT_EQ(axe.AxeLife, 400) << "a created axe has its full life";
    EXPECT_EQ(axe.falling, 1);
}

// With 5000 draws over 180 phases, both ends are all but sure to turn up, so the extremes show the
// range is 1 to 180 inclusive.
TEST_F(ItemsTest, BobbingPhasesCoverOneToOneHundredAndEighty) {
    int lowest = 1000, highest = -1000;
    for (int i = 0; i < 5000; ++i) {
        actors::CreateItem(0, 0, actors::kPresent, actors::ItemMotion::Lying);
        lowest = std::min(lowest, ItemList.back().bounce);
        highest = std::max(highest, ItemList.back().bounce);
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 180);
}

TEST_F(ItemsTest, CreateAxeKeepsTheLifeItWasGivenAndDrawsNothing) {
    // CreateAxe must leave the random state as it was. It stores the given life and a bounce of 0,
    // and lying is its only state.
    std::uint32_t before = platform::RandomState();
    actors::CreateAxe(855, 592, 137);
    EXPECT_EQ(platform::RandomState(), before);
    ASSERT_EQ(ItemList.size(), 1u);
    const actors::items& axe = ItemList[0];
    EXPECT_EQ(axe.x, 855);
    EXPECT_EQ(axe.y, 592);
    EXPECT_EQ(axe.whichtype, 3);
    EXPECT_EQ(axe.AxeLife, 137);
    EXPECT_EQ(axe.bounce, 0);
    EXPECT_EQ(axe.falling, 0);
}

}  // namespace
