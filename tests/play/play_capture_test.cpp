// A captured frame of the play screen, the death sequence and every dialog of
// the game, written to captures/ in the build tree for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "actors/items.h"
#include "platform/png_codec.h"
#include "services/settings_values.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"

namespace {

using play_test::PlayRun;

struct Shot {
    std::string name;
    std::string script;
    std::function<void(int frame)> prepare;  // per frame, after the hero is made safe
    std::function<bool()> when;              // the first frame after which this holds is captured
    int frame = -1;                          // or this frame
    bool safe = true;                        // elves and minecarts taken away
};

// Each frame: the hero made safe if the shot wants it, then its preparation.
std::function<void(int)> Prepare(const Shot& shot) {
    return [&shot](int frame) {
        if (shot.safe) play_test::KeepHeroSafe();
        shot.prepare(frame);
    };
}

// The shot's frame: its own, or the first at whose end `when` holds; -1 if never.
int FrameOf(PlayRun run, const Shot& shot) {
    if (shot.frame >= 0) return shot.frame;
    int found = -1;
    const auto prepare = Prepare(shot);
    run.onFrame = [&](int frame) {
        if (found < 0 && shot.when()) found = frame;
        prepare(frame);
    };
    play_test::RunGame(run);
    return found;
}

void DieAt(int frame, int at) {
    if (frame == at) world::Dying = 1;
}

TEST(PlayCapture, ThePlayScreenAndEveryDialog) {
    const Shot shots[] = {
        {"play", "", [](int) {}, [] { return true; }},
        {"all_packages_collected", "",
         [](int frame) {
             if (frame == 0)
                 std::erase_if(actors::ItemList,
                               [](const actors::items& item) { return item.whichtype == 1; });
         },
         [] { return world::AllCollectedTick == 31; }},
        {"death_sequence", "", [](int frame) { DieAt(frame, 1); }, [] { return world::Dying == 60; }},
        {"life_lost", "idle tap Space\n", [](int frame) { DieAt(frame, 1); },
         [] { return world::Lives == 2; }},
        {"game_over", "idle tap Space\n",
         [](int frame) {
             if (frame == 1) world::Lives = 1;
             DieAt(frame, 1);
         },
         [] { return world::GameState == world::kGameOver; }},
        {"game_over_new_best", "idle tap Space\n",
         [](int frame) {
             if (frame == 1) {
                 world::Lives = 1;
                 world::Score = 12500;
             }
             DieAt(frame, 1);
         },
         [] { return world::GameState == world::kGameOverNewBest; }},
        {"level_complete", "idle tap Space\n",
         [](int frame) {
             if (frame == 1) actors::LevelDone = 1;
         },
         [] { return actors::LevelDone == 1 && world::Level == 1 && world::LevelJinglePlayed == 1; }},
        // The frame shown once Escape is read in frame 3.
        {"quit_dialog", "at 3 tap Escape\nafter 1 tap N\n", [](int) {}, {}, 3},
        // Paused after frame 3: the panel over the last frame of play.
        {"paused", "at 3 tap P\nafter 5 tap P\n", [](int) {}, {}, 5, false},
        // Two seconds in: the elves walk their paths, the minecarts roll.
        {"play_elves_and_carts", "", [](int) {}, {}, 120, false},
    };
    std::filesystem::create_directories("captures");
    for (const Shot& shot : shots) {
        PlayRun run;
        run.script = shot.script;
        run.frameLimit = 400;
        const int frame = FrameOf(run, shot);
        ASSERT_GE(frame, 0) << shot.name << " never came";
        run.captures = {frame};
        run.frameLimit = frame + 1;
        run.onFrame = Prepare(shot);
        auto result = play_test::RunGame(run);
        ASSERT_EQ(result.frameCaptures.count(frame), 1u) << shot.name << ": " << result.message;
        EXPECT_TRUE(platform::WritePngRgb(result.frameCaptures[frame], "captures/" + shot.name + ".png"))
            << shot.name;
    }
}

}  // namespace
