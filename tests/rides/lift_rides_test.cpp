// The lifts: their round trip, who boards them, carrying and letting go of
// the hero, and what is drawn of them.
#include "actors/lift_rides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/platform.h"
#include "tests/rides/rides_fixture.h"
#include "world/lifts.h"
#include "world/view.h"

namespace {

using actors::HeroDir;
using actors::HeroX;
using actors::HeroY;
using actors::RidingLift;
using rides_test::Box;

// Each test starts from the loaded lifts, on top of the rides fixture's prepared game.
class LiftTest : public rides_test::RidesFixture {
protected:
    void SetUp() override {
        RidesFixture::SetUp();
        world::LoadLifts();
    }
    // Lift ids start at 1, so id 1 is the first entry of the list.
    world::lifts& Lift(int id) { return world::LiftList[id - 1]; }
    // Only this lift in the list, so that the other cannot take part.
    world::lifts& OnlyLift(int id) {
        // The list is replaced by a copy of the chosen lift. References taken earlier into
        // LiftList should not be used after this call. Lift(id) indexes the current list, so this
        // call is made right after SetUp, while both lifts are loaded.
        world::LiftList = {Lift(id)};
        return world::LiftList[0];
    }
    // The hero facing right in the middle of the cage, feet offset pixels
    // below its floor.
    static void StandIn(const world::lifts& lift, int offset = 0) {
        HeroDir = 0;
        HeroX = lift.xpos - 8;
        // The floor is 62 pixels below the lift's top, and the hero's feet are 64 below his own.
        // For example, with ypos 298 and offset 0, HeroY is 296 and his feet are at 360, on the
        // floor.
        HeroY = lift.ypos + 62 - 64 + offset;
    }
};

// These four fields are the lift's whole motion state, so equality with the start means a full
// cycle has ended.
bool SameState(const world::lifts& a, const world::lifts& b) {
    return a.ypos == b.ypos && a.dir == b.dir && a.pause == b.pause && a.StopPointer == b.StopPointer;
}

struct Arrival {
    int ypos;
    int dir;  // the direction it came from
    bool operator==(const Arrival&) const = default;
};

struct RoundTrip {
    int id;
    std::vector<Arrival> arrivals;
    int frames;  // climb and descent, plus 240 frames at each arrival
};

// Both trips move one pixel per frame. Lift 1 climbs from 394 to 34 and back, which is 2 * 360
// frames, and it rests 240 frames at each of its four arrivals. An arrival is the frame on which
// pause jumps from 0 to 240, and it is tagged with the direction held just before. The start state
// must not recur until the last frame, so the cycle is exactly this long.
TEST_F(LiftTest, StopsAtEveryStopGoingUpAndOnlyAtTheBottomGoingDown) {
    const RoundTrip trips[] = {
        {1, {{298, 1}, {178, 1}, {34, 1}, {394, 0}}, 2 * 360 + 4 * 240},
        {2, {{490, 1}, {394, 1}, {332, 1}, {112, 1}, {34, 1}, {586, 0}}, 2 * 552 + 6 * 240},
    };
    for (const RoundTrip& trip : trips) {
        // SetUp reloads both lifts, so the second trip does not start from the first trip's final
        // state.
        SetUp();
        world::lifts& lift = OnlyLift(trip.id);
        const world::lifts start = lift;
        std::vector<Arrival> arrivals;
        for (int frame = 1; frame <= trip.frames; ++frame) {
            const int dirBefore = lift.dir, pauseBefore = lift.pause;
            actors::UpdateLifts();
            if (pauseBefore == 0 && lift.pause == 240) arrivals.push_back({lift.ypos, dirBefore});
            if (frame < trip.frames) {
                EXPECT_FALSE(SameState(lift, start)) << "lift " << trip.id << " frame " << frame;
            }
        }
        EXPECT_EQ(arrivals, trip.arrivals) << "lift " << trip.id;
        EXPECT_TRUE(SameState(lift, start))
            << "lift " << trip.id << " must be back at the bottom, ready to climb";
    }
}

struct Boarding {
    int dir;     // the lift's direction when it moves off
    int offset;  // his feet below the floor by this many pixels
    bool boards;
    int pushing;  // PushingBarrow afterwards (it was 1)
};

// The lift starts with pause 2, so two updates only count the pause down, and the hero stays put
// and is not boarded. The third update moves the lift off. Only feet exactly on the floor board
// it, and he then moves one pixel with it: up for dir 1, down for dir 0. PushingBarrow drops to 0
// only when he boards a descending lift.
TEST_F(LiftTest, APausedLiftCarriesNobodyAndPicksUpOnlyFeetExactlyOnItsFloor) {
    const Boarding cases[] = {
        {1, 0, true, 1}, {1, -1, false, 1}, {1, 1, false, 1},
        {0, 0, true, 0}, {0, -1, false, 1}, {0, 1, false, 1},
    };
    for (const Boarding& c : cases) {
        SetUp();
        world::lifts& lift = OnlyLift(1);
        lift.ypos = c.dir == 1 ? 298 : 34;  // a middle stop going up, the top going down
        lift.dir = c.dir;
        lift.StopPointer = c.dir == 1 ? 3 : 4;
        lift.pause = 2;
        StandIn(lift, c.offset);
        actors::PushingBarrow = 1;
        const int startY = HeroY;
        for (int frame = 0; frame < 2; ++frame) actors::UpdateLifts();
        EXPECT_EQ(HeroY, startY) << "dir " << c.dir << " offset " << c.offset << ": carried while paused";
        EXPECT_EQ(RidingLift, 0);
        actors::UpdateLifts();
        EXPECT_EQ(RidingLift, c.boards ? 1 : 0) << "dir " << c.dir << " offset " << c.offset;
        EXPECT_EQ(HeroY, c.boards ? startY + (c.dir == 1 ? -1 : 1) : startY) << "dir " << c.dir;
        EXPECT_EQ(actors::PushingBarrow, c.pushing) << "dir " << c.dir << " offset " << c.offset;
    }
}

// Lift 2 sits at 300, between its stops. HeroDir 4 is never boarded. With dirs 0 and 1 RidingLift
// becomes 2, the lift's id, whichever way the lift moves.
TEST_F(LiftTest, AClimbingHeroIsNeverPickedUp) {
    for (int liftDir : {1, 0}) {
        for (int heroDir : {0, 1, 4}) {
            SetUp();
            world::lifts& lift = OnlyLift(2);
            lift.ypos = 300;  // between stops
            lift.dir = liftDir;
            lift.StopPointer = liftDir == 1 ? 4 : 6;
            StandIn(lift);
            HeroDir = heroDir;
            actors::UpdateLifts();
            EXPECT_EQ(RidingLift, heroDir == 4 ? 0 : 2) << "lift dir " << liftDir << " hero dir " << heroDir;
        }
    }
}

struct EdgeCase {
    int heroDir;
    int heroX;  // relative to the cage's left edge
    bool boards;
};

// The hero boards when heroX is 34 left of xpos or less far, up to 18 right when facing 0 or 22
// right when facing 1. One pixel beyond either edge does not board, so each bound is tested on
// both sides.
TEST_F(LiftTest, AProbeStripTouchingTheCageEdgeCounts) {
    const EdgeCase cases[] = {
        {0, -34, true}, {0, -35, false}, {0, 18, true}, {0, 19, false},
        {1, -34, true}, {1, -35, false}, {1, 22, true}, {1, 23, false},
    };
    for (const EdgeCase& c : cases) {
        SetUp();
        world::lifts& lift = OnlyLift(1);
        StandIn(lift);
        HeroDir = c.heroDir;
        HeroX = lift.xpos + c.heroX;
        actors::UpdateLifts();
        EXPECT_EQ(RidingLift, c.boards ? 1 : 0) << "hero dir " << c.heroDir << " at cage x " << c.heroX;
    }
}

// Lift 1 starts at the bottom, 394, and the events follow from its climb. He boards on frame 1,
// and the climb to 298 takes 96 frames, so he is let go on frame 96. After the 240-frame pause he
// boards again on frame 337, and 120 frames later, at 178, he is let go on frame 456. The same
// pattern gives 697 and 840 (at 34), and 1081. The 360-frame descent ends on frame 1440, back at
// 394.
TEST_F(LiftTest, CarriesHimUpLettingGoAtEveryStopAndBackDownWithoutStopping) {
    world::lifts& lift = OnlyLift(1);
    StandIn(lift);
    struct Change {
        int frame, ridingLift;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    int riding = 0;
    for (int frame = 1; frame <= 1440; ++frame) {
        actors::UpdateLifts();
        if (RidingLift != riding) changes.push_back({frame, riding = RidingLift});
        // The feet stay level with the floor on every frame, including paused frames when he is
        // not riding.
        ASSERT_EQ(HeroY + 64, lift.ypos + 62) << "frame " << frame << ": his feet left the floor";
    }
    const std::vector<Change> expected{{1, 1},   {96, 0},  {337, 1},  {456, 0},
                                       {697, 1}, {840, 0}, {1081, 1}, {1440, 0}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(HeroY, 394 + 62 - 64);
}

// Lift 2 starts at 491 and reaches its 490 stop on this update. Its arrival must leave RidingLift
// at 1, and lift 1 must still carry him.
TEST_F(LiftTest, AStopLetsGoOfItsOwnRiderOnly) {
    world::lifts& one = Lift(1);
    one.ypos = 350;  // climbing between stops, carrying him
    StandIn(one);
    RidingLift = 1;
    world::lifts& two = Lift(2);
    two.ypos = 491;  // one pixel below its first stop
    actors::UpdateLifts();
    EXPECT_EQ(two.pause, 240) << "lift 2 must have reached its stop";
    EXPECT_EQ(RidingLift, 1) << "lift 2's stop let go of lift 1's rider";
    EXPECT_EQ(HeroY + 64, one.ypos + 62);
}

// Lift 2's arrival must leave the Falling flag as it was.
TEST_F(LiftTest, AStopDoesNotEndAFallElsewhere) {
    Lift(2).ypos = 491;
    actors::Falling = 1;
    actors::UpdateLifts();
    EXPECT_EQ(Lift(2).pause, 240);
    EXPECT_EQ(actors::Falling, 1);
}

// Lifts are drawn at xpos - 1024, so with the left half shown every lift falls off screen.
TEST_F(LiftTest, WithTheLeftHalfShownNothingOfTheLiftsIsVisible) {
    world::ScreenHalf = 0;
    actors::UpdateLifts();
    EXPECT_EQ(rides_test::LitPixelsIn(rides_test::Screen(), {0, 0, 1024, 768}), 0);
}

// Each cage is checked as a 48 by 68 box. Each rope is an 8-pixel strip starting 20 pixels into
// the cage and running from y 0 to the cage top. The rope is sampled in 4-row strips every 32
// rows. Lift 2 is moved up to 200.
TEST_F(LiftTest, TheRightHalfShowsEachCageWithItsRopeUpToTheTop) {
    world::ScreenHalf = 1;
    Lift(2).ypos = 200;
    actors::UpdateLifts();
    const platform::Pixels screen = rides_test::Screen();
    std::vector<Box> drawn;
    for (const world::lifts& lift : world::LiftList) {
        const Box cage{lift.xpos - 1024, lift.ypos, 48, 68};
        const Box rope{lift.xpos - 1024 + 20, 0, 8, lift.ypos};
        EXPECT_GT(rides_test::LitPixelsIn(screen, cage), 0) << "lift " << lift.id;
        for (int top = 0; top < lift.ypos; top += 32)
            EXPECT_GT(rides_test::LitPixelsIn(screen, {rope.x, top, rope.w, 4}), 0)
                << "lift " << lift.id << ": no rope at y " << top;
        drawn.insert(drawn.end(), {cage, rope});
    }
    // Every lit pixel must fall inside some cage or rope box, so nothing else may be drawn.
    int stray = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if ((screen.At(x, y) & 0xFFFFFF) != 0 &&
                std::none_of(drawn.begin(), drawn.end(), [&](const Box& b) { return b.Holds(x, y); }))
                ++stray;
    EXPECT_EQ(stray, 0) << "pixels drawn outside the cages and ropes";
}

}  // namespace
