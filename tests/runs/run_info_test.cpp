// What snatchkin-verify --info reads from a kept game agrees with the game's
// own end: its score is what its levels brought, its lives lost are what the
// game took, each at the frame a watcher starting there sees the hero die.
// A kept game played again leaves no settings file behind.
#include "tools/run_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"
#include "world/level_tables.h"

namespace {

namespace fs = std::filesystem;
using run_info::RunInfo;

constexpr int kStartLives = 3;  // no life is ever won back
constexpr int kPresent = 1;     // an item table's kind of a present

std::int64_t Value(std::string_view dump, std::string_view name) {
    return std::stoll(shell::DumpValue(dump, name).value_or("-1"));
}

using testing_support::ReadFile;

// The end figures the game itself left in its dump, as --info tells them.
void ExpectTheDumpsFigures(const RunInfo& info, std::string_view dump) {
    const shell::RunProof& proof = info.proof;
    ASSERT_TRUE(info.played) << info.unread << proof.reason;
    EXPECT_EQ(proof.played.score, Value(dump, "Score"));
    EXPECT_EQ(proof.played.level, Value(dump, "Level"));
    EXPECT_EQ(static_cast<std::int64_t>(info.livesLost.size()), kStartLives - Value(dump, "Lives"));
    std::int64_t points = 0;
    int level = 0;
    for (const auto& [number, figures] : info.levels) {
        EXPECT_EQ(number, ++level) << "every level played, in order";
        EXPECT_LE(figures.deliveryPoints, figures.points) << "level " << number;
        points += figures.points;
    }
    EXPECT_EQ(level, proof.played.level);
    EXPECT_EQ(points, proof.played.score) << "the levels' points add up to the score";
    // Aligned: every value starts in the same column.
    std::istringstream lines(run_info::InfoText(info));
    std::string line;
    while (std::getline(lines, line)) {
        EXPECT_EQ(line.find(": "), line.find(':')) << line;
        EXPECT_EQ(line.find_first_not_of(' ', line.find(':') + 1), std::size_t{16}) << line;
    }
}

// The state of the kept game played again for its first `frames` frames,
// in `folder` (a new one when empty).
std::string DumpAfter(const fs::path& file, int frames, const fs::path& folder = {}) {
    services::runs::Run run;
    EXPECT_EQ(shell::ReadRunFile(file.string(), shell::kDefaultMaxRunFrames, run), "");
    shell::HeadlessRun replay;
    replay.draw = false;
    replay.sound = false;
    replay.steps = shell::RunInputScript(run);
    replay.frameLimit = frames;
    replay.workDir = folder.string();
    replay.program = [&] { shell::PlayKeptGame(run.header); };
    return shell::RunHeadless(replay).dump;
}

TEST(RunInfo, TheBotsFirstLevelDeliveredEveryPresentAndScoredWhatItsDumpSays) {
    const fs::path kept = fs::path(SNATCHKIN_SOURCE_DIR) / "tests/replays";
    const RunInfo info =
        run_info::ReadRunInfo((kept / "game.level1.skrun").string(), shell::kDefaultMaxRunFrames);
    EXPECT_TRUE(info.proof.ok) << info.proof.reason;
    ExpectTheDumpsFigures(info, ReadFile(kept / "game.level1.dump"));
    const auto table = world::ItemLayoutTable(1);
    int presents = 0;
    for (int i = 0; i < table[0]; ++i) presents += table[1 + 3 * i + 2] == kPresent ? 1 : 0;
    ASSERT_TRUE(info.levels.contains(1));
    // The way out opens only once every present is in.
    EXPECT_GE(info.levels.at(1).deliveries, presents);
    EXPECT_GT(info.levels.at(1).deliveryPoints, 0);
}

// Whole, and cut off as a crash would leave it, after two lives.
TEST(RunInfo, AGameLeftStandingLosesEachLifeWhereAWatcherSeesTheHeroDie) {
    const fs::path folder = testing_support::TempPathForThisTest("run_info");
    fs::create_directories(folder);
    for (const int frameLimit : {1000, 30000}) {
        const bool whole = frameLimit == 30000;
        SCOPED_TRACE(whole ? "whole" : "cut off");
        shell::HeadlessRun run;
        run.seed = 5;
        // PLAY on Normal, past the story; then only the dialogs are answered
        // until the elves have caught the hero three times.
        run.script =
            "at 0 tap Enter\nat 10 tap Enter\nafter 5 tap Enter\nidle tap Space\n"
            "idle tap Space\nidle tap Space\nidle tap Escape\n";
        run.frameLimit = frameLimit;
        run.draw = false;
        run.sound = false;
        run.runPath = (folder / "standing.skrun").string();
        const shell::HeadlessResult played = shell::RunHeadless(run);
        const RunInfo info = run_info::ReadRunInfo(run.runPath, shell::kDefaultMaxRunFrames);
        ExpectTheDumpsFigures(info, played.dump);
        EXPECT_EQ(info.proof.ok, whole) << info.proof.reason;
        EXPECT_EQ(info.unfinished, !whole);
        ASSERT_EQ(info.livesLost.size(), std::size_t(whole ? kStartLives : 2));
        if (!whole) continue;
        EXPECT_EQ(info.proof.played.end, services::runs::EndReason::GameOver);
        for (const run_info::LifeLost& life : info.livesLost) {
            SCOPED_TRACE(life.frame);
            EXPECT_EQ(life.level, 1);
            EXPECT_EQ(Value(DumpAfter(run.runPath, static_cast<int>(life.frame)), "Dying"), 0);
            EXPECT_EQ(Value(DumpAfter(run.runPath, static_cast<int>(life.frame) + 1), "Dying"), 1);
        }
    }
    // Its game over saves the settings at once, but not of a game played again.
    fs::create_directories(folder / "replayed");
    EXPECT_EQ(Value(DumpAfter(folder / "standing.skrun", 30000, folder / "replayed"), "Lives"), 0);
    EXPECT_FALSE(fs::exists(folder / "replayed" / "settings.dat"));
    fs::remove_all(folder);
}

}  // namespace
