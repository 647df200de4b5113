// A whole game to its end, headless, with the game-over dialog answered by the
// fire key: the highscore screen sends the score with the game's run to a
// real snatchkin-scored on loopback, which proves it with snatchkin-verify, or
// ends the exchange within the library's time-outs when the server is
// stopped or never answers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "actors/hero_state.h"
#include "services/online/request_queue.h"
#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "services/settings_values.h"
#include "shell/front_end_state.h"
#include "shell/online_sync.h"
#include "tests/highscores/highscore_frames.h"
#include "tests/online/score_server_variable.h"
#include "tests/online/silent_listener.h"
#include "tests/play/play_run.h"
#include "tests/read_file.h"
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
        play_test::RunGame(run);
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
    played.result = play_test::RunGame(run);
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

using testing_support::ReadFile;

// The short real game (short_game.txt) played headless from a first start,
// kept as a run at `runPath`, its game-over dialog answered with fire.
shell::HeadlessResult PlayShortGame(const std::string& base, const std::filesystem::path& runPath) {
    ScoreServerVariable variable(base);
    shell::HeadlessRun run;
    run.seed = 7;
    run.script = ReadFile(std::filesystem::path(SNATCHKIN_SOURCE_DIR) / "tests/highscores/short_game.txt");
    run.runPath = runPath.string();
    run.draw = false;
    run.frameLimit = 4000;  // the game is over before frame 3000; the highscore screen then waits
    return shell::RunHeadless(run);
}

httplib::Result PostRun(const testing_support::ChildServer& server, int point, const std::string& run) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::seconds(20));
    const std::string request = services::online::AddScoreRequest("player1", 1, point, "09 Dec 2026", "1.1");
    return client.Post(
        "/scores/" + services::online::SignedRequest(request, services::online::OnlineRequestKey,
                                                     services::online::SystemUnixSeconds()),
        run, "application/octet-stream");
}

std::string Answer(const httplib::Result& result) {
    return result ? std::to_string(result->status) + " " + result->body : "no answer";
}

TEST(GameOverSync, TheScoreGoesWithItsRunTheServerProvesItAndTheRowComesBack) {
    const auto db = testing_support::TempPathForThisTest("scores.db");
    const auto runPath = testing_support::TempPathForThisTest("game.skrun");
    testing_support::ChildServer server(
        db.string(), {"--current-version", "1.2", "--verifier", SNATCHKIN_VERIFY, "--accept-unproved"});
    ASSERT_GT(server.Port(), 0);
    for (const char* earlier :
         {"snatchkin_win.php?option=addscore&user=rudolph&level=4&point=900&date=09%20Dec"
          "%202026&version=1.1&platform=windows",
          "snatchkin_win.php?option=addscore&user=elf&level=1&point=120&date=10%20Dec%202026"
          "&version=1.1&platform=windows"}) {
        const auto sent = server.Send(earlier);
        ASSERT_TRUE(sent && sent->status == 200);
    }

    const auto played = PlayShortGame(server.Base(), runPath);
    ASSERT_EQ(played.end, End::FrameLimit) << played.message;
    EXPECT_EQ(shell::DumpValue(played.dump, "Score"), "800");
    const std::vector<Row> table = {{"rudolph", "4", "900"}, {"player1", "1", "800"}, {"elf", "1", "120"}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(Column(played.dump, "OnlineNames", i), table[i].name) << i;
        EXPECT_EQ(Column(played.dump, "OnlineLevels", i), table[i].level) << i;
        EXPECT_EQ(Column(played.dump, "OnlineScores", i), table[i].score) << i;
    }
    EXPECT_EQ(Column(played.dump, "OnlineScores", 3), "-");
    EXPECT_EQ(shell::DumpValue(played.dump, "VersionNotice.line1"), "new version (v1.2) is");

    // The web page lists the score as proved, its run the one the game kept.
    const std::string run = ReadFile(runPath);
    ASSERT_FALSE(run.empty());
    httplib::Client web("127.0.0.1", server.Port());
    const auto page = web.Get("/");
    ASSERT_TRUE(page);
    const std::size_t row = page->body.find("<td class=\"name\">player1</td>");
    ASSERT_NE(row, std::string::npos) << page->body;
    const std::size_t link = page->body.find("/runs/", row);
    ASSERT_NE(link, std::string::npos);
    const auto download = web.Get(page->body.substr(link, 6 + 64 + 6));
    ASSERT_TRUE(download);
    EXPECT_EQ(download->body, run);

    // The same run claiming 250 more is refused: counted once, by its hash,
    // and on a server that has not seen it, by the proof.
    EXPECT_EQ(Answer(PostRun(server, 1050, run)), "409 this run proves another score\n");
    const auto fresh = testing_support::TempPathForThisTest("fresh.db");
    testing_support::ChildServer other(fresh.string(), {"--verifier", SNATCHKIN_VERIFY});
    EXPECT_EQ(Answer(PostRun(other, 1050, run)).substr(0, 4), "422 ");
    EXPECT_EQ(Answer(other.Send(std::string(services::online::GetScoresRequest))), "200 ");
    EXPECT_EQ(Answer(PostRun(other, 800, run)), "200 ok\n");
    EXPECT_EQ(Answer(server.Send(std::string(services::online::GetScoresRequest))),
              "200 rudolph\n4\n900\nplayer1\n1\n800\nelf\n1\n120\n");
    testing_support::RemoveDatabase(db);
    testing_support::RemoveDatabase(fresh);
    std::filesystem::remove(runPath);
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
