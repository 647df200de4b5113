// The elves' movement pass and rail check: steps along the paths, decisions
// at junctions, and the removals and replacements.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/junction_network.h"
#include "platform/random.h"
#include "services/sound.h"
#include "tests/elves/elf_fixture.h"
#include "tests/world/drawn_paths.h"
#include "world/level_tables.h"
#include "world/terrain.h"
#include "world/terrain_state.h"
#include "world/view.h"

namespace elves_test {
namespace {

using actors::ElfList;
using actors::UpdateElves;
using ElfMovementTest = ElfTest;

// These are the spawn records where replacements arrive while ScreenHalf is 0 (left), and the next
// set is for ScreenHalf 1. Together the two sets cover all 11 records.
const std::set<int> kLeftHalfShown = {1, 5, 6, 9, 10, 11};
const std::set<int> kRightHalfShown = {2, 3, 4, 7, 8};

// Duplicate records collapse, so the result says which records were used, not how often.
std::set<int> AsSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

TEST_F(ElfMovementTest, FromSpawnPoint48LeftTheFirstDecisionComesAtJunction7After41Frames) {
    AddElf(48, 32, "<");
    // Fixes the first junction draw to 8. The random state must then stay unchanged for 40 frames,
    // which shows no draw happens before frame 41, when the elf reaches (7, 32).
    SeedSoNextDrawIs(1, world::JunctionCount, 8);
    const std::uint32_t seeded = platform::RandomState();
    for (int frame = 1; frame <= 40; ++frame) {
        UpdateElves();
        ASSERT_EQ(ElfList[0].moves, "<") << "frame " << frame;
        ASSERT_EQ(platform::RandomState(), seeded) << "a decision before frame 41, at frame " << frame;
    }
    UpdateElves();
    EXPECT_EQ(ElfList[0].Xpos, 7);
    EXPECT_EQ(ElfList[0].Ypos, 32);
    EXPECT_EQ(ElfList[0].moves, ">") << "the only path out of junction 1 leads right";
    // The route string is copied from the last decision's route.
    EXPECT_EQ(ElfList[0].dims, actors::lastJunctionRoute);
    EXPECT_FALSE(ElfList[0].dims.empty());
}

struct SlopeCase {
    const char* name;
    std::vector<std::string> mask;  // the elf walks right from (1, 2)
    int endY;
};

// The elf starts at (1, 2) and steps right to x = 2. Its y follows a '-' pixel directly above or
// below only when (2, 2) is not a path. Example: in "rise" only (2, 1) is a path, so it ends at y
// 1. When both neighbours or neither are paths, it stays at y 2. Direction 0 means right.
TEST_F(ElfMovementTest, AHorizontalStepOffThePathsFollowsAPathPixelAboveOrBelow) {
    const SlopeCase cases[] = {
        {"rise", {"....", "..-.", "-...", "....", "...."}, 1},
        {"fall", {"....", "....", "-...", "..-.", "...."}, 3},
        {"path above and below", {"....", "..-.", "-...", "..-.", "...."}, 2},
        {"onto a path, with path above", {"....", "..-.", "---.", "....", "...."}, 2},
        {"onto a path, with path below", {"....", "....", "---.", "..-.", "...."}, 2},
        {"off the paths, none near", {"....", "....", "-...", "....", "...."}, 2},
    };
    for (const SlopeCase& c : cases) {
        PaintEnemyMask(c.mask);
        ElfList.clear();
        AddElf(1, 2, ">");
        UpdateElves();
        ASSERT_EQ(ElfList.size(), 1u) << c.name;
        EXPECT_EQ(ElfList[0].Xpos, 2) << c.name;
        EXPECT_EQ(ElfList[0].Ypos, c.endY) << c.name;
        EXPECT_EQ(ElfList[0].dir, 0) << c.name;
    }
    // Walking left reads the same way.
    PaintEnemyMask({"....", ".-..", "..-.", "....", "...."});
    ElfList.clear();
    AddElf(2, 2, "<");
    UpdateElves();
    EXPECT_EQ(ElfList[0].Xpos, 1);
    EXPECT_EQ(ElfList[0].Ypos, 1);
    // Direction 4 means left.
    EXPECT_EQ(ElfList[0].dir, 4);
}

TEST_F(ElfMovementTest, AVerticalStepOffThePathsEndsTheElfInAPoofAndBringsOneOnTheHiddenHalf) {
    // The elf at (2, 2) climbs down to (2, 3), a '.' pixel, and so leaves the paths in a vertical
    // step.
    PaintEnemyMask({"....", "..-.", "..-.", "....", "...."});
    AddElf(2, 2, "|");
    UpdateElves();
    ASSERT_EQ(ElfList.size(), 1u);
    EXPECT_EQ(SpawnRecordsOf(ElfList).size(), 1u) << "the new elf stands at a spawn point";
    // ScreenHalf is left at its set-up value here, and the replacement's record must be among the
    // left-half-shown ones.
    EXPECT_TRUE(kLeftHalfShown.count(SpawnRecordsOf(ElfList).at(0)));
    const bool poofWhereItLeft = std::any_of(actors::PoofList.begin(), actors::PoofList.end(),
                                             [](const actors::poofs& p) { return p.x == 2 && p.y == 3; });
    EXPECT_TRUE(poofWhereItLeft);
    EXPECT_EQ(services::Sound::IsPlaying("DropAxe"), 1);
    EXPECT_EQ(services::Sound::IsPlaying("Poof"), 1);
}

TEST_F(ElfMovementTest, AClimbIsFollowedAndAJunctionReachedVerticallyBringsADecision) {
    // Junction 7 at (144, 176) is reached climbing down from junction 2.
    ASSERT_TRUE(mazetest::OnPath(144, 174));
    AddElf(144, 174, "|");
    // A sentinel route string, to show that the vertical steps below do not overwrite it.
    ElfList[0].dims = "unchanged";
    SeedSoNextDrawIs(1, world::JunctionCount, 1);  // record 1 shares no row or column with it
    UpdateElves();
    EXPECT_EQ(ElfList[0].Ypos, 175);
    // Direction 8 is the downward climb.
    EXPECT_EQ(ElfList[0].dir, 8);
    EXPECT_EQ(ElfList[0].moves, "|");
    UpdateElves();
    ASSERT_EQ(ElfList[0].Ypos, 176);
    const auto exits = mazetest::DrawnExits(144, 176);
    // The move chosen at the junction must be one of the exits drawn at (144, 176), and it must
    // equal the direction shared by the last decision.
    EXPECT_NE(std::find(exits.begin(), exits.end(), ElfList[0].moves.at(0)), exits.end()) << ElfList[0].moves;
    EXPECT_EQ(ElfList[0].moves, actors::lastJunctionDirection);
    EXPECT_EQ(ElfList[0].dims, "unchanged") << "only horizontal steps copy the route string";
}

TEST_F(ElfMovementTest, AnElfWithoutADirectionIsReplacedOnItsTenthMotionlessFrame) {
    // Both an empty move string and a character that is not a direction leave the elf standing.
    for (const char* moves : {"", "x"}) {
        ElfList.clear();
        AddElf(300, 32, moves);
        UpdateElves();  // its first frame: it has not stood there before
        for (int frame = 1; frame <= 9; ++frame) {
            UpdateElves();
            ASSERT_EQ(ElfList[0].Xpos, 300) << "'" << moves << "' frame " << frame;
            ASSERT_EQ(ElfList[0].StuckAtSameCoordsCounter, frame) << "'" << moves << "'";
        }
        // The particles are cleared so the red burst checked below can only come from this
        // replacement.
        actors::ParticleList.clear();
        UpdateElves();
        ASSERT_EQ(ElfList.size(), 1u);
        EXPECT_EQ(SpawnRecordsOf(ElfList).size(), 1u) << "'" << moves << "': replaced by a new elf";
        EXPECT_EQ(ElfList[0].StuckAtSameCoordsCounter, 0);
        const bool redBurst = std::any_of(actors::ParticleList.begin(), actors::ParticleList.end(),
                                          [](const actors::particles& p) { return p.typ == 2; });
        EXPECT_TRUE(redBurst) << "'" << moves << "'";
        EXPECT_EQ(services::Sound::IsPlaying("teleport"), 1);
    }
}

TEST_F(ElfMovementTest, MotionlessFramesAddUpOverAnElfsLifeAndStunnedOnesDoNotCount) {
    actors::elfs& elf = AddElf(300, 32, ">");
    // The count starts at 9, one frame short of replacement.
    elf.StuckAtSameCoordsCounter = 9;
    UpdateElves();
    ASSERT_EQ(ElfList.size(), 1u);
    EXPECT_EQ(ElfList[0].Xpos, 301) << "walking on: the count stays where it was";
    EXPECT_EQ(ElfList[0].StuckAtSameCoordsCounter, 9);

    ElfList[0].Stunned = 100;
    // 50 stunned frames must neither move the elf nor add to its count.
    for (int frame = 0; frame < 50; ++frame) UpdateElves();
    EXPECT_EQ(ElfList[0].Xpos, 301) << "a stunned elf stands";
    EXPECT_EQ(ElfList[0].StuckAtSameCoordsCounter, 9);

    ElfList[0].Stunned = 0;
    ElfList[0].moves = "";
    UpdateElves();
    // One more standing frame makes the tenth, so the elf is replaced at a spawn point.
    EXPECT_NE(ElfList[0].Xpos, 301) << "the tenth motionless frame of its life replaces it";
    EXPECT_EQ(SpawnRecordsOf(ElfList).size(), 1u);
}

TEST_F(ElfMovementTest, ReplacementsArriveOnlyAtTheHiddenHalfsSpawnPoints) {
    platform::SeedRandom(3);
    world::ScreenHalf = 0;
    // 300 arrivals from seed 3 are enough to reach every record of the hidden half. Every elf must
    // land on a spawn point.
    actors::SpawnElves(300, actors::ElfArrival::OutOfSight);
    EXPECT_EQ(AsSet(SpawnRecordsOf(ElfList)), kLeftHalfShown);
    EXPECT_EQ(SpawnRecordsOf(ElfList).size(), 300u);

    ElfList.clear();
    world::ScreenHalf = 1;
    actors::SpawnElves(300, actors::ElfArrival::OutOfSight);
    EXPECT_EQ(AsSet(SpawnRecordsOf(ElfList)), kRightHalfShown);

    ElfList.clear();
    // With arrival Anywhere, all 11 records are used whatever ScreenHalf is.
    actors::SpawnElves(300, actors::ElfArrival::Anywhere);
    EXPECT_EQ(AsSet(SpawnRecordsOf(ElfList)).size(), 11u) << "at level set-up every record is taken";
}

TEST_F(ElfMovementTest, ANewElfTakesItsDrawsInOrderAndArrivesInAPoof) {
    // Replays the spawn's draws in their order: spawn record, frame, frame delay, mode count, then
    // a draw from 1 to 100 where below 50 means left. Reseeding with the same value makes
    // SpawnElves take the same draws.
    platform::SeedRandom(77);
    const int r = platform::RandomInt(1, 11);
    const int frame = platform::RandomInt(0, 3);
    const int framedelay = platform::RandomInt(0, 4);
    const int modeCounts = platform::RandomInt(10, 20);
    const char moves = platform::RandomInt(1, 100) < 50 ? '<' : '>';
    platform::SeedRandom(77);
    actors::SpawnElves(1, actors::ElfArrival::Anywhere);
    ASSERT_EQ(ElfList.size(), 1u);
    const actors::elfs& elf = ElfList[0];
    EXPECT_EQ(elf.Xpos, world::ElfSpawnTable[2 * (r - 1)]);
    EXPECT_EQ(elf.Ypos, world::ElfSpawnTable[2 * (r - 1) + 1]);
    EXPECT_EQ(elf.frame, frame);
    EXPECT_EQ(elf.framedelay, framedelay);
    EXPECT_EQ(elf.ModeCounts, modeCounts);
    EXPECT_EQ(elf.moves, std::string(1, moves));
    // XposOld starts at 0, which the long maze run below uses to spot elves that arrived in the
    // current frame.
    EXPECT_EQ(elf.XposOld, 0);
    EXPECT_EQ(elf.Stunned, 0);
    ASSERT_EQ(actors::PoofList.size(), 1u);
    EXPECT_EQ(actors::PoofList[0].x, elf.Xpos);
}

TEST_F(ElfMovementTest, AnElfEndingMoreThan30FramesOffThePathsIsReplaced) {
    // (600, 600) is an off-path pixel.
    ASSERT_EQ(world::EnemyPixel(600, 600), world::enemyKey2);
    actors::elfs& elf = AddElf(600, 600, "");
    elf.RailCheck = 20;  // off-path frames of its life so far
    // Each rail check with the elf off the paths adds one to its count, so it goes from 21 to 30.
    for (int frame = 21; frame <= 30; ++frame) {
        actors::CheckElfRails();
        ASSERT_EQ(ElfList[0].RailCheck, frame);
    }
    // Back on a path does not lower the count.
    ElfList[0].Xpos = 300, ElfList[0].Ypos = 32;
    actors::CheckElfRails();
    EXPECT_EQ(ElfList[0].RailCheck, 30);
    ElfList[0].Xpos = 600, ElfList[0].Ypos = 600;
    actors::ParticleList.clear();
    // At a count of 30, one more off-path check replaces the elf. The replacement arrives on the
    // hidden half with its count reset, and a red burst (particle type 2) shows.
    actors::CheckElfRails();
    ASSERT_EQ(ElfList.size(), 1u);
    EXPECT_EQ(SpawnRecordsOf(ElfList).size(), 1u);
    EXPECT_TRUE(kLeftHalfShown.count(SpawnRecordsOf(ElfList).at(0)));
    EXPECT_EQ(ElfList[0].RailCheck, 0);
    EXPECT_TRUE(std::any_of(actors::ParticleList.begin(), actors::ParticleList.end(),
                            [](const actors::particles& p) { return p.typ == 2; }));
}

TEST_F(ElfMovementTest, RemovingElvesDuringAPassMovesEveryOtherElfOnce) {
    // Row 1 is a path from x 0 to x 4. Elf 0 stands for its tenth frame and is removed; elf 1
    // walks from 2 to 3; elf 2 climbs from (5, 1) to (5, 0), off the paths, and is removed; elf 3
    // walks from 1 to 2. The two that stay keep their order, with their replacements after them.
    // An elf skipped or moved twice after a removal would show up in the x values.
    PaintEnemyMask({"..........", "-----.....", "..........", ".........."});
    AddElf(1, 1, "");
    AddElf(2, 1, ">");
    AddElf(5, 1, "^");  // climbs off the paths: removed
    AddElf(1, 1, ">");
    ElfList[0].StuckAtSameCoordsCounter = 9;  // stands its tenth frame: removed
    ElfList[0].XposOld = 1, ElfList[0].YposOld = 1;
    UpdateElves();
    ASSERT_EQ(ElfList.size(), 4u) << "two stay, two replaced";
    EXPECT_EQ(ElfList[0].Xpos, 3);
    EXPECT_EQ(ElfList[1].Xpos, 2);
    EXPECT_EQ(SpawnRecordsOf({ElfList.begin() + 2, ElfList.end()}).size(), 2u) << "replacements come last";
}

// The blocked junction as destination gives no route: the elf takes the
// shared direction, which may lead off the paths.
TEST_F(ElfMovementTest, AnElfSentOffThePathsByADecisionWithoutARouteIsReplaced) {
    struct Case {
        const char* shared;
        int framesToGo;  // after reaching junction 1 at (7, 32)
    };
    // Down it leaves at once; left it walks off the path to the world's edge
    // and stands there. The first decision of a run has no direction to give
    // at all: the elf stands on the junction until its tenth motionless frame.
    for (Case c : {Case{"|", 1}, Case{"^", 1}, Case{"<", 7 + 10}, Case{"", 10}}) {
        ElfList.clear();
        actors::lastJunctionDirection = c.shared;
        AddElf(8, 32, "<");
        SeedSoNextDrawIs(1, world::JunctionCount, 22);
        UpdateElves();
        actors::CheckElfRails();
        ASSERT_EQ(ElfList[0].moves, c.shared);
        int frames = 0;
        // The 100-frame cap ends the loop if no replacement arrives.
        while (SpawnRecordsOf(ElfList).empty() && frames < 100) {
            UpdateElves();
            actors::CheckElfRails();
            ++frames;
        }
        ASSERT_EQ(ElfList.size(), 1u) << c.shared;
        EXPECT_EQ(frames, c.framesToGo) << c.shared;
    }
}

// Real decisions on the real maze: elves leave the paths only after a
// decision without a route, and every one that goes is replaced.
TEST_F(ElfMovementTest, OnTheRealMazeTheNumberOfElvesStaysTheSame) {
    // Six elves are run for 20000 frames with all three passes in game order, and after each frame
    // the count must still be six. The rail count must stay at 30 or below after each check.
    platform::SeedRandom(5);
    actors::SpawnElves(6, actors::ElfArrival::Anywhere);
    int replaced = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        UpdateElves();
        actors::DrawElves();
        actors::CheckElfRails();
        ASSERT_EQ(ElfList.size(), 6u) << "frame " << frame;
        for (const actors::elfs& elf : ElfList) {
            ASSERT_LE(elf.RailCheck, 30) << "frame " << frame;
            // An elf with both old coordinates 0 arrived during this frame, as a new elf starts
            // with XposOld 0.
            replaced += elf.XposOld == 0 && elf.YposOld == 0;  // arrived this frame
        }
    }
    EXPECT_GT(replaced, 0) << "the run saw elves replaced";
}

}  // namespace
}  // namespace elves_test
