// The hero's update as a whole: when it takes no input, the speed tuning it
// leaves behind, and the animation steppers.
#include <gtest/gtest.h>

#include "actors/hero.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "services/settings_values.h"
#include "tests/hero/hero_support.h"
#include "tests/play/play_fixture.h"
#include "world/game_progress.h"
#include "world/lifts.h"

namespace {

using namespace actors;
using hero_test::AloneAt;
using hero_test::HeroPlay;
using hero_test::Key;

// Right held at lift 1's shaft opening with no lift there, or fire pressed
// at the handle over the cellar track.
std::string Script(bool atShaft) {
    // A press holds the key down from frame 0, while a tap presses it once; Right must stay held
    // to carry him into the opening, and fire acts on a single press.
    return atShaft ? "at 0 press " + Key(services::KeyRight) : "at 0 tap " + Key(services::KeyFire);
}

// A hero taking input would fall at the shaft or grab the handle.
TEST(UpdateScenario, WhileDyingCarriedByALiftOrDoneWithTheLevelHeTakesNoInput) {
    // Resetting the settings first keeps values an earlier test left behind out of these headless
    // plays.
    services::ResetSettingsValues();
    enum class Hold { Dying, Lift, LevelDone };
    for (Hold hold : {Hold::Dying, Hold::Lift, Hold::LevelDone}) {
        for (bool atShaft : {true, false}) {
            HeroPlay play;
            play.script = Script(atShaft);
            // Three frames are enough to see whether input was taken: nothing may move, whereas
            // the live case below needs 40 frames for the fall to end in Dying.
            play.frameLimit = 3;
            play.setup = [=] {
                // The shaft spot (1061, 392) has the opening at x 1096 to his right; the lift list
                // is emptied so that no lift can stand in the shaft and catch him.
                AloneAt(atShaft ? 1061 : 388, atShaft ? 392 : 656);
                world::LiftList.clear();
                if (hold == Hold::Dying) world::Dying = 1;
                if (hold == Hold::Lift) RidingLift = 1;
                if (hold == Hold::LevelDone) LevelDone = 1;
            };
            const shell::HeadlessResult result = hero_test::RunHeroPlay(play);
            ASSERT_EQ(result.ExitCode(), 0) << result.message;
            // The hold is labelled by its enum number, so 0 is dying, 1 is the lift and 2 is the
            // finished level.
            const std::string what = std::string(atShaft ? "at the shaft" : "at the handle") + ", hold " +
                                     std::to_string(static_cast<int>(hold));
            EXPECT_EQ(shell::DumpValue(result.dump, "HeroX"), std::to_string(atShaft ? 1061 : 388)) << what;
            EXPECT_EQ(shell::DumpValue(result.dump, "Falling"), "0") << what;
            EXPECT_EQ(shell::DumpValue(result.dump, "Hanging"), "0") << what;
            EXPECT_EQ(shell::DumpValue(result.dump, "HeroMoving"), "0") << what;
            // HeroX 1061 is past the 996 boundary, so the right half of the world is shown; 388
            // shows the left half.
            EXPECT_EQ(shell::DumpValue(result.dump, "ScreenHalf"), atShaft ? "1" : "0") << what;
        }
    }
}

// The same situations with nothing holding him back: he falls and he grabs.
TEST(UpdateScenario, ALiveHeroAtTheShaftFallsAndAtTheHandleGrabs) {
    services::ResetSettingsValues();
    for (bool atShaft : {true, false}) {
        HeroPlay play;
        play.script = Script(atShaft);
        play.frameLimit = 40;  // the fall takes its frames
        play.setup = [=] {
            AloneAt(atShaft ? 1061 : 388, atShaft ? 392 : 656);
            world::LiftList.clear();
        };
        const shell::HeadlessResult result = hero_test::RunHeroPlay(play);
        ASSERT_EQ(result.ExitCode(), 0) << result.message;
        if (atShaft)
            EXPECT_EQ(shell::DumpValue(result.dump, "Dying"), "1");
        else
            EXPECT_EQ(shell::DumpValue(result.dump, "Hanging"), "1");
    }
}

using UpdateTest = play_test::PlayFixture;

// Each row of cases is one speed: walk 12/9/6, pose twice the walk, push always 16, hang and step
// 20/15/10.
TEST_F(UpdateTest, EveryUpdateSetsTheTuningFromHisSpeed) {
    struct Case {
        int speed;
        double walk, pose, push, hang;
        int step;
    };
    for (Case c : {Case{1, 12.0, 24.0, 16.0, 20.0, 20}, Case{2, 9.0, 18.0, 16.0, 15.0, 15},
                   Case{3, 6.0, 12.0, 16.0, 10.0, 10}}) {
        AloneAt(300, 656);
        HeroSpeed = c.speed;
        UpdateHero();
        EXPECT_EQ(WalkAnimDelay, c.walk) << "speed " << c.speed;
        EXPECT_EQ(PoseAnimDelay, c.pose) << "speed " << c.speed;
        EXPECT_EQ(PushAnimDelay, c.push) << "speed " << c.speed;
        EXPECT_EQ(HangAnimDelay, c.hang) << "speed " << c.speed;
        EXPECT_EQ(StepInterval, c.step) << "speed " << c.speed;
    }
    // The loop ends at speed 3, so 6.0 and 10 are the values speed 3 left, and speed 7 does not
    // change them.
    HeroSpeed = 7;
    UpdateHero();
    EXPECT_EQ(WalkAnimDelay, 6.0) << "a speed with no row leaves the tuning as it was";
    EXPECT_EQ(StepInterval, 10);
}

// A walking frame lasts WalkAnimDelay + 1 frames: 7 at speed 3, 13 at speed 1.
TEST_F(UpdateTest, TheWalkingFrameCyclesEvenStandingStill7FramesEachAtSpeed3And13AtSpeed1) {
    for (int speed : {3, 1}) {
        AloneAt(300, 656);
        HeroSpeed = speed;
        UpdateHero();  // sets the tuning for this speed
        // Both are zeroed after the tuning update, so the counted frames all start from the same
        // picture and a fresh timer.
        HeroFrame = HeroAnimTimer = 0;
        std::vector<int> changes;
        for (int frame = 1; frame <= 60; ++frame) {
            const int before = HeroFrame;
            UpdateHero();
            if (HeroFrame != before) changes.push_back(frame);
        }
        const int every = speed == 3 ? 7 : 13;
        std::vector<int> expected;
        // At speed 3 the frame changes on 7, 14, …, 56 (eight changes); at speed 1 it changes on
        // 13, 26, 39 and 52.
        for (int f = every; f <= 60; f += every) expected.push_back(f);
        EXPECT_EQ(changes, expected) << "speed " << speed;
        // No step was taken, so the picture cycles while he stands on the spot.
        EXPECT_EQ(HeroX, 300);
    }
}

TEST_F(UpdateTest, TheAxeWornOutByWalkingIsGoneAndHisSpeedBack) {
    AloneAt(300, 656);
    Carried = 3;
    HeroSpeed = 2;
    // A negative axe life is the worn-out case: one update drops the axe, clears its life and
    // raises his speed from 2 back to 3.
    CarriedAxeLife = -1;
    UpdateHero();
    EXPECT_EQ(Carried, 0);
    EXPECT_EQ(CarriedAxeLife, 0);
    EXPECT_EQ(HeroSpeed, 3);
}

// 17 calls pass per push picture, and the pictures are recorded each time the timer returns to 0.
TEST_F(UpdateTest, ThePushingStepperCountsTheWheelDownAndTheHangingSwingEndsItself) {
    AloneAt(300, 32);
    PushFrame = 0;
    std::vector<int> wheel;
    for (int i = 0; i < 4 * 17; ++i) {
        StepPushAnim();
        if (PushTimer == 0) wheel.push_back(PushFrame);
    }
    // Starting from 0, the wheel wraps to 3 and then counts down through 2, 1 and 0.
    EXPECT_EQ(wheel, (std::vector<int>{3, 2, 1, 0}));
    HangIdle = 1;
    HeroFrame = 0;
    // Three pictures of 11 calls each bring the swing back to picture 0, and the idle flag is
    // cleared on its own.
    for (int i = 0; i < 3 * 11; ++i) StepHangIdleAnim();
    EXPECT_EQ(HeroFrame, 0);
    EXPECT_EQ(HangIdle, 0);
}

}  // namespace
