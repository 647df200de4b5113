// Scenario tests of the play loop: the bonus countdown and its death, lives
// and game over, the quit dialog, the close request, and a whole game from
// the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "services/settings_values.h"
#include "shell/front_end.h"
#include "tests/online/score_server_variable.h"
#include "tests/online/silent_listener.h"
#include "tests/play/play_run.h"
#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"
#include "world/game_progress.h"

namespace {

using End = shell::HeadlessResult::End;
using play_test::KeepHeroSafe;
using play_test::PlayRun;
using play_test::RunGame;
using play_test::Started;

struct Seen {
    int bonus, dying, lives;
};

TEST(BonusCountdown, FallsByAHundredEvery181FramesAndALifeIsLostAtZero) {
    std::map<int, Seen> seen;
    PlayRun run;
    run.script = "idle tap Space\n";  // the life-lost dialog
    run.frameLimit = 7362;
    run.onFrame = [&](int frame) {
        KeepHeroSafe();
        seen[frame] = {world::Bonus, world::Dying, world::Lives};
    };
    auto result = RunGame(run);
    ASSERT_EQ(result.end, End::FrameLimit) << result.message;

    // Frame 0 is the first of play; the countdown ran in each frame before it was shown.
    constexpr int kTimeUp = 180 + 39 * 181;
    for (int f = 0; f <= kTimeUp; ++f) {
        ASSERT_EQ(seen[f].bonus, 4000 - 100 * ((f + 1) / 181)) << "frame " << f;
        ASSERT_EQ(seen[f].dying, f == kTimeUp ? 1 : 0) << "frame " << f;
    }
    // The death sequence runs in the next frame: 120 frames, then the dialog.
    EXPECT_EQ(seen[kTimeUp + 1].dying, 2);
    EXPECT_EQ(seen[kTimeUp + 120].dying, 121);
    EXPECT_EQ(seen[kTimeUp + 120].lives, 3);
    EXPECT_EQ(seen[kTimeUp + 121].lives, 2);
    // A new life starts with the full bonus.
    EXPECT_EQ(seen[kTimeUp + 122].bonus, 4000);
    EXPECT_EQ(seen[kTimeUp + 122].dying, 0);
    EXPECT_EQ(shell::DumpValue(result.dump, "BonusTick"), "1");
}

TEST(BonusCountdown, ALoadInHisHandsFallsWhereHeStandsWhenTimeRunsOut) {
    struct Case {
        int carried, axeLife;
    };
    for (const Case c : {Case{1, 0}, Case{2, 0}, Case{3, 57}}) {
        bool checked = false;
        PlayRun run;
        run.frameLimit = 12;
        run.onFrame = [&](int frame) {
            KeepHeroSafe();
            if (frame == 0) {
                world::Bonus = 100;
                world::BonusTick = 175;
                actors::Carried = c.carried;
                actors::CarriedAxeLife = c.axeLife;
                actors::HeroSpeed = 2;
                actors::ParticleList.clear();
            }
            if (frame != 6) return;
            checked = true;
            EXPECT_EQ(world::Dying, 1);
            EXPECT_EQ(actors::Carried, 0);
            EXPECT_EQ(actors::HeroSpeed, 3);
            ASSERT_EQ(actors::ItemList.size(), 24u);
            const actors::items& dropped = actors::ItemList.back();
            EXPECT_EQ(dropped.x, actors::HeroX + 16);
            EXPECT_EQ(dropped.y, actors::HeroY + 16);
            EXPECT_EQ(dropped.whichtype, c.carried);
            EXPECT_EQ(dropped.falling, 1);
            // A lost axe comes back whole, as from every other death.
            EXPECT_EQ(dropped.AxeLife, c.carried == 3 ? 400 : 0);
            ASSERT_FALSE(actors::ParticleList.empty());
            EXPECT_EQ(actors::ParticleList.front().typ, 3);
            EXPECT_TRUE(Started("DropPackage"));
            EXPECT_TRUE(Started("DeadSND"));
        };
        RunGame(run);
        EXPECT_TRUE(checked) << "carrying " << c.carried;
    }
}

TEST(BonusCountdown, EmptyHandsLoseNothingWhenTimeRunsOut) {
    PlayRun run;
    run.frameLimit = 7;
    run.onFrame = [](int frame) {
        KeepHeroSafe();
        if (frame == 0) {
            world::Bonus = 100;
            world::BonusTick = 175;
        }
    };
    auto result = RunGame(run);
    EXPECT_EQ(shell::DumpValue(result.dump, "Dying"), "1");
    EXPECT_EQ(shell::DumpValue(result.dump, "items.count"), "23");
    EXPECT_FALSE(Started("DropPackage"));
}

// Kills the hero in every frame of play while lives are left; the first frame
// gives him the score.
std::function<void(int)> DieAtOnce(int score) {
    return [score](int frame) {
        KeepHeroSafe();
        if (frame == 0) world::Score = score;
        if (world::Lives > 0 && world::Dying == 0 && world::GameState == world::kPlaying) world::Dying = 1;
    };
}

TEST(GameOver, ThreeLostLivesEndTheGameAndOnlyABeatenBestIsANewOne) {
    struct Case {
        int score, best, state, bestAfter;
    };
    const Case cases[] = {
        {1000, 1000, world::kGameOver, 1000},
        {1001, 1000, world::kGameOverNewBest, 1001},
        {999, 1000, world::kGameOver, 1000},
        {0, 0, world::kGameOver, 0},
    };
    for (const Case& c : cases) {
        PlayRun run;
        run.script = "idle tap Space\nidle tap Space\nidle tap Space\n";
        run.setup = [&] { services::PersonalBest = c.best; };
        run.onFrame = DieAtOnce(c.score);
        run.frameLimit = 1000;
        auto result = RunGame(run);
        EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
        EXPECT_EQ(world::Lives, 0);
        EXPECT_EQ(world::GameState, c.state) << "score " << c.score << ", best " << c.best;
        EXPECT_EQ(services::PersonalBest, c.bestAfter) << "score " << c.score << ", best " << c.best;
        EXPECT_TRUE(Started("GameOver"));
    }
}

// The game's end is on disk before its dialog waits: a run cut off there (the
// stall of a wait nobody answers, as a kill or a crash would) keeps the best.
TEST(GameOver, ANewBestIsInTheSettingsFileBeforeTheDialogIsAnswered) {
    const auto folder = testing_support::TempPathForThisTest("new_best");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PlayRun run;
    run.workDir = folder.string();
    run.script = "idle tap Space\nidle tap Space\n";  // the two life-lost dialogs, not the game over
    run.setup = [] { services::PersonalBest = 1000; };
    run.onFrame = DieAtOnce(1001);
    run.frameLimit = 1000;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::Stalled) << result.message;
    ASSERT_EQ(world::GameState, world::kGameOverNewBest);
    std::ifstream in(folder / "settings.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.substr(32, 4), settings_test::Integers({1001})) << bytes.size() << " bytes saved";
    std::filesystem::remove_all(folder);
}

TEST(GameOver, FireLeadsToTheHighscoresAndAnyOtherKeyBackToTheMenu) {
    struct Case {
        std::string answer;
        bool highscores;
    };
    // The rest of the play frame follows the dialog; the highscore screen,
    // after the game's end, then draws frames until a key leaves it.
    const Case cases[] = {
        {"idle tap LCtrl\nafter 20 tap Space\n", true}, {"idle tap Space\n", false}, {"idle tap A\n", false}};
    // The highscore screen syncs at once: with no server there.
    testing_support::ScoreServerVariable noServer(
        testing_support::LoopbackBase(testing_support::ClosedPort()));
    for (const Case& c : cases) {
        int dialogFrame = -1;
        PlayRun run;
        run.script = "idle tap Space\nidle tap Space\n" + c.answer;
        auto die = DieAtOnce(500);
        run.onFrame = [&](int frame) {
            die(frame);
            if (dialogFrame < 0 && world::GameState >= world::kGameOver) dialogFrame = frame;
        };
        run.frameLimit = 1000;
        auto result = RunGame(run);
        EXPECT_EQ(result.end, End::ProgramEnded) << c.answer << result.message;
        const int framesAfterDialog = result.frames - 1 - dialogFrame;
        if (c.highscores) {
            EXPECT_GE(framesAfterDialog, 20) << c.answer;
        } else {
            EXPECT_EQ(framesAfterDialog, 1) << c.answer;
        }
    }
}

TEST(GameOver, WithMusicOffNoTuneStarts) {
    PlayRun run;
    run.script = "idle tap Space\nidle tap Space\nidle tap Space\n";
    run.setup = [] { services::MusicOn = 0; };
    run.onFrame = DieAtOnce(0);
    run.frameLimit = 1000;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(shell::DumpValue(result.dump, "TuneName"), "");
    EXPECT_EQ(shell::DumpValue(result.dump, "TuneIndex"), "1");
}

TEST(GameOver, AnEscapeLeftOverAfterTheGameEndedDoesNotBringItBack) {
    // He pushes the wheelbarrow out and dies in the same frame, on his last
    // life: game over, then the level-complete dialog, answered with Enter
    // while Escape is hit too. "No" to a quit dialog would revive the game
    // with no lives left; the game ends instead.
    PlayRun run;
    run.script = "idle tap Space\nidle tap Enter\nafter 0 tap Escape\nafter 1 tap N\n";
    run.onFrame = [](int frame) {
        KeepHeroSafe();
        if (frame != 1) return;
        world::Lives = 1;
        world::Dying = 1;
        actors::LevelDone = 1;
    };
    run.frameLimit = 400;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(shell::DumpValue(result.dump, "GameState"), "6");
    EXPECT_EQ(shell::DumpValue(result.dump, "Lives"), "0");
}

TEST(QuitDialog, YesLeavesNoPlaysOnAndBothInOneFrameAnswerNo) {
    struct Case {
        std::string keys;
        bool leaves;
    };
    const Case cases[] = {
        {"after 1 tap Y\n", true},
        {"after 1 tap Enter\n", true},
        {"after 1 tap Right\n", true},
        {"after 1 tap N\n", false},
        {"after 1 tap Escape\n", false},
        {"after 1 tap Left\n", false},
        {"after 1 tap Y\nafter 0 tap N\n", false},
        {"after 1 tap Enter\nafter 0 tap Escape\n", false},
    };
    for (const Case& c : cases) {
        PlayRun run;
        run.script = "at 3 tap Escape\n" + c.keys;
        run.onFrame = [](int) { KeepHeroSafe(); };
        run.frameLimit = 30;
        auto result = RunGame(run);
        EXPECT_EQ(result.end, c.leaves ? End::ProgramEnded : End::FrameLimit) << c.keys << result.message;
        EXPECT_EQ(world::GameState, c.leaves ? world::kQuitToMenu : world::kPlaying) << c.keys;
        EXPECT_TRUE(Started("BlipSND")) << c.keys;
        // Escape taken in after frame 2 and read in frame 3; the dialog's
        // frame, then the rest of the play frame.
        if (c.leaves) {
            EXPECT_EQ(result.frames, 5) << c.keys;
        }
    }
}

TEST(CloseRequest, EndsTheGameAfterTheFrame) {
    PlayRun run;
    run.script = "at 3 close\n";
    run.onFrame = [](int) { KeepHeroSafe(); };
    run.frameLimit = 30;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    // Read after frame 2, the first query once three frames were shown.
    EXPECT_EQ(result.frames, 3);
    EXPECT_EQ(world::GameState, world::kPlaying);
    EXPECT_EQ(world::Lives, 3);
}

TEST(CloseRequest, DuringAGameLeavesTheMenuRunning) {
    PlayRun run;
    run.play = shell::RunMainMenu;
    run.script = "at 2 tap Enter\nat 5 tap Enter\nidle tap Space\nafter 5 close\n";
    run.frameLimit = 60;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::FrameLimit) << result.message;
    EXPECT_TRUE(Started("Music1menu-loop"));
    EXPECT_EQ(world::Lives, 3);
}

TEST(WholeGame, NoControlPressedFromTheMenuEndsInGameOverAndBackInTheMenu) {
    // PLAY, Normal, the story, then nothing but the answers to the three
    // dialogs; the menu then takes the close request.
    PlayRun run;
    run.play = shell::RunMainMenu;
    run.script =
        "at 2 tap Enter\nat 5 tap Enter\nidle tap Space\n"
        "idle tap Space\nidle tap Space\nidle tap Space\nafter 10 close\n";
    run.frameLimit = 23000;  // three lives of 7240 play frames each and the dialogs
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(shell::DumpValue(result.dump, "Lives"), "0");
    EXPECT_EQ(shell::DumpValue(result.dump, "GameState"), "6");
    EXPECT_TRUE(Started("Music1menu-loop")) << "the menu took over again";
    // Three deaths and the end of the game moved the tune on four times.
    EXPECT_EQ(shell::DumpValue(result.dump, "TuneIndex"), "1");
}

}  // namespace
