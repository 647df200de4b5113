// The wall lamps, and the random draws the level's furniture is created with.
#include "world/lamps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"
#include "tests/rides/rides_fixture.h"
#include "world/carts.h"
#include "world/view.h"

namespace {

using rides_test::Box;
using LampTest = rides_test::RidesFixture;

// The lamp and cart share one random sequence, and the lamp draws first. A lamp takes its frame
// and then its delay, and the cart takes the next two. The expected values are drawn once, and
// then the same seed is restored so that CreateLamp and CreateCart see exactly those four draws.
// If the cart were made first, or a lamp drew its delay first, the values would not match for at
// least one of the four seeds.
TEST_F(LampTest, ALampDrawsItsFrameThenItsTimerAndACartLikewise) {
    for (int seed : {1, 7, 4242, 99991}) {
        platform::SeedRandom(seed);
        const int frame = platform::RandomInt(0, 3), delay = platform::RandomInt(0, 10);
        const int cartFrame = platform::RandomInt(0, 4), cartDelay = platform::RandomInt(0, 4);
        platform::SeedRandom(seed);
        // Both lists are emptied so that the new lamp and cart sit at index 0.
        world::LampList.clear();
        world::CartList.clear();
        world::CreateLamp(104, 396);
        world::CreateCart(64, 1264, 688, 860, -2);
        EXPECT_EQ(world::LampList[0].frame, frame) << "seed " << seed;
        EXPECT_EQ(world::LampList[0].framedelay, delay) << "seed " << seed;
        EXPECT_EQ(world::CartList[0].frame, cartFrame) << "seed " << seed;
        EXPECT_EQ(world::CartList[0].framedelay, cartDelay) << "seed " << seed;
    }
}

// The comparison is of whole vectors, so the load order of the lamps counts as well as their
// positions.
TEST_F(LampTest, TheFiveLampsHangWhereTheTableSays) {
    world::LoadLamps();
    std::vector<std::pair<int, int>> at;
    for (const world::lamps& lamp : world::LampList) at.emplace_back(lamp.x, lamp.y);
    EXPECT_EQ(
        at, (std::vector<std::pair<int, int>>{{104, 396}, {346, 634}, {750, 138}, {1636, 312}, {1962, 348}}));
}

// The five draws are the expected advance of the state: one draw for each of the five loaded
// lamps. SeedRandom with the saved state rewinds the generator, so UpdateLamps starts from the
// same point as the reference draws. The test then holds only if UpdateLamps makes exactly five
// draws, whatever their ranges.
TEST_F(LampTest, EveryLampTakesOneDrawEveryFrame) {
    world::LoadLamps();
    const std::uint32_t before = platform::RandomState();
    for (int i = 0; i < 5; ++i) platform::RandomInt(1, 20);
    const std::uint32_t afterFiveDraws = platform::RandomState();
    platform::SeedRandom(static_cast<std::int32_t>(before));
    world::UpdateLamps();
    EXPECT_EQ(platform::RandomState(), afterFiveDraws);
}

// The test runs 12000 frames, so a mean gap between 12.5 and 16.5 allows roughly 727 to 960
// changes per lamp. Each change must step the frame by one, wrapping 3 to 0. The shortest gap
// between changes must be exactly 5 frames, and at least one gap must pass 30.
TEST_F(LampTest, ALampFlickersOneFrameOnAboutEvery14FramesAtIrregularMoments) {
    world::LoadLamps();
    const int frames = 12000;
    std::vector<int> changes(5, 0), shortest(5, frames), longest(5, 0), lastChange(5, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        std::vector<int> before;
        for (const world::lamps& lamp : world::LampList) before.push_back(lamp.frame);
        world::UpdateLamps();
        for (int i = 0; i < 5; ++i) {
            const int now = world::LampList[i].frame;
            if (now == before[i]) continue;
            ASSERT_EQ(now, (before[i] + 1) % 4) << "lamp " << i + 1 << " skipped a frame";
            // Gaps are measured only from the second change on, because before the first change
            // lastChange has no real value.
            if (changes[i]++ > 0) {
                shortest[i] = std::min(shortest[i], frame - lastChange[i]);
                longest[i] = std::max(longest[i], frame - lastChange[i]);
            }
            lastChange[i] = frame;
        }
    }
    for (int i = 0; i < 5; ++i) {
        const double mean = static_cast<double>(frames) / changes[i];
        EXPECT_GT(mean, 12.5) << "lamp " << i + 1;
        EXPECT_LT(mean, 16.5) << "lamp " << i + 1;
        EXPECT_EQ(shortest[i], 5) << "lamp " << i + 1 << ": five lucky draws in a row must happen";
        EXPECT_GT(longest[i], 30) << "lamp " << i + 1 << ": the moments must be irregular";
    }
}

// A lamp belongs to half x / 1024, and its box is shifted left by 1024 for the right half. For
// example, the lamp at x 1636 is drawn at screen x 612 on half 1. On half 0 its box starts at 1636
// and is clipped away entirely, so it adds nothing to inLamps.
TEST_F(LampTest, EachHalfShowsItsOwnLampsAndNothingElse) {
    world::LoadLamps();
    for (int half : {0, 1}) {
        // SetUp clears the screen and restores the hero between halves, so the first half's
        // drawing cannot count for the second.
        SetUp();
        world::LoadLamps();
        world::ScreenHalf = half;
        world::UpdateLamps();
        const platform::Pixels screen = rides_test::Screen();
        int inLamps = 0;
        for (const world::lamps& lamp : world::LampList) {
            const Box box{lamp.x - 1024 * half, lamp.y, 32, 32};
            const bool onThisHalf = lamp.x / 1024 == half;
            if (onThisHalf) {
                EXPECT_GT(rides_test::LitPixelsIn(screen, box), 0) << "lamp at " << lamp.x;
            }
            inLamps += rides_test::LitPixelsIn(screen, box);
        }
        // The whole screen must hold exactly the lit pixels inside the lamp boxes. Any pixel drawn
        // elsewhere would make the total larger.
        EXPECT_EQ(rides_test::LitPixelsIn(screen, {0, 0, 1024, 768}), inLamps) << "half " << half;
    }
}

}  // namespace
