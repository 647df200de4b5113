// The runs folder the game keeps beside its settings: each game named by its
// start and score, the newest 50 kept, and the best game as best.skrun.
#include "shell/run_keeping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"
#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
namespace runs = services::runs;

using testing_support::ReadFile;

std::int64_t ClaimedScore(const fs::path& path) {
    runs::Decoded decoded = runs::DecodeRun(ReadFile(path), 1 << 30);
    return decoded.run.result ? decoded.run.result->score : -1;
}

// A kept run that claims the score, as an earlier game would have left it.
void KeepEarlierRun(const fs::path& path, std::int64_t score) {
    runs::Run run;
    run.result = runs::RunResult{score, 1, 0, 100, runs::EndReason::GameOver, {}};
    std::ofstream(path, std::ios::binary) << runs::EncodeRun(run);
}

// The bot's opening of the kept first level delivers a present (250 points)
// and is quit; the shorter game quits at once (0 points).
shell::HeadlessResult PlayGame(const std::string& keys, int frames) {
    shell::HeadlessRun run;
    run.seed = 7;
    run.script =
        "at 0 tap Enter\nat 10 tap Enter\nafter 5 tap Left\nafter 5 tap Enter\nidle tap Space\n" + keys;
    run.frameLimit = frames;
    run.draw = false;
    return shell::RunHeadless(run);
}

std::string BotKeys(int until) {
    std::istringstream script(ReadFile(fs::path(SNATCHKIN_SOURCE_DIR) / "tests/replays/game.level1.txt"));
    std::string keys;
    for (std::string line; std::getline(script, line);)
        if (line.starts_with("at ") && std::stoi(line.substr(3)) > 20 && std::stoi(line.substr(3)) < until)
            keys += line + "\n";
    return keys + "at " + std::to_string(until) + " tap Escape\nafter 5 tap Y\n";
}

TEST(RunsFolder, KeepsTheNewestFiftyAndTheBestGame) {
    const fs::path folder = testing_support::TempPathForThisTest("runs_folder");
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < 52; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "2000-01-01_00-00-%02d_score-%d.skrun", i, i);
        KeepEarlierRun(folder / name, i);
    }
    KeepEarlierRun(folder / "best.skrun", 200);

    shell::KeepRunsIn(folder);
    ASSERT_EQ(PlayGame(BotKeys(6000), 7000).ExitCode(), 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 51u) << "fifty and the best";
    EXPECT_EQ(names[0], "2000-01-01_00-00-03_score-3.skrun") << "the three oldest went";
    EXPECT_TRUE(names[49].ends_with("_score-" + std::to_string(ClaimedScore(folder / names[49])) + ".skrun"))
        << names[49];
    const std::int64_t score = ClaimedScore(folder / names[49]);
    ASSERT_GT(score, 200);
    EXPECT_EQ(names[50], "best.skrun");
    EXPECT_EQ(shell::LastKeptRun(), folder / names[49]);
    EXPECT_EQ(ReadFile(folder / "best.skrun"), ReadFile(folder / names[49])) << "it beat the kept best";

    // A lesser game is kept, but the best stays.
    shell::KeepRunsIn(folder);
    ASSERT_EQ(PlayGame("after 30 tap Escape\nafter 5 tap Y\n", 1000).ExitCode(), 0);
    EXPECT_EQ(ClaimedScore(folder / "best.skrun"), score);
    EXPECT_FALSE(fs::exists(folder / "2000-01-01_00-00-03_score-3.skrun")) << "the oldest went";
    EXPECT_TRUE(fs::exists(folder / "2000-01-01_00-00-04_score-4.skrun"));
    fs::remove_all(folder);
}

}  // namespace
