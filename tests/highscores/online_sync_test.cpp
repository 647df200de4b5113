// The exchange from the highscore screen against a server with canned
// answers: what is sent, how the answer fills the table, and the version
// notice.
#include "shell/online_sync.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/state_registry.h"
#include "services/online_table.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/front_end_state.h"
#include "tests/highscores/highscore_frames.h"
#include "tests/online/loopback_servers.h"
#include "tests/online/score_server_variable.h"
#include "tests/temp_path.h"
#include "world/game_progress.h"

namespace {

using namespace highscores_test;
using End = shell::HeadlessResult::End;

// Answers the table and the version with the texts and statuses given, an
// add-score with "ok"; keeps every request text without its time and signature.
class CannedServer {
public:
    // An answer the canned server gives: the body is sent as plain text, and the status defaults
    // to 200, so a case names a status only when it wants a failure.
    struct Answer {
        std::string body;
        int status = 200;
    };
    // The table and version answers are captured by value into the handler, so the caller's Answer
    // objects need not outlive the constructor.
    CannedServer(Answer table, Answer version) {
        http.server.Get("/scores/(.*)",
                        [this, table, version](const httplib::Request& request, httplib::Response& response) {
                            // The raw target still holds the query string, so a recorded request
                            // starts at the script name, e.g.
                            // "snatchkin_win.php?option=getscore&nbscore=10".
                            const std::string target = request.target.substr(std::string("/scores/").size());
                            {
                                std::lock_guard lock(mutex_);
                                // The text is cut at the first "&t=", dropping it and everything
                                // after it; a target without "&t=" gives npos and is kept whole.
                                // The handler can run on the server's thread, so this lock pairs
                                // with the one in Requests.
                                requests_.push_back(target.substr(0, target.find("&t=")));
                            }
                            const std::string option = request.get_param_value("option");
                            // The handler picks the answer by the option parameter: "getscore"
                            // gets the table answer and "getversion" the version answer. Anything
                            // else, such as addscore, gets "ok\n" with status 200.
                            const Answer answer = option == "getscore"     ? table
                                                  : option == "getversion" ? version
                                                                           : Answer{"ok\n"};
                            response.status = answer.status;
                            response.set_content(answer.body, "text/plain");
                        });
        http.Start();
    }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        // Hands out a copy taken under the lock, so a test can compare it while the server thread
        // is still free to append.
        return requests_;
    }
    std::string Base() const { return http.Base(); }

private:
    std::mutex mutex_;
    std::vector<std::string> requests_;
    // Members are destroyed in reverse order of declaration, so this server stops before the mutex
    // and the list that its handler uses are destroyed.
    testing_support::TestHttpServer http;  // stopped first
};

// An empty body: a table answer with no rows at all.
const CannedServer::Answer kNoRows{""};
// The same version the game sends as its own, so the version test shows that it leaves the notice
// as it was.
const CannedServer::Answer kOurVersion{"snatchkin\n1.1\n"};

struct Synced {
    shell::HeadlessResult result;
    platform::Pixels after;  // the screen after the exchange
};

// The screen opened with an exchange at once: frame 0 before it, frame 1 the
// notice, frame 2 the screen after it.
Synced OpenWithSync(CannedServer& server, const std::function<void()>& setup) {
    // The variable lives until the function returns, so it covers the whole run.
    testing_support::ScoreServerVariable variable(server.Base());
    frontend_test::ScreenRun run;
    run.setup = setup;
    run.play = [] { shell::ShowHighscores(shell::Exchange::AtOnce); };
    // Only frame 2 is captured, and it is read back below by that frame number.
    run.captures = {2};
    // Three frames, 0 to 2, are enough for before, notice and after. The run then ends with
    // End::FrameLimit, which the tests treat as the normal end.
    run.frameLimit = 3;
    Synced synced{frontend_test::RunGame(run), {}};
    synced.after = synced.result.frameCaptures[2];
    return synced;
}

// Row i is named "elf i" with level i+1 and score 9000-i. For example, a count of 2 gives ("elf
// 0","1","9000") and ("elf 1","2","8999").
std::vector<Row> NumberedRows(int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"elf " + std::to_string(i), std::to_string(i + 1), std::to_string(9000 - i)});
    return rows;
}

std::string AnswerOf(const std::vector<Row>& rows) {
    std::string body;
    // Each row becomes three lines: name, level and score, each ending in "\n". No rows give the
    // empty body.
    for (const Row& row : rows) body += row.name + "\n" + row.level + "\n" + row.score + "\n";
    return body;
}

std::string Column(const std::string& dump, const char* column, std::size_t i) {
    // Reads entries such as "OnlineNames[3]" from the run's dump. A missing entry reads as "none",
    // so it fails the comparison rather than matching an empty text.
    return shell::DumpValue(dump, std::string(column) + "[" + std::to_string(i) + "]").value_or("none");
}

TEST(OnlineSync, TheAnswersRowsFillTheTableUpToTenAndTheRestStayHidden) {
    // 12 rows test the cut at ten, 4 rows a partly filled table, and 0 an empty answer.
    for (int sent : {12, 4, 0}) {
        const auto rows = NumberedRows(sent);
        CannedServer server({AnswerOf(rows)}, kOurVersion);
        // Rows of an earlier exchange do not survive this one.
        const auto synced = OpenWithSync(server, [] { PutRows(NumberedRows(10)); });
        ASSERT_EQ(synced.result.end, End::FrameLimit) << synced.result.message;

        // For example, 12 sent rows give 10 filled rows and 4 sent rows give 4.
        const std::size_t filled = std::min<std::size_t>(rows.size(), 10);
        for (std::size_t i = 0; i < 10; ++i) {
            // Rows past the filled ones must hold the empty placeholder: dots for the name and "-"
            // for the level and score.
            const Row expected = i < filled ? rows[i] : Row{"..........", "-", "-"};
            EXPECT_EQ(Column(synced.result.dump, "OnlineNames", i), expected.name)
                << sent << " rows, row " << i;
            EXPECT_EQ(Column(synced.result.dump, "OnlineLevels", i), expected.level)
                << sent << " rows, row " << i;
            EXPECT_EQ(Column(synced.result.dump, "OnlineScores", i), expected.score)
                << sent << " rows, row " << i;
        }
        // The reference screen is drawn with just the shown rows, so the screen after the exchange
        // must match it exactly.
        const std::vector<Row> shown(rows.begin(), rows.begin() + static_cast<long>(filled));
        EXPECT_TRUE(DifferenceBox(synced.after, ScreenFrame([&] { PutRows(shown); })).Empty())
            << sent << " rows";
    }
}

TEST(OnlineSync, AFailedTableFetchLeavesNoRows) {
    // Each failing status must clear the ten preset rows, and must not take the three rows in the
    // body either.
    for (int status : {500, 403, 404}) {
        CannedServer server({AnswerOf(NumberedRows(3)), status}, kOurVersion);
        const auto synced = OpenWithSync(server, [] { PutRows(NumberedRows(10)); });
        ASSERT_EQ(synced.result.end, End::FrameLimit) << synced.result.message;
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(Column(synced.result.dump, "OnlineScores", i), "-");
        EXPECT_TRUE(DifferenceBox(synced.after, ScreenFrame({})).Empty()) << status;
    }
}

TEST(OnlineSync, TheLastScoreIsSentBeforeTheTableOnlyWhenAboveZero) {
    struct Case {
        int score;
        std::vector<std::string> requests;
    };
    // These are the request texts in order, without their time and signature. A score of 0 fetches
    // only the table and the version, while 1250 sends the addscore first. The name goes out in
    // lower case with its space as %20.
    const Case cases[] = {
        {0,
         {"snatchkin_win.php?option=getscore&nbscore=10", "VersionCheck.php?option=getversion&nbscore=30"}},
        {1250,
         {"snatchkin_win.php?option=addscore&user=santa%202&level=3&point=1250&date=24%20Dec%202026&version="
          "1.1"
          "&platform=windows",
          "snatchkin_win.php?option=getscore&nbscore=10", "VersionCheck.php?option=getversion&nbscore=30"}},
    };
    for (const Case& c : cases) {
        CannedServer server(kNoRows, kOurVersion);
        OpenWithSync(server, [&] {
            services::PlayerName = "Santa 2";
            world::Score = c.score;
            world::Level = 3;
        });
        // The lists are compared whole, which checks both the order and that no extra request was
        // made.
        EXPECT_EQ(server.Requests(), c.requests) << "score " << c.score;
    }
}

TEST(OnlineSync, OnlyAnotherVersionSetsTheNoticeAndAFailedCheckKeepsOne) {
    const shell::VersionNoticeState earlier = {1, "new version (v1.3) is", "available from website."};
    const shell::VersionNoticeState none = {};
    struct Case {
        CannedServer::Answer version;
        shell::VersionNoticeState before, after;
    };
    // An answer lists pairs of name and version lines, and only the "snatchkin" pair counts, as
    // the third case shows. A different version sets the notice or replaces an earlier one. The
    // same version, no matching name or a missing version line leaves the notice as it was, and so
    // does a 403.
    const Case cases[] = {
        {{"snatchkin\n1.2\n"}, none, {1, "new version (v1.2) is", "available from website."}},
        {{"snatchkin\n1.2\n"}, earlier, {1, "new version (v1.2) is", "available from website."}},
        {{"other\n2.0\nsnatchkin\n1.4\n"}, none, {1, "new version (v1.4) is", "available from website."}},
        {{"snatchkin\n1.1\n"}, none, none},
        {{"snatchkin\n1.1\n"}, earlier, earlier},
        {{"other\n1.2\n"}, none, none},
        {{"snatchkin\n"}, none, none},
        {{"snatchkin\n1.2\n", 403}, earlier, earlier},
    };
    for (const Case& c : cases) {
        CannedServer server(kNoRows, c.version);
        const auto synced = OpenWithSync(server, [&] { shell::VersionNotice = c.before; });
        ASSERT_EQ(synced.result.end, End::FrameLimit) << synced.result.message;
        // The fields are checked one by one, so a failure names the field that differs together
        // with the answer body that caused it.
        EXPECT_EQ(shell::VersionNotice.flag, c.after.flag) << c.version.body;
        EXPECT_EQ(shell::VersionNotice.line1, c.after.line1) << c.version.body;
        EXPECT_EQ(shell::VersionNotice.line2, c.after.line2) << c.version.body;
    }
}

TEST(OnlineSync, TheFireKeyOnTheScreenSyncsWithTheTeleportSound) {
    for (int soundOn : {1, 0}) {
        CannedServer server({AnswerOf(NumberedRows(2))}, kOurVersion);
        testing_support::ScoreServerVariable variable(server.Base());
        frontend_test::ScreenRun run;
        run.setup = [soundOn] { services::SoundOn = soundOn; };
        // With WhenAsked nothing is fetched on opening; the LCtrl tap at frame 1 starts the
        // exchange.
        run.play = [] { shell::ShowHighscores(shell::Exchange::WhenAsked); };
        run.script = "at 1 tap LCtrl\n";
        run.frameLimit = 5;
        const auto result = frontend_test::RunGame(run);
        EXPECT_EQ(result.end, End::FrameLimit) << result.message;
        // Exactly two requests are made, with no addscore before the table.
        EXPECT_EQ(server.Requests().size(), 2u) << "the table and the version";
        EXPECT_EQ(Column(result.dump, "OnlineNames", 1), "elf 1");
        // The teleport sound must have started only in the run with sound on.
        EXPECT_EQ(frontend_test::Started("teleport"), soundOn == 1);
    }
}

// A fetched table is saved at once, and as the file can keep it: a text
// longer than a line of the file holds comes back from a save and a load as
// the table held it, and saves again to the same bytes.
TEST(OnlineSync, AFetchedTableIsSavedAtOnceAndComesBackFromTheFileAsFetched) {
    std::string longName;
    // 300 letters cycling through a to z, longer than the 255 characters the table keeps.
    for (int i = 0; i < 300; ++i) longName += static_cast<char>('a' + i % 26);
    CannedServer server({AnswerOf({{longName, "7", "12345"}})}, kOurVersion);
    const auto folder = testing_support::TempPathForThisTest("fetched_table");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    testing_support::ScoreServerVariable variable(server.Base());
    frontend_test::ScreenRun run;
    run.play = [] { shell::ShowHighscores(shell::Exchange::AtOnce); };
    run.workDir = folder.string();
    run.frameLimit = 3;  // cut off after the exchange, before any save of the shut-down
    const auto result = frontend_test::RunGame(run);
    ASSERT_EQ(result.end, End::FrameLimit) << result.message;
    // The table holds only the first 255 characters of the fetched name.
    EXPECT_EQ(Column(result.dump, "OnlineNames", 0), longName.substr(0, 255));

    const auto readFile = [&folder] {
        std::ifstream in(folder / "settings.dat", std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), {}};
    };
    // The file as the exchange itself wrote it, since the run stops before any shut-down save.
    const std::string saved = readFile();
    const auto before = std::filesystem::current_path();
    // The run used this folder as its working directory, and loading and saving here use the same
    // settings.dat.
    std::filesystem::current_path(folder);
    // Clears the in-memory state, so the values checked next can only come from the file.
    platform::ResetAllState();
    services::LoadSettings();
    EXPECT_EQ(services::OnlineNames[0], longName.substr(0, 255));
    EXPECT_EQ(services::OnlineScores[0], "12345");
    services::SaveSettings();
    std::filesystem::current_path(before);
    // Saving the loaded values gives the same bytes, so nothing beyond the 255-character cut is
    // lost in the round trip.
    EXPECT_EQ(readFile(), saved);
    std::filesystem::remove_all(folder);
}

}  // namespace
