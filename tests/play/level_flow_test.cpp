// Scenario tests of the level flow: completed levels and the layouts and elves
// of the next ones, what a lost life rebuilds, the blinking all-packages
// message and the level-complete jingle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "actors/elves.h"
#include "actors/items.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "tests/play/level_checks.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"
#include "world/ladders.h"
#include "world/lamps.h"
#include "world/lifts.h"

namespace {

using End = shell::HeadlessResult::End;
using play_test::KeepHeroSafe;
using play_test::PlayRun;
using play_test::RunGame;
using play_test::Started;

// Records what a new level's first frame showed. The two texts are empty when they agree.
// levelDone starts at -1 so a record that was never filled in cannot pass for 0.
struct LevelStart {
    std::string layout, elves;
    int barrowX = 0, wall = 0, levelDone = -1, bonus = 0;
};

TEST(LevelFlow, EachCompletedLevelLeadsToTheNextWithItsLayoutAndElves) {
    // The wall is down and the wheelbarrow gone when each level is done; the
    // next level's first frame shows what its set-up built.
    std::map<int, LevelStart> starts;
    // Starts at 1, so the first record is taken on the first frame whose Level is not 1.
    int lastLevel = 1;
    PlayRun run;
    // Four Space taps answer the level-complete dialogs of levels 1 to 4.
    run.script = "idle tap Space\nidle tap Space\nidle tap Space\nidle tap Space\n";
    run.frameLimit = 12;
    run.onFrame = [&](int) {
        if (world::Level != lastLevel) {
            lastLevel = world::Level;
            // Layouts cycle 1 to 4: level 5 gives (5 − 1) % 4 + 1 = 1. Elves are (Level − 1) / 2 +
            // 4: 4 on levels 2 and 3, 5 on level 4 and 6 on level 5.
            starts[world::Level] = {play_test::LayoutMismatch(actors::ItemList, (world::Level - 1) % 4 + 1),
                                    play_test::ElvesMismatch(actors::ElfList, (world::Level - 1) / 2 + 4),
                                    actors::BarrowX,
                                    actors::WallStrength,
                                    actors::LevelDone,
                                    world::Bonus};
        }
        // The recording above comes before the forcing below, so it reads the values the new
        // level's set-up built, not the forced ones.
        KeepHeroSafe();
        // On levels 1 to 4, every frame forces the level done: wall down, barrow moved to 2000,
        // bonus 700. The set-up must put the wall back to 5 and the bonus to 4000.
        if (world::Level < 5) {
            actors::WallStrength = 0;
            actors::BarrowX = 2000;
            world::Bonus = 700;
            actors::LevelDone = 1;
        }
    };
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::FrameLimit) << result.message;
    struct Expected {
        int level, barrowX;
    };
    // Level 4 has layout 4 and 5 elves, level 5 layout 1 again and 6 elves.
    for (const Expected e : {Expected{2, 670}, Expected{3, 1240}, Expected{4, 1600}, Expected{5, 260}}) {
        ASSERT_EQ(starts.count(e.level), 1u) << "level " << e.level << " was never reached";
        const LevelStart& s = starts[e.level];
        EXPECT_EQ(s.layout, "") << "level " << e.level;
        EXPECT_EQ(s.elves, "") << "level " << e.level;
        EXPECT_EQ(s.barrowX, e.barrowX) << "level " << e.level;
        EXPECT_EQ(s.wall, 5) << "level " << e.level;
        EXPECT_EQ(s.levelDone, 0) << "level " << e.level;
        EXPECT_EQ(s.bonus, 4000) << "level " << e.level;
    }
    // Three lives means no life was lost along the way.
    EXPECT_EQ(world::Lives, 3);
}

TEST(LevelFlow, TheJingleStartsOnceWithTheDialogAndTheKeyCutsItOff) {
    // Runs once with sound on and once with it off. LevelJinglePlayed is expected to equal SoundOn
    // on the dialog's frame.
    for (int soundOn : {1, 0}) {
        std::map<int, bool> jingle;
        std::map<int, int> played;
        PlayRun run;
        run.script = "idle tap Space\n";
        run.setup = [&] { services::SoundOn = soundOn; };
        run.frameLimit = 6;
        run.onFrame = [&](int frame) {
            KeepHeroSafe();
            jingle[frame] = Started("LevelComplete");
            played[frame] = world::LevelJinglePlayed;
            // LevelDone is set on frame 2 and the dialog shows on frame 3. Space answers it, so by
            // frame 4 the next level's set-up has cleared LevelJinglePlayed.
            if (frame == 2) actors::LevelDone = 1;
        };
        RunGame(run);
        EXPECT_FALSE(jingle[2]);
        EXPECT_EQ(jingle[3], soundOn == 1) << "the dialog's frame, sound " << soundOn;
        EXPECT_EQ(played[3], soundOn) << "sound " << soundOn;
        EXPECT_FALSE(jingle[4]) << "after the key, sound " << soundOn;
        EXPECT_EQ(played[4], 0) << "the next level's set-up";
        EXPECT_EQ(world::Level, 2);
    }
}

TEST(LostLife, ItemsWheelbarrowAndWallStayWhileTheFurnitureAndElvesAreRebuilt) {
    std::vector<actors::items> itemsAtDeath;
    // The first frame on which Lives reads 2; the frame after it follows the Space that answers
    // the dialog.
    int dialogFrame = -1;
    bool checked = false;
    PlayRun run;
    run.script = "idle tap Space\n";
    run.frameLimit = 200;
    run.onFrame = [&](int frame) {
        // The check runs once, on the frame after the one where Lives first read 2.
        if (dialogFrame < 0 && world::Lives == 2) dialogFrame = frame;
        if (dialogFrame >= 0 && frame == dialogFrame + 1) {
            checked = true;
            EXPECT_EQ(play_test::ItemsMismatch(actors::ItemList, itemsAtDeath), "");
            EXPECT_EQ(actors::BarrowX, 600);
            EXPECT_EQ(actors::WallStrength, 1);
            // The carts have rolled once since: the set-up came before them in its frame.
            EXPECT_EQ(play_test::FurnitureMismatch(1), "");
            EXPECT_EQ(play_test::ElvesMismatch(actors::ElfList, 4), "");
            EXPECT_EQ(world::Bonus, 4000);
        }
        KeepHeroSafe();
        if (frame != 1) return;
        // Presents delivered, furniture moved, the wall chopped; then he dies.
        actors::ItemList.erase(actors::ItemList.begin(), actors::ItemList.begin() + 3);
        actors::ItemList.erase(actors::ItemList.begin() + 10);
        itemsAtDeath = actors::ItemList;
        actors::BarrowX = 600;
        actors::WallStrength = 1;
        // The furniture and bonus are disturbed so the checks above can show them rebuilt, while
        // the items, barrow and wall must keep these values.
        world::LadderList.resize(3);
        world::LampList.pop_back();
        world::LiftList[0].ypos = 100;
        world::LiftList[0].dir = 0;
        world::Bonus = 1300;
        world::Dying = 1;
    };
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::FrameLimit) << result.message;
    EXPECT_TRUE(checked) << "no frame after the life-lost dialog";
}

// How many bright pixels without blue, the font tinted yellow, lie in the
// message's band of the frame.
int MessagePixels(const platform::Pixels& frame) {
    // The band is rows 25 to 44 and columns 180 to 884.
    int count = 0;
    for (int y = 25; y < 45; ++y) {
        for (int x = 180; x < 180 + 47 * 15; ++x) {
            const std::uint32_t p = frame.At(x, y);
            // Pixels are ARGB: red at bits 16 to 23, green at 8 to 15 and blue at 0 to 7.
            if ((p >> 16 & 0xFF) >= 200 && (p >> 8 & 0xFF) >= 150 && (p & 0xFF) == 0) ++count;
        }
    }
    return count;
}

TEST(AllCollected, TheMessageBlinksForThirtyFramesInSixtyOneAfterTheBlip) {
    std::map<int, int> tick;
    std::map<int, bool> blip;
    PlayRun run;
    run.frameLimit = 93;
    // The message is expected to be off on frames 30, 61 and 91 and on for 31, 60 and 92.
    run.captures = {30, 31, 60, 61, 91, 92};
    run.onFrame = [&](int frame) {
        KeepHeroSafe();
        tick[frame] = world::AllCollectedTick;
        blip[frame] = Started("BlipSND");
        // Every present delivered; the big present and the axes may stay.
        if (frame == 0)
            std::erase_if(actors::ItemList, [](const actors::items& item) { return item.whichtype == 1; });
    };
    auto result = RunGame(run);
    ASSERT_EQ(result.end, End::FrameLimit) << result.message;
    // The tick runs modulo 61, so frame 91 reads 30 and frame 92 reads 31. The message shows only
    // while the tick is 31 to 60, which is thirty frames in each sixty-one.
    for (int f = 1; f < 93; ++f) ASSERT_EQ(tick[f], f % 61) << "frame " << f;
    EXPECT_FALSE(blip[29]);
    EXPECT_TRUE(blip[30]);
    for (int f : {30, 61, 91}) EXPECT_EQ(MessagePixels(result.frameCaptures[f]), 0) << "frame " << f;
    // At least 200 yellow pixels in the band count as the message being shown.
    for (int f : {31, 60, 92}) EXPECT_GT(MessagePixels(result.frameCaptures[f]), 200) << "frame " << f;
}

TEST(AllCollected, APresentInHisHandsKeepsTheMessageAway) {
    PlayRun run;
    run.frameLimit = 40;
    run.onFrame = [&](int frame) {
        KeepHeroSafe();
        if (frame != 0) return;
        std::erase_if(actors::ItemList, [](const actors::items& item) { return item.whichtype == 1; });
        // Every whichtype 1 item is gone, but one is carried, so AllCollectedTick must still read
        // 0 in the final dump.
        actors::Carried = 1;
    };
    auto result = RunGame(run);
    EXPECT_EQ(shell::DumpValue(result.dump, "AllCollectedTick"), "0");
}

}  // namespace
