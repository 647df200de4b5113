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
};

// The first frame at whose end `when` holds, or -1.
int FirstFrameWhen(PlayRun run, const Shot& shot) {
    int found = -1;
    run.onFrame = [&](int frame) {
        if (found < 0 && shot.when()) found = frame;
        play_test::KeepHeroSafe();
        shot.prepare(frame);
    };
    play_test::RunPlay(run);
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
        {"quit_dialog", "at 3 tap Escape\nafter 1 tap N\n", [](int) {}, [] { return false; }},
    };
    std::filesystem::create_directories("captures");
    for (const Shot& shot : shots) {
        PlayRun run;
        run.script = shot.script;
        run.frameLimit = 400;
        // The quit dialog is the frame shown once Escape is read in frame 3.
        const int frame = shot.name == "quit_dialog" ? 3 : FirstFrameWhen(run, shot);
        ASSERT_GE(frame, 0) << shot.name << " never came";
        run.captures = {frame};
        run.frameLimit = frame + 1;
        run.onFrame = [&](int f) {
            play_test::KeepHeroSafe();
            shot.prepare(f);
        };
        auto result = play_test::RunPlay(run);
        ASSERT_EQ(result.frameCaptures.count(frame), 1u) << shot.name << ": " << result.message;
        EXPECT_TRUE(platform::WritePngRgb(result.frameCaptures[frame], "captures/" + shot.name + ".png"))
            << shot.name;
    }
}

}  // namespace
