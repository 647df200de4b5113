// The hero's pictures: standing and walking rows, the axe rows, chopping, the
// turn on a lift, the dying pose.
#include <gtest/gtest.h>

#include "actors/hero_drawing.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/platform.h"
#include "services/sound.h"
#include "tests/hero/hero_support.h"
#include "tests/play/play_fixture.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/view.h"

namespace {

using namespace actors;
using hero_test::AloneAt;
using hero_test::FrameShown;
using hero_test::Screen;
using DrawingTest = play_test::PlayFixture;

int DrawnAt(HeroMode mode, int x, int y) {
    platform::ClearScreen();
    DrawHero(mode);
    return FrameShown(Screen(), x, y);
}

TEST_F(DrawingTest, StandingShowsTheFirstFrameOfHisRowAndWalkingTheCurrentOne) {
    struct Case {
        int dir, carried, moving, frame, expected;
    };
    for (Case c : {Case{0, 0, 0, 2, 0}, Case{1, 0, 0, 2, 5}, Case{4, 0, 0, 2, 20}, Case{0, 3, 0, 2, 25},
                   Case{1, 3, 0, 2, 30}, Case{0, 0, 1, 2, 2}, Case{1, 0, 1, 3, 8}, Case{4, 0, 1, 1, 21},
                   Case{0, 3, 1, 3, 28}, Case{1, 3, 1, 1, 31}, Case{4, 3, 1, 1, 21}, Case{0, 3, 1, 4, 25}}) {
        AloneAt(300, 656);
        HeroDir = c.dir;
        Carried = c.carried;
        HeroMoving = c.moving;
        HeroFrame = c.frame;
        EXPECT_EQ(DrawnAt(HeroMode::Playing, 300, 656), c.expected)
            << "dir " << c.dir << " carrying " << c.carried << " moving " << c.moving << " frame " << c.frame;
    }
}

// Once per walking cycle, on the last frame of the picture before the first.
TEST_F(DrawingTest, TheTrailingAxeKnocksTheFloorOncePerWalkingCycle) {
    struct Case {
        int carried, moving, frame, timer;
        bool knocks;
    };
    for (Case c : {Case{3, 1, 3, 5, true}, Case{3, 1, 3, 4, false}, Case{3, 1, 2, 5, false},
                   Case{3, 0, 3, 5, false}, Case{0, 1, 3, 5, false}}) {
        AloneAt(300, 656);
        Carried = c.carried;
        HeroMoving = c.moving;
        HeroFrame = c.frame;
        HeroAnimTimer = c.timer;
        services::Sound::Stop("FloorAxeHit");
        DrawHero(HeroMode::Playing);
        EXPECT_EQ(services::Sound::IsPlaying("FloorAxeHit"), c.knocks ? 1 : 0)
            << "carrying " << c.carried << " moving " << c.moving << " frame " << c.frame << " timer "
            << c.timer;
    }
}

TEST_F(DrawingTest, OnTheRightHalfHeIsDrawn1024PixelsFurtherLeft) {
    AloneAt(1300, 392);
    world::ScreenHalf = 1;
    EXPECT_EQ(DrawnAt(HeroMode::Playing, 276, 392), 0);
}

TEST_F(DrawingTest, ChoppingShowsTheChoppingPictureOfTheWheelFrameAndNothingElse) {
    for (int pushFrame : {0, 1, 2, 3}) {
        AloneAt(823, 560);
        HeroDir = 1;
        Carried = 3;
        Chopping = 1;
        PushFrame = pushFrame;
        EXPECT_EQ(DrawnAt(HeroMode::Playing, 823, 560), 16 + pushFrame);
    }
}

TEST_F(DrawingTest, InACartHeIsNotDrawnAndPushingKeepsTheWheelbarrowInHisHands) {
    AloneAt(300, 656);
    InCart = 1;
    platform::ClearScreen();
    const platform::Pixels empty = Screen();
    DrawHero(HeroMode::Playing);
    EXPECT_EQ(Screen().argb, empty.argb);
    AloneAt(300, 32);
    PushingBarrow = 1;
    DrawHero(HeroMode::Playing);
    EXPECT_EQ(BarrowX, 336);
}

// Lift 1 (centre 1120) carries him 20 pixels right of its middle; the turn
// picture is drawn two pixels right of him.
TEST_F(DrawingTest, ALiftCentringHimTurnsHimTowardsTheViewerAndCentredHeFacesIt) {
    for (int dir : {0, 1, 4}) {
        AloneAt(1068, 392);
        world::ScreenHalf = 1;
        world::LiftList[0].pause = 0;
        RidingLift = 1;
        OnLift = 1;
        HeroDir = dir;
        std::vector<int> frames;
        for (int frame = 0; frame < 22; ++frame) {
            platform::ClearScreen();
            DrawHero(HeroMode::Playing);
            frames.push_back(FrameShown(Screen(), HeroX - 1024 + 2, 392));
        }
        // 0.075 a frame: the first frame of the row for 13 frames, the next
        // one for six, then the last one once centred.
        const int row = dir == 1 ? 65 : 60;  // seen from behind he turns as from facing right
        std::vector<int> expected(13, row);
        expected.insert(expected.end(), 6, row + 1);
        expected.insert(expected.end(), 3, row + 4);
        EXPECT_EQ(frames, expected) << "dir " << dir;
        EXPECT_EQ(HeroX + 32, 1120);
        EXPECT_EQ(LiftTurn, 4.0);
    }
}

TEST_F(DrawingTest, APausedLiftOrADyingHeroIsNotCentred) {
    AloneAt(1068, 392);
    RidingLift = 1;
    world::LiftList[0].pause = 10;
    DrawHero(HeroMode::Playing);
    EXPECT_EQ(HeroX, 1068);
    world::LiftList[0].pause = 0;
    world::Dying = 1;
    DrawHero(HeroMode::Playing);
    EXPECT_EQ(HeroX, 1068);
    EXPECT_EQ(LiftTurn, 0.0);
}

// He lies ten pixels to the side he faced; seen from behind (after climbing)
// he is turned to face right first, so he lies where a right-facing hero lies.
TEST_F(DrawingTest, TheDyingPoseLiesTenPixelsToHisSideAndClimbingCountsAsFacingRight) {
    struct Case {
        int dir, x, frame, dirAfter;
    };
    for (Case c : {Case{0, 310, 35, 0}, Case{1, 290, 50, 1}, Case{4, 310, 35, 0}}) {
        AloneAt(300, 656);
        HeroDir = c.dir;
        EXPECT_EQ(DrawnAt(HeroMode::Dying, c.x, 656), c.frame) << "dir " << c.dir;
        EXPECT_EQ(HeroDir, c.dirAfter);
    }
}

// The dazed pictures cycle 35-39 at PoseAnimDelay (12.0 at speed 3).
TEST_F(DrawingTest, TheDyingPoseCyclesFivePicturesEvery13Frames) {
    AloneAt(300, 656);
    std::vector<int> frames;
    for (int frame = 0; frame < 66; ++frame)
        if (frame % 13 == 0)
            frames.push_back(DrawnAt(HeroMode::Dying, 310, 656));
        else
            DrawHero(HeroMode::Dying);
    EXPECT_EQ(frames, (std::vector<int>{35, 36, 37, 38, 39, 35}));
}

// Falling down lift 2's empty shaft from the top floor: the falling pictures
// 55-58 (never 59) cycle at PoseAnimDelay, 16 pixels right of him, while he
// drops four pixels a frame.
TEST_F(DrawingTest, TheFallingPictureCyclesFourPicturesEvery13Frames) {
    AloneAt(1424, 32);
    world::ScreenHalf = 1;
    std::vector<int> frames;
    for (int frame = 0; frame < 66; ++frame) {
        const int y = HeroY;
        platform::ClearScreen();
        DrawHero(HeroMode::Falling);
        ASSERT_EQ(HeroY, y + 4) << "frame " << frame;
        if (frame % 13 == 0) frames.push_back(FrameShown(Screen(), 1424 - 1024 + 16, y));
    }
    EXPECT_EQ(frames, (std::vector<int>{55, 56, 57, 58, 55, 56}));
    EXPECT_EQ(world::Dying, 0) << "still on his way down";
}

}  // namespace
