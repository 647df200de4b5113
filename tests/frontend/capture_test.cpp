// A captured frame of every front-end screen, written to captures/ in the
// build tree for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "front_end_run.h"
#include "platform/png_codec.h"
#include "services/online_table.h"
#include "services/settings_values.h"
#include "shell/controls.h"
#include "shell/dialogs.h"
#include "shell/front_end.h"
#include "shell/front_end_state.h"
#include "shell/highscores.h"
#include "shell/name_editor.h"
#include "shell/online_sync.h"
#include "world/game_progress.h"

namespace {

// One screen to capture: the function run in place of the main menu, state set before it runs, the
// input script it is played with, and the frame to grab.
struct Shot {
    std::string name;
    std::function<void()> screen;  // empty: the main menu
    std::function<void()> setup;
    std::string script;
    // Frame numbers count from 0, so a frame of 0 captures the screen's very first frame.
    int frame;
};

// A full table with the longest texts the score server sends, a last score
// and a best.
void FillOnlineTable() {
    // Fills every row so the table's layout is shown at its fullest rather than with gaps.
    for (std::size_t i = 0; i < services::kOnlineRows; ++i) {
        services::OnlineNames[i] = i == 0 ? "wwwwwwwwww" : "player " + std::to_string(i);
        // Levels fall by 97 and scores by 9876543 per row: row 0 gets 999 and 99999999, row 1 gets
        // 902 and 90123456.
        services::OnlineLevels[i] = std::to_string(999 - 97 * i);
        services::OnlineScores[i] = std::to_string(99999999 - 9876543 * i);
    }
    world::Score = 1250;
    services::PersonalBest = 123456789;
    services::PlayerName = "Santa 2";
}

TEST(Capture, EveryScreen) {
    const Shot shots[] = {
        {"main_menu", {}, {}, "", 2},
        {"main_menu_credits_lit", {}, [] { shell::MenuChoice = 3; }, "", 2},
        {"main_menu_close_lit", {}, [] { shell::MenuChoice = 5; }, "", 2},
        {"main_menu_online_lit", {}, [] { shell::MenuChoice = 4; }, "", 2},
        {"main_menu_notice",
         {},
         [] {
             // A flag of 1 marks a newer version as known, which makes the menu's bottom line
             // alternate between these two lines and the credit line.
             shell::VersionNotice = {1, "new version (v1.2) is", "available from website."};
             // Starting the tick at 60 skips the notice's wait, so the notice can be on screen by
             // the captured frame 2 rather than only from the 61st frame.
             shell::NoticeTick = 60;
         },
         "",
         2},
        {"quit_dialog", {}, {}, "at 2 tap Escape\n", 4},
        {"instructions", shell::ShowInstructions, {}, "at 1 move 900 50\n", 2},
        {"credits", shell::ShowCredits, {}, "", 2},
        {"options", shell::RunOptionsMenu, [] { services::FullScreen = 0; }, "", 2},
        {"options_redefine_keys", shell::RunOptionsMenu, [] { shell::OptionsChoice = 4; }, "", 2},
        {"difficulty", shell::SelectDifficulty, {}, "", 2},
        {"difficulty_easy", shell::SelectDifficulty, [] { services::Difficulty = 1; }, "", 2},
        {"story", shell::ShowStory, {}, "idle tap Space\n", 0},
        {"controls", shell::RedefineKeysScreen, {}, "", 2},
        {"controls_asking_up",
         shell::RedefineKeysScreen,
         {},
         "at 1 tap Tab\nidle press A\nidle press B\n",
         3},
        {"name_editor_first_run", [] { shell::EditPlayerName(shell::NameWarning::FirstRun); }, {}, "", 2},
        {"name_editor", [] { shell::EditPlayerName(shell::NameWarning::None); },
         [] { services::PlayerName = "Santa 2"; }, "", 2},
        {"highscores", [] { shell::ShowHighscores(shell::Exchange::WhenAsked); }, {}, "", 2},
        {"highscores_rows", [] { shell::ShowHighscores(shell::Exchange::WhenAsked); }, FillOnlineTable, "",
         2},
        {"sync_notice", shell::DrawSyncNotice, {}, "", 0},
    };
    // The path is relative to the working directory, so the folder lands wherever the tests run.
    std::filesystem::create_directories("captures");
    for (const Shot& shot : shots) {
        // A fresh run for each shot, so no shot's input or state carries into the next.
        frontend_test::ScreenRun run;
        run.play = shot.screen;
        run.setup = shot.setup;
        run.script = shot.script;
        run.captures = {shot.frame};
        // The run stops right after the captured frame: a frame of 2 plays frames 0, 1 and 2.
        run.frameLimit = shot.frame + 1;
        auto result = frontend_test::RunGame(run);
        // If a screen ends before its frame, no capture exists and the test stops here with the
        // run's message.
        ASSERT_EQ(result.frameCaptures.count(shot.frame), 1u) << shot.name << ": " << result.message;
        EXPECT_TRUE(platform::WritePngRgb(result.frameCaptures[shot.frame], "captures/" + shot.name + ".png"))
            << shot.name;
    }
}

}  // namespace
