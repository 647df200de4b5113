// The bot's kept games replayed: each must end in exactly the state dump kept
// beside it, so a change that alters play in any way shows here. After a
// deliberate change of the rules, regenerate the games and their dumps (see
// HACKING.md) and say so in the commit.
#include "tools/bot/replay.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(SNATCHKIN_SOURCE_DIR) / "tests" / "replays";

using testing_support::ReadFile;

// A kept game is its script, headed by the options that replay it, and
// beside it the dump its replay ends in.
std::vector<fs::path> KeptGames() {
    std::vector<fs::path> games;
    for (const auto& entry : fs::directory_iterator(kFolder))
        if (entry.path().extension() == ".txt" && ReadFile(entry.path()).starts_with("# snatchkin-headless "))
            games.push_back(entry.path());
    std::sort(games.begin(), games.end());
    return games;
}

constexpr const char* kRegenerate = "cmake --build build --target replay-fixtures";

// A kept game is its script and its dump: one without the other is a fault.
TEST(Replays, TheKeptGamesAreWhole) {
    std::vector<fs::path> games = KeptGames();
    if (games.empty()) GTEST_SKIP() << "no games kept in " << kFolder << ": " << kRegenerate;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".dump") continue;
        EXPECT_TRUE(fs::exists(fs::path(entry.path()).replace_extension(".txt"))) << entry.path();
    }
    for (const fs::path& game : games)
        EXPECT_TRUE(fs::exists(fs::path(game).replace_extension(".dump"))) << game << ": " << kRegenerate;
}

// The first line that differs, to say where two dumps part.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream la(a), lb(b);
    for (std::string x, y; std::getline(la, x) || std::getline(lb, y);) {
        if (!std::getline(lb, y)) y = "(end)";
        if (x != y) return x + "  versus kept  " + y;
    }
    return "";
}

// One test per kept game, replayed with its sounds and with the sounds only
// timed (as proofs replay them: every start, stop and end falls on the same
// frame, the level-complete jingle cut off only while it plays), so that
// ctest replays them side by side.
class KeptGame : public testing::TestWithParam<std::tuple<fs::path, bool>> {};

TEST_P(KeptGame, EndsInItsKeptDump) {
    const auto& [game, sound] = GetParam();
    bot::Replay replay = bot::ReplayScript(ReadFile(game), sound);
    ASSERT_TRUE(replay.ok) << game.filename() << ": " << replay.message;
    std::string kept = ReadFile(fs::path(game).replace_extension(".dump"));
    EXPECT_EQ(replay.dump, kept) << game.filename() << ": " << FirstDifference(replay.dump, kept);
}

// game.level1.txt is Replays/KeptGame.EndsInItsKeptDump/game_level1_sound and
// .../game_level1_timed; with no games kept, TheKeptGamesAreWhole says so.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptGame);
INSTANTIATE_TEST_SUITE_P(Replays, KeptGame, testing::Combine(testing::ValuesIn(KeptGames()), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<fs::path, bool>>& info) {
                             std::string name = std::get<0>(info.param).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + (std::get<1>(info.param) ? "_sound" : "_timed");
                         });

// The options of a kept game's first line, "--seed N --frames M".
std::string RunnerOptions(const std::string& script) {
    const std::string head = "# snatchkin-headless ";
    return script.substr(head.size(), script.find('\n') - head.size());
}

// A game played by one build must replay the same on any other: other
// compiler, other optimisation, other processor. ReplaysOnClang (CMakeLists.txt
// beside this file) names a runner built by clang at -O3 for this machine's
// processor; each kept game it replays must end in the kept dump.
TEST(Replays, AnotherBuildEndsEveryKeptGameInItsKeptDump) {
    const char* runner = std::getenv("SNATCHKIN_OTHER_RUNNER");
    if (!runner)
        GTEST_SKIP() << "no other build's runner named (SNATCHKIN_OTHER_RUNNER; ctest -R ReplaysOnClang)";
    ASSERT_TRUE(fs::exists(runner)) << runner;
    const fs::path dump = testing_support::TempPathForThisTest("dump");
    for (const fs::path& game : KeptGames()) {
        const std::string command = std::string(runner) + " --no-draw --no-sound " +
                                    RunnerOptions(ReadFile(game)) + " --script '" + game.string() +
                                    "' --dump '" + dump.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string played = ReadFile(dump), kept = ReadFile(fs::path(game).replace_extension(".dump"));
        EXPECT_EQ(played, kept) << game.filename() << ": " << FirstDifference(played, kept);
    }
    fs::remove(dump);
}

// The level a kept game's second line says it reached.
std::string ClaimedLevel(const std::string& script) {
    const std::string mark = "# played by snatchkin-bot: level ";
    std::size_t at = script.find(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    return script.substr(at, script.find(' ', at) - at);
}

// What the kept games must show: each ends back at the main menu after the
// player quit, at the level it says it reached (5: every item layout won).
TEST(Replays, TheKeptGamesReachTheirLevelAndQuitToTheMenu) {
    for (const fs::path& game : KeptGames()) {
        std::string dump = ReadFile(fs::path(game).replace_extension(".dump"));
        EXPECT_EQ(shell::DumpValue(dump, "Level"), ClaimedLevel(ReadFile(game))) << game.filename();
        EXPECT_EQ(shell::DumpValue(dump, "GameState"), "5") << game.filename();
    }
}

// Each kept game is kept as a run too (tools/run-fixtures), and
// snatchkin-verify, in one process for all of them as the score server runs
// it, proves each at the score and level its dump says.
TEST(Replays, EveryKeptGameProvesItsRun) {
    if (KeptGames().empty()) GTEST_SKIP() << "no games kept: " << kRegenerate;
    std::string command = SNATCHKIN_VERIFY;
    for (const fs::path& game : KeptGames()) {
        const fs::path run = fs::path(game).replace_extension(".skrun");
        ASSERT_TRUE(fs::exists(run)) << run << ": cmake --build build --target run-fixtures";
        command.append(" ").append(run.string());
    }
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    EXPECT_EQ(::pclose(pipe), 0) << output;
    std::istringstream lines(output);
    for (const fs::path& game : KeptGames()) {
        const std::string dump = ReadFile(fs::path(game).replace_extension(".dump"));
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << output;
        const std::string proved = fs::path(game).replace_extension(".skrun").string() +
                                   ": OK score=" + shell::DumpValue(dump, "Score").value_or("?") +
                                   " level=" + shell::DumpValue(dump, "Level").value_or("?") + " frames=";
        EXPECT_TRUE(line.starts_with(proved)) << line << "\nexpected: " << proved;
    }
}

// The proof that every item layout can be won with the real rules: one whole
// game kept, reaching level 5.
TEST(Replays, AWholeGameReachesLevelFive) {
    const fs::path game = kFolder / "game.txt";
    ASSERT_TRUE(fs::exists(game)) << kRegenerate;
    EXPECT_EQ(ClaimedLevel(ReadFile(game)), "5");
}

// Drawing does not change play: a game drawn and not drawn ends in the same
// dump, so the replays can skip the drawing. This one climbs, walks and
// presses fire among the elves and minecarts.
constexpr const char* kWalkAbout =
    "at 0 tap Enter\n"
    "at 10 tap Enter\n"
    "after 5 tap Enter\n"
    "idle tap Space\n"
    "after 20 press Right\n"
    "after 19 release Right\n"
    "after 0 press Up\n"
    "after 60 release Up\n"
    "after 0 press Right\n"
    "after 40 tap LCtrl\n"
    "after 30 release Right\n"
    "after 0 press Down\n"
    "after 80 release Down\n"
    "after 0 press Left\n"
    "idle tap Space\n"
    "after 30 press Right\n";

TEST(Replays, DrawingChangesNothingThatIsDumped) {
    shell::HeadlessRun run;
    run.seed = 3;
    run.script = kWalkAbout;
    run.frameLimit = 900;
    shell::HeadlessResult drawn = shell::RunHeadless(run);
    run.draw = false;
    shell::HeadlessResult plain = shell::RunHeadless(run);
    ASSERT_EQ(drawn.frames, run.frameLimit) << drawn.message;
    ASSERT_TRUE(shell::DumpValue(drawn.dump, "HeroX") != "84" || shell::DumpValue(drawn.dump, "Lives") != "3")
        << "the walk did not get under way";
    EXPECT_EQ(plain.dump, drawn.dump) << FirstDifference(plain.dump, drawn.dump);
}

}  // namespace
