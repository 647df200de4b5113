// Walking on the real maze: flat floors, slopes, re-seating, lift-shaft
// openings, the wall, the right-hand limit and the half of the world shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/hero.h"
#include "actors/hero_moves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "services/settings_values.h"
#include "tests/hero/hero_support.h"
#include "tests/play/play_fixture.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"
#include "world/view.h"

namespace {

using namespace actors;
using hero_test::AloneAt;
using WalkingTest = play_test::PlayFixture;

// His bottom row is air and the row under it is ground, in the given column.
bool StandsOn(int column) {
    return !world::GroundNotEmpty(column, HeroY + 63) && world::GroundNotEmpty(column, HeroY + 64);
}

TEST_F(WalkingTest, OnTheCellarFloorHeWalksSPixelsAFrameEitherWayAndFacesHisWay) {
    for (int speed : {1, 2, 3}) {
        AloneAt(300, 656);
        HeroSpeed = speed;
        for (int i = 0; i < 10; ++i) WalkRight(true, 2000);
        EXPECT_EQ(HeroX, 300 + 10 * speed) << "speed " << speed;
        EXPECT_EQ(HeroY, 656);
        EXPECT_EQ(HeroDir, 0);
        EXPECT_EQ(HeroMoving, 1);
        for (int i = 0; i < 20; ++i) WalkLeft(true);
        EXPECT_EQ(HeroX, 300 - 10 * speed) << "speed " << speed;
        EXPECT_EQ(HeroY, 656);
        EXPECT_EQ(HeroDir, 1);
    }
}

TEST_F(WalkingTest, AStepNeedsItsControlHeldAndHisHandsOffAHandle) {
    AloneAt(300, 656);
    WalkRight(false, 2000);
    WalkLeft(false);
    EXPECT_EQ(HeroX, 300);
    EXPECT_EQ(HeroMoving, 0);
    Hanging = 1;
    WalkRight(true, 2000);
    WalkLeft(true);
    EXPECT_EQ(HeroX, 300);
}

// The slope up to the storeroom rises 24 rows from x 200 to x 400.
TEST_F(WalkingTest, UpAndDownTheSlopeHisFeetStayOnTheGround) {
    AloneAt(198, world::FloorRowBelow(230, 440) - 64);
    const int bottom = HeroY;
    while (HeroX + 32 < 390) {
        const int before = HeroY;
        WalkRight(true, 2000);
        ASSERT_TRUE(StandsOn(HeroX + 32)) << "x " << HeroX;
        ASSERT_LE(HeroY, before);
    }
    EXPECT_LT(HeroY, bottom - 15) << "up the slope";
    while (HeroX + 31 > 230) {
        const int before = HeroY;
        WalkLeft(true);
        ASSERT_TRUE(StandsOn(HeroX + 31)) << "x " << HeroX;
        ASSERT_GE(HeroY, before);
    }
    EXPECT_GE(HeroY, bottom - 1);
}

// The ground in front of him on the cellar floor (720) repainted as a step up
// (rise > 0) or a drop (rise < 0): a step up lifts him by at most 19 pixels, a
// drop takes him down at once.
TEST_F(WalkingTest, ReSeatingLiftsHimAtMost19PixelsAndDropsHimAnyDistance) {
    struct Case {
        int rise, expectedY;
    };
    for (Case c : {Case{0, 656}, Case{5, 651}, Case{19, 637}, Case{20, 637}, Case{40, 637}, Case{-30, 686}}) {
        play_test::StartUpForPlay();
        AloneAt(300, 656);
        const int column = 300 + 32 + 3;
        for (int y = 720 - 40; y < 760; ++y) {
            platform::PaintMaskPixel(world::GroundMask, column, y,
                                     y >= 720 - c.rise ? world::groundKey3 : world::groundKey0);
        }
        WalkRight(true, 2000);
        EXPECT_EQ(HeroX, 303) << "rise " << c.rise;
        EXPECT_EQ(HeroY, c.expectedY) << "rise " << c.rise;
    }
}

// Lift 1's shaft opens onto the floor at 456 from the left at x 1096; the
// lift's bottom stop puts its floor there (ypos 394).
TEST_F(WalkingTest, SteppingOntoAShaftOpeningFallsUnlessTheLiftStandsThere) {
    for (int liftY : {394, 34}) {
        AloneAt(1061, 392);
        world::LiftList[0].ypos = liftY;
        ASSERT_EQ(world::GroundPixel(1096, 392 + 63), world::groundKey4);
        WalkRight(true, 2000);
        EXPECT_EQ(HeroX, 1064);
        EXPECT_EQ(HeroY, 392) << "lift at " << liftY;  // never re-seated in the shaft
        EXPECT_EQ(Falling, liftY == 394 ? 0 : 1) << "lift at " << liftY;
        EXPECT_EQ(OnLift, liftY == 394 ? 1 : 0) << "lift at " << liftY;
    }
}

TEST_F(WalkingTest, ALiftAlreadyCarryingHimIsNoFloorForAStep) {
    AloneAt(1061, 392);
    RidingLift = 2;
    EXPECT_FALSE(HeroOverLift());
    RidingLift = 0;
    EXPECT_TRUE(HeroOverLift());
    HeroDir = 4;
    EXPECT_FALSE(HeroOverLift()) << "climbing, he is over no lift";
}

TEST_F(WalkingTest, TheStandingWallHoldsHimAt823HoweverHardHePushes) {
    for (int speed : {1, 2, 3}) {
        AloneAt(840, 560);
        HeroSpeed = speed;
        for (int i = 0; i < 40; ++i) {
            WalkLeft(true);
            StopAtWall(false);
        }
        EXPECT_EQ(HeroX, 823) << "speed " << speed;
        EXPECT_EQ(HeroFrame, 0);
    }
    AloneAt(840, 560);
    WallStrength = 0;
    for (int i = 0; i < 10; ++i) {
        WalkLeft(true);
        StopAtWall(false);
    }
    EXPECT_EQ(HeroX, 810) << "with the wall down he walks on";
}

TEST_F(WalkingTest, ChoppingTheWallCostsTheAxeTenLifeAtEachChoppingPicture) {
    AloneAt(823, 560);
    HeroDir = 1;
    Carried = 3;
    CarriedAxeLife = 400;
    for (int frame = 0; frame < 17; ++frame) StopAtWall(true);
    EXPECT_EQ(Chopping, 1);
    EXPECT_EQ(PushFrame, 3);  // one picture on from 0 after 17 frames at delay 16.0
    EXPECT_EQ(CarriedAxeLife, 390);
    StopAtWall(false);
    EXPECT_EQ(Chopping, 0) << "letting go of fire stops the chopping";
    Carried = 0;
    StopAtWall(true);
    EXPECT_EQ(Chopping, 0) << "no axe, no chopping";
}

struct ChopRun {
    std::vector<int> wallStrength, chopping, carried;
    int endX = 0, endY = 0;
    std::vector<int> itemTypes;  // what lies about at the end
    int pictureAtEnd = -1;
};

// Fire held at the wall with an axe from frame 0; the first blow lands on
// frame 3, when the chopping picture is at 16 with its timer at 4. From frame
// `leaveAt` on he lets go of fire and walks right, away from the wall.
ChopRun ChopAndWalkAway(int wallStrength, int leaveAt) {
    ChopRun run;
    hero_test::HeroPlay play;
    const std::string fire = hero_test::Key(services::KeyFire);
    play.script = "at 0 press " + fire + "\nat " + std::to_string(leaveAt) + " release " + fire + "\nat " +
                  std::to_string(leaveAt) + " press " + hero_test::Key(services::KeyRight);
    play.frameLimit = 20;
    play.drawLevel = false;
    play.captures = {19};
    play.setup = [wallStrength] {
        AloneAt(823, 560);
        HeroDir = 1;
        HeroSpeed = 2;
        Carried = 3;
        CarriedAxeLife = 400;
        WallStrength = wallStrength;
    };
    play.observe = [&run] {
        run.wallStrength.push_back(WallStrength);
        run.chopping.push_back(Chopping);
        run.carried.push_back(Carried);
        run.endX = HeroX;
        run.endY = HeroY;
        run.itemTypes.clear();
        for (const items& item : ItemList) run.itemTypes.push_back(item.whichtype);
    };
    const shell::HeadlessResult result = hero_test::RunHeroPlay(play);
    EXPECT_EQ(result.ExitCode(), 0) << result.message;
    play_test::StartUpForPlay();  // the pictures to compare with
    run.pictureAtEnd = hero_test::FrameShown(result.frameCaptures.at(19), run.endX, run.endY);
    return run;
}

// Leaving on frame 4 keeps the chopping picture where a blow lands: were the
// chopping to go on as he walks away, that blow would land again every frame;
// leaving on frame 10, he would slide away in a chopping picture.
TEST(WallScenario, WalkingAwayFromTheStandingWallEndsTheChopping) {
    services::ResetSettingsValues();
    for (int leaveAt : {4, 10}) {
        const ChopRun run = ChopAndWalkAway(5, leaveAt);
        EXPECT_EQ(run.wallStrength[3], 4) << "the first blow";
        EXPECT_EQ(run.wallStrength.back(), 4) << "leaving at " << leaveAt << ": blows landed after he left";
        EXPECT_EQ(run.chopping[leaveAt], 0) << "leaving at " << leaveAt;
        EXPECT_EQ(run.carried.back(), 3) << "leaving at " << leaveAt << ": the axe stays in his hands";
        EXPECT_GT(run.endX, 823 + 2 * 5) << "leaving at " << leaveAt;
        EXPECT_GE(run.pictureAtEnd, 25) << "leaving at " << leaveAt << ": walking right with the axe";
        EXPECT_LE(run.pictureAtEnd, 28) << "leaving at " << leaveAt << ": walking right with the axe";
    }
}

// The blow that brings the wall down leaves the chopping on, so the next
// frame's blow leaves the axe at his feet, wherever he steps.
TEST(WallScenario, TheBlowAfterTheWallFellLeavesTheAxeEvenAsHeWalksAway) {
    services::ResetSettingsValues();
    for (int leaveAt : {19, 4}) {
        const ChopRun run = ChopAndWalkAway(1, leaveAt);
        EXPECT_EQ(run.wallStrength[3], 0) << "leaving at " << leaveAt;
        EXPECT_EQ(run.carried[3], 3) << "leaving at " << leaveAt;
        EXPECT_EQ(run.carried[4], 0) << "leaving at " << leaveAt;
        EXPECT_EQ(run.chopping[4], 0) << "leaving at " << leaveAt;
        EXPECT_EQ(run.itemTypes, std::vector<int>{3}) << "leaving at " << leaveAt;
    }
}

// Walking wears a carried axe a life a step, but walking left on the wall's
// floor never does.
TEST_F(WalkingTest, WalkingWearsTheAxeExceptWalkingLeftOnTheWallsFloor) {
    AloneAt(300, 656);
    Carried = 3;
    CarriedAxeLife = 100;
    WalkRight(true, 2000);
    WalkLeft(true);
    EXPECT_EQ(CarriedAxeLife, 98);
    AloneAt(880, 560);
    Carried = 3;
    CarriedAxeLife = 100;
    WalkLeft(true);
    EXPECT_EQ(HeroX, 877);
    EXPECT_EQ(CarriedAxeLife, 100);
}

TEST_F(WalkingTest, HeroX996ShowsTheRightHalfAnd995TheLeft) {
    for (int x : {995, 996}) {
        AloneAt(x, 392);
        UpdateHero();
        EXPECT_EQ(world::ScreenHalf, x == 996 ? 1 : 0) << "HeroX " << x;
    }
}

}  // namespace
