// A whole game to its end, headless, with the game-over dialog answered by the
// fire key: the highscore screen exchanges scores with a real snatchkin-scored
// on loopback, or ends the exchange within the library's time-outs when the
// server is stopped or never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "actors/hero_state.h"
#include "services/online/request_queue.h"
#include "services/settings_values.h"
#include "shell/front_end_state.h"
#include "shell/online_sync.h"
#include "tests/highscores/highscore_frames.h"
#include "tests/online/score_server_variable.h"
#include "tests/online/silent_listener.h"
#include "tests/play/play_run.h"
#include "tests/server/child_server.h"
#include "tests/temp_path.h"
#include "world/game_progress.h"

namespace {

using namespace highscores_test;
using End = shell::HeadlessResult::End;
using std::chrono::steady_clock;
using testing_support::ScoreServerVariable;

constexpr int kScore = 500;

// The player's last life ends at once with kScore; fire answers the game-over
// dialog, which leads to the highscore screen with an exchange.
play_test::PlayRun LastLifeLost() {
    play_test::PlayRun run;
    run.script = "idle tap LCtrl\n";
    run.setup = [] { services::PlayerName = "Santa 2"; };
    return run;
}

void LoseTheLastLife(int frame) {
    play_test::KeepHeroSafe();
    if (frame != 1) return;
    world::Lives = 1;
    world::Score = kScore;
    world::Dying = 1;
}

// The frame of the game-over dialog; the game's last frame follows it, then
// the highscore screen, the sync notice, and the screen after the exchange.
// Found with another key for the dialog, which ends the game there.
int GameOverFrame() {
    static const int found = [] {
        int dialog = -1;
        auto run = LastLifeLost();
        run.script = "idle tap Space\n";
        run.onFrame = [&dialog](int frame) {
            LoseTheLastLife(frame);
            if (dialog < 0 && world::GameState >= world::kGameOver) dialog = frame;
        };
        run.frameLimit = 400;
        play_test::RunPlay(run);
        return dialog;
    }();
    return found;
}

struct Played {
    shell::HeadlessResult result;
    platform::Pixels notice, after;
    steady_clock::duration exchange{};  // from the notice to the next frame
};

Played PlayToGameOver(const std::string& base, const std::function<void()>& setup = {}) {
    const int dialog = GameOverFrame();
    EXPECT_GT(dialog, 0);
    ScoreServerVariable variable(base);
    Played played;
    steady_clock::time_point noticeShown;
    auto run = LastLifeLost();
    if (setup)
        run.setup = [setup] {
            services::PlayerName = "Santa 2";
            setup();
        };
    run.captures = {dialog + 3, dialog + 4};
    run.frameLimit = dialog + 5;
    run.onFrame = [&](int frame) {
        LoseTheLastLife(frame);
        if (frame == dialog + 3) noticeShown = steady_clock::now();
        if (frame == dialog + 4) played.exchange = steady_clock::now() - noticeShown;
    };
    played.result = play_test::RunPlay(run);
    played.notice = played.result.frameCaptures[dialog + 3];
    played.after = played.result.frameCaptures[dialog + 4];
    return played;
}

// The screen as it shows the rows after this game: its score is the new best.
platform::Pixels ScreenAfterTheGame(const std::vector<Row>& rows) {
    return ScreenFrame([&] {
        world::Score = kScore;
        services::PersonalBest = kScore;
        services::PlayerName = "Santa 2";
        PutRows(rows);
    });
}

void Keep(const platform::Pixels& picture, const std::string& name) {
    std::filesystem::create_directories("captures");
    EXPECT_TRUE(platform::WritePngRgb(picture, "captures/" + name + ".png")) << name;
}

std::string Column(const std::string& dump, const char* column, std::size_t i) {
    return shell::DumpValue(dump, std::string(column) + "[" + std::to_string(i) + "]").value_or("none");
}

TEST(GameOverSync, TheScoreGoesToTheServerAndTheTableComesBackOnTheScreen) {
    const auto db = testing_support::TempPathForThisTest("scores.db");
    testing_support::ChildServer server(db.string(), {"--current-version", "1.2", "--accept-unproved"});
    ASSERT_GT(server.Port(), 0);
    for (const char* earlier :
         {"snatchkin_win.php?option=addscore&user=rudolph&level=4&point=900&date=09%20Dec"
          "%202026&version=1.1&platform=windows",
          "snatchkin_win.php?option=addscore&user=elf&level=1&point=120&date=10%20Dec%202026"
          "&version=1.1&platform=windows"}) {
        const auto sent = server.Send(earlier);
        ASSERT_TRUE(sent && sent->status == 200);
    }

    const auto played = PlayToGameOver(server.Base());
    ASSERT_EQ(played.result.end, End::FrameLimit) << played.result.message;
    const std::vector<Row> table = {{"rudolph", "4", "900"}, {"santa 2", "1", "500"}, {"elf", "1", "120"}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(Column(played.result.dump, "OnlineNames", i), table[i].name) << i;
        EXPECT_EQ(Column(played.result.dump, "OnlineLevels", i), table[i].level) << i;
        EXPECT_EQ(Column(played.result.dump, "OnlineScores", i), table[i].score) << i;
    }
    EXPECT_EQ(Column(played.result.dump, "OnlineScores", 3), "-");
    EXPECT_EQ(shell::DumpValue(played.result.dump, "VersionNotice.line1"), "new version (v1.2) is");

    Keep(played.notice, "game_over_sync_notice");
    Keep(played.after, "game_over_synced");
    EXPECT_TRUE(
        DifferenceBox(played.notice, frontend_test::DrawnFrame([] { shell::DrawSyncNotice(); })).Empty());
    EXPECT_TRUE(DifferenceBox(played.after, ScreenAfterTheGame(table)).Empty());
    testing_support::RemoveDatabase(db);
}

TEST(GameOverSync, WithoutAnAnsweringServerTheExchangeEndsInTimeAndShowsNoRows) {
    // The table and the version: two exchanges, each ended by the library's
    // time-out at the latest. A server that never answers holds both that long.
    const auto timeout = services::online::RequestLimits{}.transferTimeout;
    const auto bound = 2 * timeout + std::chrono::milliseconds(1500);
    struct Case {
        const char* server;
        std::function<int()> port;
        std::chrono::milliseconds atLeast;
    };
    std::optional<testing_support::SilentListener> silent;
    const Case cases[] = {
        {"stopped", [] { return testing_support::ClosedPort(); }, {}},
        {"silent", [&silent] { return silent.emplace().Port(); }, 2 * timeout},
    };
    for (const Case& c : cases) {
        const auto played = PlayToGameOver(testing_support::LoopbackBase(c.port()), [] {
            PutRows({{"rudolph", "4", "900"}, {"elf", "1", "120"}});
        });
        EXPECT_EQ(played.result.end, End::FrameLimit) << c.server << ": " << played.result.message;
        EXPECT_LT(played.exchange, bound) << c.server;
        EXPECT_GE(played.exchange, c.atLeast) << c.server;
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(Column(played.result.dump, "OnlineScores", i), "-");
        EXPECT_EQ(shell::DumpValue(played.result.dump, "VersionNotice.flag"), "0");
        EXPECT_TRUE(DifferenceBox(played.after, ScreenAfterTheGame({})).Empty()) << c.server;
        Keep(played.after, std::string("game_over_") + c.server + "_server");
    }
}

}  // namespace
