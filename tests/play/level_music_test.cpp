// The in-game tunes across deaths, completed levels and games.
#include "shell/level_music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/items.h"
#include "services/settings_values.h"
#include "shell/front_end.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"

namespace {

using play_test::PlayRun;
using play_test::Started;

// Two games from the main menu. The first: a death, a completed level, then
// game over; the second: a death. Every dialog is answered with Space.
PlayRun TwoGames() {
    PlayRun run;
    run.play = shell::RunMainMenu;
    run.script =
        "at 2 tap Enter\nat 5 tap Enter\nidle tap Space\n"        // PLAY, Normal, the story
        "idle tap Space\nidle tap Space\nidle tap Space\n"        // life lost, level done, game over
        "after 5 tap Enter\nafter 3 tap Enter\nidle tap Space\n"  // PLAY again
        "idle tap Space\n";                                       // life lost
    run.frameLimit = 1500;
    return run;
}

// Acts on what the game shows: the first death of each game, one completed
// level and, on level 2, the last life. What it sets while a dialog is shown
// may be undone by the set-up that follows, so it sets it again until seen.
std::function<void(int)> Events(bool& levelTwoSeen) {
    return [&levelTwoSeen](int) {
        play_test::KeepHeroSafe();
        if (world::GameState != world::kPlaying || world::Dying != 0) return;
        if (world::Lives == 3) world::Dying = 1;
        if (world::Lives == 2 && world::Level == 1 && !levelTwoSeen) actors::LevelDone = 1;
        if (world::Level == 2) {
            levelTwoSeen = true;
            world::Lives = 1;
            world::Dying = 1;
        }
    };
}

// The tunes in the order they were chosen.
std::vector<std::string> TunesOf(const PlayRun& base) {
    std::vector<std::string> tunes;
    bool levelTwoSeen = false;
    PlayRun run = base;
    auto events = Events(levelTwoSeen);
    run.onFrame = [&](int frame) {
        if (!shell::TuneName.empty() && (tunes.empty() || tunes.back() != shell::TuneName))
            tunes.push_back(shell::TuneName);
        events(frame);
    };
    auto result = play_test::RunGame(run);
    EXPECT_EQ(result.end, shell::HeadlessResult::End::FrameLimit) << result.message;
    EXPECT_EQ(world::Lives, 2) << "the second game is on";
    return tunes;
}

TEST(LevelMusic, TunesFollowOneToFourAndAgainOverDeathsLevelsAndGames) {
    const std::vector<std::string> expected = {"Music2ingame1-loop", "Music2ingame2-loop",
                                               "Music2ingame3-loop", "Music2ingame4-loop",
                                               "Music2ingame1-loop", "Music2ingame2-loop"};
    EXPECT_EQ(TunesOf(TwoGames()), expected);
    EXPECT_TRUE(Started("Music2ingame2-loop"));
    for (const char* other :
         {"Music2ingame1-loop", "Music2ingame3-loop", "Music2ingame4-loop", "Music1menu-loop"})
        EXPECT_FALSE(Started(other)) << other;
}

TEST(LevelMusic, WithMusicOffNoTuneStartsAndTheIndexStays) {
    PlayRun run = TwoGames();
    run.setup = [] { services::MusicOn = 0; };
    EXPECT_TRUE(TunesOf(run).empty());
    EXPECT_EQ(shell::TuneIndex, 1);
    for (const char* tune : {"Music2ingame1-loop", "Music2ingame2-loop", "Music2ingame3-loop",
                             "Music2ingame4-loop", "Music1menu-loop"})
        EXPECT_FALSE(Started(tune)) << tune;
}

}  // namespace
