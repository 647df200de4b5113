// Items bob and are drawn on the half of the world their x lies on; the
// wheelbarrow rests or turns its wheel. Also the present count.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "tests/items/items_fixture.h"
#include "world/view.h"

namespace {

using actors::ItemList;
using items_test::ItemsTest;
using items_test::OnlyFrame;
using items_test::Screen;

// The screen after one item frame.
platform::Pixels ItemFrame() {
    // Clearing first means every lit pixel afterwards was drawn by this item frame.
    platform::ClearScreen();
    actors::UpdateItems();
    return Screen();
}

TEST_F(ItemsTest, AnItemAtX1024IsDrawnAtScreenX0OnTheRightHalfOnly) {
    // On half 1 the screen starts at world x 1024, so 1024 maps to screen x 0. Frame 3 of the
    // sheet is kind 3, the axe.
    actors::CreateAxe(1024, 400, 400);  // an axe does not bob: drawn at its y
    world::ScreenHalf = 1;
    platform::Pixels shown = ItemFrame();
    EXPECT_FALSE(items_test::AllBlack(shown));
    EXPECT_TRUE(shown.argb == OnlyFrame(assets::kItemsSheet, 0, 400, 3).argb);

    world::ScreenHalf = 0;
    EXPECT_TRUE(items_test::AllBlack(ItemFrame())) << "x 1024 lies on the right half";
}

// At x 1000 the axe reaches past 1024, but only half 0 draws it, and the part beyond the screen
// edge is clipped. Half 1 shows none of it.
TEST_F(ItemsTest, AnItemReachingOverTheMiddleIsNotDrawnInPartOnTheOtherHalf) {
    actors::CreateAxe(1000, 400, 400);
    world::ScreenHalf = 0;
    EXPECT_TRUE(ItemFrame().argb == OnlyFrame(assets::kItemsSheet, 1000, 400, 3).argb);
    world::ScreenHalf = 1;
    EXPECT_TRUE(items_test::AllBlack(ItemFrame()));
}

TEST_F(ItemsTest, ARestingPresentBobsSixDegreesAFrameUpToSixteenPixelsAboveItsY) {
    actors::CreateItem(500, 400, actors::kPresent, actors::ItemMotion::Lying);
    // The drawn y is y minus 8 minus the offset. At 90 degrees the offset is 8 times sin 90, which
    // is 8, so 400 becomes 384. At 270 it is -8, so 400 stays 400.
    ItemList[0].bounce = 84;  // 90 after the step: the top of the swing
    EXPECT_TRUE(ItemFrame().argb == OnlyFrame(assets::kItemsSheet, 500, 400 - 16, 1).argb);
    EXPECT_DOUBLE_EQ(actors::LastBobOffset, 8.0);

    ItemList[0].bounce = 264;  // 270: the bottom, drawn at its y
    EXPECT_TRUE(ItemFrame().argb == OnlyFrame(assets::kItemsSheet, 500, 400, 1).argb);
    EXPECT_DOUBLE_EQ(actors::LastBobOffset, -8.0);

    // 359 plus 6 would be 365. The phase resets to 0 rather than wrapping to 5, so the offset is
    // sin 0, which is 0.
    ItemList[0].bounce = 353;
    actors::UpdateItems();
    EXPECT_EQ(ItemList[0].bounce, 359);
    actors::UpdateItems();
    EXPECT_EQ(ItemList[0].bounce, 0) << "past 359 the phase starts again at 0";
    EXPECT_NEAR(actors::LastBobOffset, 0.0, 1e-12);
}

// Six degrees a frame times 60 frames makes 360. Each update steps the phase before taking the
// offset, so frame n shows (n+1) times 6 degrees.
TEST_F(ItemsTest, OneBobTakesSixtyFrames) {
    actors::CreateItem(500, 400, actors::kBigPresent, actors::ItemMotion::Lying);
    ItemList[0].bounce = 0;
    std::vector<double> offsets;
    for (int frame = 0; frame < 120; ++frame) {
        actors::UpdateItems();
        offsets.push_back(actors::LastBobOffset);
    }
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_DOUBLE_EQ(offsets[frame], offsets[frame + 60]) << "frame " << frame;
        EXPECT_NEAR(offsets[frame], 8.0 * std::sin((frame + 1) * 6 * std::numbers::pi / 180), 1e-9)
            << "frame " << frame;
    }
}

TEST_F(ItemsTest, TheBobOffsetKeptIsTheLastItemsAndAxesAndFallingItemsHaveNone) {
    actors::CreateItem(500, 400, actors::kPresent, actors::ItemMotion::Lying);
    ItemList[0].bounce = 84;
    actors::CreateItem(600, 100, actors::kPresent, actors::ItemMotion::Falling);
    actors::UpdateItems();
    EXPECT_DOUBLE_EQ(actors::LastBobOffset, -8.0) << "the falling present came last";
    ItemList.pop_back();
    actors::CreateAxe(700, 400, 400);
    actors::UpdateItems();
    EXPECT_DOUBLE_EQ(actors::LastBobOffset, -8.0) << "the axe came last";
}

// Kind 7 has no picture of its own and gets sheet frame 4. Its phase of 270 puts it at its y, so
// no bob shifts the comparison.
TEST_F(ItemsTest, UnknownKindsShowTheQuestionMark) {
    actors::CreateItem(500, 400, 7, actors::ItemMotion::Lying);
    ItemList[0].bounce = 264;
    EXPECT_TRUE(ItemFrame().argb == OnlyFrame(assets::kItemsSheet, 500, 400, 4).argb);
}

// The count is redone on every update, so 9 falls to 0 with no items. Of kinds {1,2,1,3,1}, the
// three kind-1 presents count even while falling. Kinds 2 and 3 do not count.
TEST_F(ItemsTest, PackagesLeftCountsTheSmallPresentsLyingInTheWorld) {
    actors::PackagesLeft = 9;
    actors::UpdateItems();
    EXPECT_EQ(actors::PackagesLeft, 0);
    for (int type : {1, 2, 1, 3, 1})
        actors::CreateItem(
            100, 100, type,
            type == actors::kPresent ? actors::ItemMotion::Falling : actors::ItemMotion::Lying);
    actors::Carried = 1;  // one in his hands is not counted
    actors::UpdateItems();
    EXPECT_EQ(actors::PackagesLeft, 3);
}

// screenX and frame are what the barrow should show: its x on screen and its sheet frame.
struct BarrowCase {
    int screenHalf, barrowX, pushing, pushFrame;
    double screenX;
    int frame;
};

class BarrowTest : public ItemsTest, public ::testing::WithParamInterface<BarrowCase> {};

TEST_P(BarrowTest, DrawsItsFrameOnEitherHalfLeftToClipping) {
    const BarrowCase& c = GetParam();
    world::ScreenHalf = c.screenHalf;
    actors::BarrowX = c.barrowX;
    actors::BarrowY = 32;
    actors::PushingBarrow = c.pushing;
    actors::PushFrame = c.pushFrame;
    platform::ClearScreen();
    actors::DrawWheelbarrow();
    platform::Pixels shown = Screen();
    EXPECT_FALSE(items_test::AllBlack(shown));
    EXPECT_TRUE(shown.argb == OnlyFrame(assets::kWheelbarrowSheet, c.screenX, 32, c.frame).argb);
}

// Resting shows frame 0 whatever PushFrame holds, and pushing shows PushFrame plus 1. On half 1
// the screen x is BarrowX minus 1024, so 1600 becomes 576 and 1000 becomes -24. The barrow is
// drawn on both halves and left to clipping.
INSTANTIATE_TEST_SUITE_P(Barrow, BarrowTest,
                         ::testing::Values(BarrowCase{0, 260, 0, 3, 260, 0},   // resting, whatever the wheel
                                           BarrowCase{0, 670, 1, 0, 670, 1},   // lifted, wheel 0
                                           BarrowCase{1, 1600, 1, 3, 576, 4},  // lifted, wheel 3
                                           BarrowCase{1, 1000, 0, 0, -24, 0},  // partly over the middle
                                           BarrowCase{0, 1000, 0, 0, 1000, 0}),
                         [](const auto& info) {
                             // The names come out like half1_x1600_wheel3 or half0_x260_resting.
                             const BarrowCase& c = info.param;
                             return "half" + std::to_string(c.screenHalf) + "_x" + std::to_string(c.barrowX) +
                                    (c.pushing ? "_wheel" + std::to_string(c.pushFrame) : "_resting");
                         });

}  // namespace
