// Particle bursts and poofs: how many fragments a burst makes, how they move,
// flicker and vanish, and the five frames of a poof.
#include "actors/effects.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "assets/asset_names.h"
#include "platform/platform.h"
#include "tests/items/items_fixture.h"
#include "world/view.h"

namespace {

using actors::ParticleList;
using actors::PoofList;
using items_test::ItemsTest;
using items_test::Screen;

// Offsets of the 5 by 5 grid of burst candidates, in steps of 4 pixels: 1.5 puts a fragment 6
// pixels from the burst point and 6 puts it 24 away. The first three offsets are below 4, so they
// are the left columns.
constexpr std::array<double, 5> kGrid{0, 1.5, 3, 4.5, 6};

// With 25 candidates, each kept 76 times in 100, one burst averages 19 fragments. The test runs
// 4000 bursts so the mean can be checked tightly.
TEST_F(ItemsTest, ABurstMakesZeroToTwentyFiveFragmentsAboutNineteenOnAverage) {
    constexpr int kBursts = 4000;
    // The start values are ones any real count beats, so the first burst sets both extremes.
    int total = 0, fewest = 1000, most = -1;
    for (int burst = 0; burst < kBursts; ++burst) {
        // The list is cleared each time so the count and the checks below see only this burst.
        ParticleList.clear();
        actors::SpawnParticleBurst(100, 200, 2);
        int n = static_cast<int>(ParticleList.size());
        total += n;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
        for (const actors::particles& p : ParticleList) {
            // Recovers the grid offsets from the position: x 106 gives i 1.5.
            double i = (p.x - 100) / 4, j = (p.y - 200) / 4;
            ASSERT_TRUE(items_test::FromBurstAt(p, 100, 200, 2)) << p.x << ", " << p.y;
            // The segment is i + 7j truncated: i 4.5 and j 1.5 give 15, and i 1.5 and j 0 give 1.
            ASSERT_EQ(p.segment, static_cast<int>(i + 7 * j));
            ASSERT_EQ(p.yadd, -4.0);
            ASSERT_EQ(p.pause, 30);
            ASSERT_EQ(p.alpha, 0.0);
            // The three left columns drift left or not at all, the two right ones right.
            if (i < 4)
                ASSERT_TRUE(p.xadd == -1.0 || p.xadd == 0.0) << "column " << i;
            else
                ASSERT_TRUE(p.xadd == 1.0 || p.xadd == 0.0) << "column " << i;
        }
    }
    EXPECT_GE(fewest, 0);
    EXPECT_LE(most, 25);
    double mean = static_cast<double>(total) / kBursts;
    // One burst's count varies by about 2.1, the spread of 25 trials at 0.76, so the mean of 4000
    // varies by about 0.034; 0.3 leaves a wide margin.
    EXPECT_NEAR(mean, 19.0, 0.3) << "76 in 100 of 25 candidates";
}

// The generator is reseeded with the same seed and the expected draws are replayed in order, which
// checks both the values and the order of the draws; one draw out of place shifts every later one.
TEST_F(ItemsTest, ABurstDrawsTheKeepChanceThenTheDriftOfEachCandidateColumnByColumn) {
    platform::SeedRandom(2024);
    actors::SpawnParticleBurst(40, 60, 0);
    std::vector<actors::particles> made = ParticleList;

    platform::SeedRandom(2024);
    std::size_t k = 0;
    for (double i : kGrid)
        for (double j : kGrid) {
            // Values 1 to 24 drop the candidate before its drift is drawn, so a dropped candidate
            // uses one draw and a kept one uses two.
            if (platform::RandomInt(1, 100) <= 24) continue;
            int drift = platform::RandomInt(0, 1);
            ASSERT_LT(k, made.size());
            EXPECT_EQ(made[k].x, 40 + 4 * i);
            EXPECT_EQ(made[k].y, 60 + 4 * j);
            // Left columns negate the drift: i 3 with drift 1 gives xadd -1.
            EXPECT_EQ(made[k].xadd, i < 4 ? -drift : drift);
            ++k;
        }
    // Every fragment made must be matched, with none left over.
    EXPECT_EQ(k, made.size());
}

// Builds a fragment with a fresh burst's yadd of -4 and, by default, its pause of 30, but with a
// fixed drift of -1, segment 27 and the given kind in typ.
actors::particles Fragment(double x, double y, int kind, int pause = 30) {
    actors::particles p;
    p.x = x;
    p.y = y;
    p.xadd = -1;
    p.yadd = -4.0;
    p.segment = 27;
    p.pause = pause;
    p.typ = kind;
    return p;
}

// The tint a fragment of the kind takes, drawn from the generator in the
// order blue, green, red (kind 3 has no blue draw); white for kind 0.
std::array<int, 3> DrawTint(int kind) {
    using platform::RandomInt;
    switch (kind) {
        case 1: {
            // Declarators are initialised in order, so the draws come blue, green, red as the
            // replay needs. The result is ordered red, green, blue for SetDrawColour.
            int b = RandomInt(20, 60), g = RandomInt(60, 100), r = RandomInt(120, 140);
            return {r, g, b};
        }
        case 2: {
            int b = RandomInt(0, 32), g = RandomInt(0, 32), r = RandomInt(192, 255);
            return {r, g, b};
        }
        case 3: {
            // Only two draws, green then red; blue stays 0.
            int g = RandomInt(192, 255), r = RandomInt(192, 255);
            return {r, g, 0};
        }
        default:
            // Kind 0, and any other value, draws nothing.
            return {255, 255, 255};
    }
}

class FragmentTest : public ItemsTest, public ::testing::WithParamInterface<int> {};

// One update is run, and its screen and generator state are kept. The replay of the expected draws
// (the fall jitter, the side jitter, then the tint) must leave the generator in the same state,
// and the picture drawn from the replayed values must equal what the update drew.
TEST_P(FragmentTest, FallsJittersAndFlickersInItsKindsTint) {
    int kind = GetParam();
    world::ScreenHalf = 1;  // fragments keep their world position; this one is on the right half
    platform::SeedRandom(77);
    ParticleList = {Fragment(1500, 300, kind)};
    platform::ClearScreen();
    actors::UpdateParticles();
    platform::Pixels shown = Screen();
    // RandomState after the update marks how many draws the update made.
    std::uint32_t drawsMade = platform::RandomState();

    platform::SeedRandom(77);
    int dy = platform::RandomInt(0, 1), dx = platform::RandomInt(0, 1);
    std::array<int, 3> tint = DrawTint(kind);
    EXPECT_EQ(platform::RandomState(), drawsMade) << "no removal chance while the pause runs";
    ASSERT_EQ(ParticleList.size(), 1u);
    const actors::particles& p = ParticleList[0];
    // yadd grows by 0.25 each frame, and the new value is added to y: -4 becomes -3.75, so y 300
    // becomes 296.25 plus the jitter of 0 or 1.
    EXPECT_EQ(p.yadd, -3.75);
    EXPECT_EQ(p.y, 300 - 3.75 + dy);
    // Only the second draw of 0 or 1 moves x here, leftwards: 1500 becomes 1500 or 1499.
    EXPECT_EQ(p.x, 1500 - dx);
    EXPECT_EQ(p.pause, 29);

    platform::ClearScreen();
    platform::SetDrawColour(tint[0], tint[1], tint[2]);
    // Drawn 1024 pixels to the left because of the right screen half, using frame 27, the
    // fragment's segment.
    platform::DrawFrame(assets::kPoofSheet, p.x - 1024, p.y, 27);
    // White is restored so that nothing drawn afterwards is tinted.
    platform::SetDrawColour(255, 255, 255);
    // Guards against two blank screens comparing equal.
    EXPECT_FALSE(items_test::AllBlack(shown));
    EXPECT_TRUE(shown.argb == Screen().argb) << "tint " << tint[0] << ", " << tint[1] << ", " << tint[2];
}

INSTANTIATE_TEST_SUITE_P(Kinds, FragmentTest, ::testing::Values(0, 1, 2, 3));

// The 4 by 4 pixels of the screen at (x, y).
std::vector<std::uint32_t> Cell(const platform::Pixels& screen, int x, int y) {
    // Collected row by row, so two cells compare pixel for pixel.
    std::vector<std::uint32_t> cell;
    for (int yy = y; yy < y + 4; ++yy)
        for (int xx = x; xx < x + 4; ++xx) cell.push_back(screen.At(xx, yy));
    return cell;
}

TEST_F(ItemsTest, AWhiteFragmentAfterATintedOneIsDrawnUntintedAndThePassEndsWhite) {
    // Whole-pixel positions whatever the jitter: xadd 0, and the fall of the
    // first frame is -3.75 plus 0 or 1, so y lands on .25.
    actors::particles red = Fragment(100, 100.75, 2), white = Fragment(300, 100.75, 0);
    red.xadd = white.xadd = 0;
    ParticleList = {red, white};
    platform::ClearScreen();
    actors::UpdateParticles();
    // This frame is drawn after the pass with no colour set, so it shows which colour the pass
    // left behind.
    platform::DrawFrame(assets::kPoofSheet, 500, 100, 27);
    platform::Pixels shown = Screen();

    // 100.75 - 3.75, plus 0 or 1, gives 97 or 98, so the cast drops nothing.
    int whiteY = static_cast<int>(ParticleList[1].y);
    platform::Pixels plain = items_test::OnlyFrame(assets::kPoofSheet, 300, whiteY, 27);
    EXPECT_EQ(Cell(shown, 300, whiteY), Cell(plain, 300, whiteY));
    plain = items_test::OnlyFrame(assets::kPoofSheet, 500, 100, 27);
    EXPECT_EQ(Cell(shown, 500, 100), Cell(plain, 500, 100)) << "the colour is white after the pass";
    int redY = static_cast<int>(ParticleList[0].y);
    // The red fragment's cell must differ from the plain frame, which proves the tint was applied
    // and that the white fragment after it undid it.
    EXPECT_NE(Cell(shown, 100, redY),
              Cell(items_test::OnlyFrame(assets::kPoofSheet, 100, redY, 27), 100, redY));
}

TEST_F(ItemsTest, AFragmentBelowRow767IsRemovedAtOnceWhateverItsPause) {
    // low: yadd -0.25 becomes 0, so y is 767.5 or 768.5 and the fragment goes. high: y is 766 or
    // 767 and it stays, so 767 itself is kept. lowest: it falls to 796.25 or 797.25. All three
    // still have pause 30.
    actors::particles low = Fragment(100, 767.5, 0), lowest = Fragment(100, 800, 0),
                      high = Fragment(100, 766, 0);
    low.yadd = high.yadd = -0.25;  // no fall this frame, only the jitter of 0 or 1
    ParticleList = {low, high, lowest};
    actors::UpdateParticles();
    ASSERT_EQ(ParticleList.size(), 1u);
    EXPECT_LE(ParticleList[0].y, 767.0);
    // The survivor's pause has been counted down once.
    EXPECT_EQ(ParticleList[0].pause, 29);
}

// Pause 1 counts down to 0 and draws no chance. Pause 0 goes below 0 and draws one 1-in-10 chance
// per fragment, after that fragment's two jitter draws. Replaying those draws from the same seed
// gives the exact number that should go.
TEST_F(ItemsTest, OnlyOnceThePauseHasRunOutDoesAFragmentVanishOneTimeInTen) {
    constexpr int kMany = 10000;
    for (int pause : {1, 0}) {
        ParticleList.assign(kMany, Fragment(100, 300, 0, pause));
        platform::SeedRandom(5);
        actors::UpdateParticles();
        std::uint32_t after = platform::RandomState();
        platform::SeedRandom(5);
        int removed = 0;
        for (int i = 0; i < kMany; ++i) {
            platform::RandomInt(0, 1);
            platform::RandomInt(0, 1);
            if (pause == 0 && platform::RandomInt(1, 10) == 1) ++removed;
        }
        EXPECT_EQ(platform::RandomState(), after)
            << "pause " << pause << ": the chance is drawn only below 0";
        EXPECT_EQ(static_cast<int>(ParticleList.size()), kMany - removed) << "pause " << pause;
        if (pause == 0) {
            // About 1000 of the 10000 should go; the spread is about 30 and the tolerance is 200.
            EXPECT_NEAR(removed, kMany / 10, kMany / 50);
        }
    }
}

TEST_F(ItemsTest, AFreshFragmentIsShownThirtyOneFramesBeforeItMayVanish) {
    for (int burst = 0; burst < 100; ++burst) actors::SpawnParticleBurst(100 + 5 * burst, 300, 0);
    std::size_t made = ParticleList.size();
    // Over these 30 frames and the next one, yadd runs from -3.75 to 3.75 and sums to 0. The
    // fragments therefore stay near y 300 plus their jitter, none leaves by the bottom, and only
    // the pause chance can remove them.
    for (int frame = 0; frame < 30; ++frame) actors::UpdateParticles();
    EXPECT_EQ(ParticleList.size(), made) << "nothing vanishes during the pause";
    actors::UpdateParticles();  // the 31st frame: drawn, then the first chance to vanish
    EXPECT_LT(ParticleList.size(), made);
    // About one in ten should go, so more than none and fewer than a fifth.
    EXPECT_GT(ParticleList.size(), made * 8 / 10);
}

// Two fragments in a row are removed. Both survivors show pause 29, so each one was updated, and
// an x of at least 199 shows the second survivor is the one that started at 200.
TEST_F(ItemsTest, RemovingAFragmentStillMovesEveryOneAfterIt) {
    ParticleList = {Fragment(100, 300, 0), Fragment(100, 900, 0), Fragment(100, 900, 0),
                    Fragment(200, 300, 0)};
    actors::UpdateParticles();
    ASSERT_EQ(ParticleList.size(), 2u);
    EXPECT_EQ(ParticleList[0].pause, 29);
    EXPECT_EQ(ParticleList[1].pause, 29);
    EXPECT_GE(ParticleList[1].x, 199.0);
}

// The burst sits 16 pixels right of and below the poof's corner, and it is kind 0, white.
TEST_F(ItemsTest, APoofAppendsACloudWithAWhiteBurstInsideIt) {
    actors::SpawnPoof(1400, 300, actors::PoofSound::Heard);
    ASSERT_EQ(PoofList.size(), 1u);
    EXPECT_EQ(PoofList[0].x, 1400);
    EXPECT_EQ(PoofList[0].y, 300);
    EXPECT_EQ(PoofList[0].frame, 0);
    EXPECT_EQ(PoofList[0].framedelay, 0);
    EXPECT_TRUE(items_test::HasBurstAt(1416, 316, 0));
    for (const actors::particles& p : ParticleList) EXPECT_TRUE(items_test::FromBurstAt(p, 1416, 316, 0));
    EXPECT_TRUE(items_test::Sounding(assets::kPoofSound));
}

TEST_F(ItemsTest, SilentPoofsAreNotHeard) {
    for (int poof = 0; poof < 2; ++poof) actors::SpawnPoof(100, 100, actors::PoofSound::Silent);
    EXPECT_EQ(PoofList.size(), 2u);
    EXPECT_FALSE(items_test::Sounding(assets::kPoofSound));
}

// With ScreenHalf 1, the cloud at world x 1400 is drawn at 376. The thirtieth update still draws
// frame 4 and also leaves the list empty.
TEST_F(ItemsTest, APoofShowsEachOfItsFiveFramesForSixFramesWhereItWasSpawned) {
    world::ScreenHalf = 1;
    actors::SpawnPoof(1400, 300, actors::PoofSound::Silent);
    for (int shown = 0; shown < 30; ++shown) {
        ASSERT_EQ(PoofList.size(), 1u) << "after " << shown << " frames";
        platform::ClearScreen();
        actors::UpdatePoofs();
        int frame = shown / 6;
        ASSERT_TRUE(Screen().argb == items_test::OnlyFrame(assets::kPoofFullSheet, 376, 300, frame).argb)
            << "frame " << shown << " should show cloud frame " << frame;
    }
    EXPECT_TRUE(PoofList.empty());
}

TEST_F(ItemsTest, ANewerPoofAgesOnWhenAnOlderOneEnds) {
    // The first poof is on frame 4 with delay 5 and ends in this update. The second must still age
    // from delay 0 to 1.
    PoofList = {{100, 100, 4, 5}, {200, 100, 0, 0}};
    actors::UpdatePoofs();
    ASSERT_EQ(PoofList.size(), 1u);
    EXPECT_EQ(PoofList[0].x, 200);
    EXPECT_EQ(PoofList[0].framedelay, 1);
}

}  // namespace
