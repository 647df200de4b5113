// The Park-Miller generator: states, draws and the bounds of RandomInt/RandomReal.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace {

// From seed 1 the states run 48271, then 48271² = 2330089441, minus 2147483647, which leaves
// 182605794. The second draw multiplies on from there.
TEST(Random, StatesFollowTheMinimalStandardWith48271) {
    platform::SeedRandom(1);
    // One draw takes two states: 48271 and 182605794; the next starts from there.
    platform::RandomInt(0, 1);
    EXPECT_EQ(platform::RandomState(), 182605794u);
    platform::RandomInt(0, 1);
    EXPECT_EQ(platform::RandomState(), 1291394886u * 48271ull % 2147483647u);
}

// Runs 500000 two-state draws from each of three seeds, including the largest usable one. The
// product is taken in 64 bits, where a state below 2^31 times 48271 always fits.
TEST(Random, EveryStateIsThePreviousTimes48271ModuloTwoToThe31Minus1) {
    for (std::int32_t seed : {1, 0x7FFFFFFE, 12345}) {
        platform::SeedRandom(seed);
        std::uint64_t previous = platform::RandomState();
        for (int draw = 0; draw < 500000; ++draw) {
            platform::RandomReal(0.0, 1.0);  // two states
            std::uint64_t expected = previous * 48271 % 2147483647 * 48271 % 2147483647;
            ASSERT_EQ(platform::RandomState(), expected) << "seed " << seed << ", draw " << draw;
            previous = expected;
        }
    }
}

// Pins the first five RandomInt(1, 100) results and the final state after seed 12345.
TEST(Random, KnownSequenceAfterASeed) {
    platform::SeedRandom(12345);
    const int expected[] = {11, 80, 66, 51, 31};
    for (int e : expected) EXPECT_EQ(platform::RandomInt(1, 100), e);
    EXPECT_EQ(platform::RandomState(), 1419946529u);
}

// Seeds 0 and 2147483647 would leave the state stuck at 0. 0x80000000 and -1 lose their top bit
// and become those two, so all four become 0x1234.
TEST(Random, SeedsThatWouldStickBecome0x1234) {
    for (std::int32_t seed : {0, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u), -1}) {
        platform::SeedRandom(seed);
        EXPECT_EQ(platform::RandomState(), 0x1234u) << "seed " << seed;
    }
    platform::SeedRandom(static_cast<std::int32_t>(0x80000005u));  // the top bit is cleared
    EXPECT_EQ(platform::RandomState(), 5u);
}

// The first real drawn from the fallback state 0x1234 is pinned to the exact double.
TEST(Random, FallbackStateGivesItsFirstDraw) {
    platform::SeedRandom(0);
    EXPECT_DOUBLE_EQ(platform::RandomReal(0.0, 1.0), 0.4189887270692887);
}

// Reversed bounds still give the inclusive range 1 to 180, and 20000 draws reach all 180 values.
TEST(Random, RandomIntCoversBothBoundsInEitherOrder) {
    platform::SeedRandom(99);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) ++seen[platform::RandomInt(180, 1)];
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 180);
    EXPECT_EQ(seen.size(), 180u);
}

// Equal bounds always return that value. With bounds 0 and 1 both values come out, about half
// each: the tolerance of 200 is four standard deviations of sqrt(10000 × 0.25) = 50.
TEST(Random, RandomIntOfEqualBoundsAndOfZeroOne) {
    platform::SeedRandom(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(platform::RandomInt(5, 5), 5);
    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        int v = platform::RandomInt(0, 1);
        ASSERT_TRUE(v == 0 || v == 1);
        ones += v;
    }
    EXPECT_NEAR(ones, 5000, 200);
}

// Reals fall in the half-open range from the lower to the upper bound, whichever order the bounds
// come in.
TEST(Random, RandomRealStaysBetweenBoundsInEitherOrder) {
    platform::SeedRandom(3);
    for (int i = 0; i < 1000; ++i) {
        double up = platform::RandomReal(-2.0, 3.0);
        double down = platform::RandomReal(3.0, -2.0);
        EXPECT_GE(up, -2.0);
        EXPECT_LT(up, 3.0);
        EXPECT_GE(down, -2.0);
        EXPECT_LT(down, 3.0);
    }
}

// -270 degrees is the same angle as 90.
TEST(Random, SinDegTakesDegrees) {
    EXPECT_NEAR(platform::SinDeg(90), 1.0, 1e-12);
    EXPECT_NEAR(platform::SinDeg(30), 0.5, 1e-12);
    EXPECT_NEAR(platform::SinDeg(-270), 1.0, 1e-12);
}

// The table is the sine: a slip in any entry shows here (the kept games hold
// it to the exact bits).
TEST(Random, SinDegIsTheSineAtEveryWholeDegree) {
    // Checks each of the 360 whole degrees from 0 to 359, to within 1e-15.
    for (int d = 0; d < 360; ++d)
        EXPECT_NEAR(platform::SinDeg(d), std::sin(d * std::numbers::pi / 180.0), 1e-15) << d << " degrees";
}

}  // namespace
