// The fire button in the real play loop: held at the wall with an axe it
// brings the wall down and, with the next frame's blow, leaves the axe.
#include <gtest/gtest.h>

#include <map>

#include "actors/hero_state.h"
#include "actors/items.h"
#include "tests/play/play_run.h"
#include "tools/reach/hero_steps.h"

namespace {

using play_test::KeepHeroSafe;
using play_test::PlayRun;
using play_test::RunGame;

TEST(FireInPlay, HeldAtAWallOfStrengthOneOneBlowFellsItAndTheNextFramesBlowLeavesTheAxe) {
    struct Seen {
        int wall, carried;
    };
    std::map<int, Seen> seen;
    PlayRun run;
    run.script = "at 1 press LCtrl\n";  // fire held from frame 1 on
    run.frameLimit = 90;
    run.onFrame = [&](int frame) {
        KeepHeroSafe();
        if (frame == 0) {
            reach::PlaceHero({actors::kWallX, actors::kWallFloorY}, {.dir = actors::kFacingLeft});
            actors::Carried = 3;
            actors::CarriedAxeLife = 300;
            actors::HeroSpeed = 2;
            actors::WallStrength = 1;
            actors::ItemList.clear();
        }
        seen[frame] = {actors::WallStrength, actors::Carried};
    };
    RunGame(run);
    int felled = -1, dropped = -1;
    for (const auto& [frame, s] : seen) {
        if (felled < 0 && s.wall == 0) felled = frame;
        if (dropped < 0 && s.carried == 0) dropped = frame;
    }
    ASSERT_GT(felled, 1) << "the wall never fell";
    EXPECT_EQ(dropped, felled + 1) << "the axe is left by the blow of the frame after the wall fell";
    ASSERT_EQ(actors::ItemList.size(), 1u);
    EXPECT_EQ(actors::ItemList[0].x, 823 + 32);
    EXPECT_EQ(actors::ItemList[0].y, 560 + 32);
    EXPECT_EQ(actors::ItemList[0].whichtype, 3);
    EXPECT_EQ(actors::Chopping, 0);
}

}  // namespace
