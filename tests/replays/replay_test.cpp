// The bot's kept games replayed: each must end in exactly the state dump kept
// beside it, so a change that alters play in any way shows here. After a
// deliberate change of the rules, regenerate the games and their dumps (see
// HACKING.md) and say so in the commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/headless_run.h"
#include "tools/bot/replay.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(SNATCHKIN_SOURCE_DIR) / "tests" / "replays";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<fs::path> KeptGames() {
    std::vector<fs::path> games;
    for (const auto& entry : fs::directory_iterator(kFolder))
        if (entry.path().extension() == ".txt") games.push_back(entry.path());
    std::sort(games.begin(), games.end());
    return games;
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

TEST(Replays, EveryKeptGameEndsInItsKeptDump) {
    std::vector<fs::path> games = KeptGames();
    ASSERT_FALSE(games.empty()) << "no games kept in " << kFolder;
    for (const fs::path& game : games) {
        fs::path dumpPath = fs::path(game).replace_extension(".dump");
        bot::Replay replay = bot::ReplayScript(ReadFile(game));
        ASSERT_TRUE(replay.ok) << game.filename() << ": " << replay.message;
        std::string kept = ReadFile(dumpPath);
        EXPECT_EQ(replay.dump, kept) << game.filename() << ": " << FirstDifference(replay.dump, kept);
    }
}

// What the kept games must show: each ends back at the main menu after the
// player quit, having reached level 5 with every item layout won on the way.
TEST(Replays, TheKeptGamesReachLevelFiveAndQuitToTheMenu) {
    for (const fs::path& game : KeptGames()) {
        std::string dump = ReadFile(fs::path(game).replace_extension(".dump"));
        EXPECT_EQ(shell::DumpValue(dump, "Level"), "5") << game.filename();
        EXPECT_EQ(shell::DumpValue(dump, "GameState"), "5") << game.filename();
    }
}

// Drawing does not change play: the same stretch of a kept game, drawn and
// not, ends in the same dump, so the replays can skip the drawing.
TEST(Replays, DrawingChangesNothingThatIsDumped) {
    std::string script = ReadFile(KeptGames().front());
    shell::HeadlessRun run;
    std::istringstream first(script);
    std::string word;
    first >> word >> word >> word >> run.seed;
    run.script = script;
    run.frameLimit = 4000;
    shell::HeadlessResult drawn = shell::RunHeadless(run);
    run.draw = false;
    shell::HeadlessResult plain = shell::RunHeadless(run);
    ASSERT_EQ(drawn.frames, run.frameLimit) << drawn.message;
    EXPECT_EQ(plain.dump, drawn.dump) << FirstDifference(plain.dump, drawn.dump);
}

}  // namespace
