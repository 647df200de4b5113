// Proving kept games: a game kept by a headless run plays again to exactly
// its result, whatever the screens and games before it left behind, and a
// run whose input or claim was changed is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/runs/run_reader.h"
#include "shell/headless_run.h"
#include "shell/run_replay.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
namespace runs = services::runs;

using testing_support::ReadFile;

runs::Run DecodeFile(const fs::path& path) {
    runs::Decoded decoded = runs::DecodeRun(ReadFile(path), shell::kDefaultMaxRunFrames);
    EXPECT_EQ(decoded.problem, runs::Decoded::Problem::None) << path << ": " << decoded.reason;
    return decoded.run;
}

// A run's input as script lines that follow a step taken at the game's
// first frame (the story's key), so that it can be played after anything.
std::string FollowingLines(const runs::Run& run) {
    const platform::InputScript script = shell::RunInputScript(run);
    std::string lines;
    std::int64_t previous = 0;
    std::size_t k = 0;
    for (const runs::InputGroup& group : run.input) {
        for (std::size_t i = 0; i < group.events.size(); ++i, ++k) {
            platform::ScriptStep step = script.steps[k];
            if (!(group.inWait && i == 0)) {
                step.when = platform::ScriptStep::When::AfterFrames;
                step.frames = i == 0 ? static_cast<int>(group.frame - previous) : 0;
            }
            lines += platform::ScriptStepText(step) + "\n";
        }
        previous = group.frame;
    }
    return lines;
}

struct KeptRuns : testing::Test {
    fs::path folder = testing_support::TempPathForThisTest("runs");
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // The bot's first level (kept in tests/replays), its first 6000 frames
    // of play kept as a run cut off there.
    runs::Run BotOpening() {
        shell::HeadlessRun run;
        run.seed = 7;
        run.script = ReadFile(fs::path(SNATCHKIN_SOURCE_DIR) / "tests/replays/game.level1.txt");
        run.frameLimit = 6000;
        run.draw = false;
        run.runPath = (folder / "opening.skrun").string();
        EXPECT_EQ(shell::RunHeadless(run).end, shell::HeadlessResult::End::FrameLimit);
        return DecodeFile(run.runPath);
    }
};

// How the kept first level starts its game (Easy), so that the bot's keys
// play the same game again.
constexpr const char* kKeptLevelStart =
    "at 0 tap Enter\nat 10 tap Enter\nafter 5 tap Left\nafter 5 tap Enter\nidle tap Space\n";

// The screens and a game before it leave the generator, the tune, the keys
// and the objects of play elsewhere than a fresh start does: the kept game
// must carry or reset all of it.
constexpr const char* kWanderThenPlayAndQuit =
    "at 0 tap Enter\n"       // keep the name
    "at 10 tap Right\n"      // INFO
    "after 3 tap Enter\n"    //   the instructions
    "after 20 tap Escape\n"  //   back
    "after 10 tap Right\n"   // OPTIONS
    "after 3 tap Enter\n"
    "after 20 tap Escape\n"
    "after 10 tap Left\n"  // back to PLAY
    "after 3 tap Left\n"
    "after 3 tap Enter\n"  // PLAY
    "after 5 tap Enter\n"  // the difficulty
    "idle tap Space\n"     // the story
    "after 30 press Left\n"
    "after 90 press LCtrl\n"
    "after 300 tap Escape\n"  // quit with the keys held
    "after 5 tap Y\n"
    "after 30 release Left\n"
    "after 0 release LCtrl\n"
    "after 20 tap Enter\n"  // PLAY again
    "after 5 tap Enter\n"
    "idle tap Space\n";

TEST_F(KeptRuns, AGameAfterMenusAndAnotherGameProvesItsResult) {
    const runs::Run opening = BotOpening();
    ASSERT_GT(opening.input.size(), 20u);
    shell::HeadlessRun run;
    run.seed = 7;
    run.script = std::string(kWanderThenPlayAndQuit) + FollowingLines(opening) +
                 "after 30 tap Escape\nafter 5 tap Y\n";
    run.frameLimit = 20000;
    run.draw = false;
    run.runPath = (folder / "second.skrun").string();
    shell::HeadlessResult played = shell::RunHeadless(run);
    ASSERT_EQ(played.ExitCode(), 0) << played.message;

    const runs::Run second = DecodeFile(run.runPath);
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.header.start.tuneIndex, 2) << "the first game moved the tune on";
    EXPECT_GT(second.result->frames, 1000);
    EXPECT_EQ(std::to_string(second.result->score), shell::DumpValue(played.dump, "Score").value_or("?"));
    const shell::RunProof proof = shell::ProveRun(second);
    EXPECT_TRUE(proof.ok) << proof.reason;
}

TEST_F(KeptRuns, AChangedRunIsRefused) {
    shell::HeadlessRun run;
    run.seed = 7;
    run.script =
        std::string(kKeptLevelStart) + FollowingLines(BotOpening()) + "after 30 tap Escape\nafter 5 tap Y\n";
    run.frameLimit = 20000;
    run.draw = false;
    run.runPath = (folder / "game.skrun").string();
    ASSERT_EQ(shell::RunHeadless(run).ExitCode(), 0);
    const runs::Run game = DecodeFile(run.runPath);
    ASSERT_TRUE(game.result);
    ASSERT_GT(game.result->score, 0) << "the opening delivers a present";
    ASSERT_TRUE(shell::ProveRun(game).ok);

    runs::Run richer = game;
    richer.result->score += 250;
    EXPECT_EQ(shell::ProveRun(richer).reason, "claimed score " + std::to_string(game.result->score + 250) +
                                                  " but plays to " + std::to_string(game.result->score));

    // One frame's input: the fire key of the first pick-up is another key.
    runs::Run changed = game;
    constexpr std::uint8_t kFire = 162;
    bool found = false;
    for (runs::InputGroup& group : changed.input)
        for (runs::InputEvent& event : group.events)
            if (!found && event.kind == runs::InputEvent::Kind::Press && event.code == kFire) {
                event.code = 'Q';
                found = true;
            }
    ASSERT_TRUE(found);
    EXPECT_FALSE(shell::ProveRun(changed).ok);

    runs::Run otherVersion = game, otherArt = game;
    otherVersion.header.gameVersion = "1.0";
    otherArt.header.fingerprint[5] ^= 1;  // played on other masks or pictures
    EXPECT_EQ(shell::ProveRun(otherVersion).reason, "game version 1.0, this verifier plays 1.1");
    EXPECT_EQ(shell::ProveRun(otherArt).reason.rfind("other fingerprint", 0), 0u)
        << shell::ProveRun(otherArt).reason;

    runs::Run shorter = game;
    shorter.result->frames -= 100;
    EXPECT_EQ(shell::ProveRun(shorter).reason, "claimed frames " + std::to_string(shorter.result->frames) +
                                                   " but the game plays on past them");
    EXPECT_EQ(shell::ProveRun(game, game.result->frames - 1).reason,
              "longer than the frame limit of " + std::to_string(game.result->frames - 1) + " frames");

    runs::Run longer = game;
    longer.input.push_back({false, game.result->frames + 10, {{runs::InputEvent::Kind::Press, 37}}});
    EXPECT_EQ(shell::ProveRun(longer).reason.rfind("input after the game's end", 0), 0u)
        << shell::ProveRun(longer).reason;
}

}  // namespace

// A paused game is kept without its pauses: its run claims what the same
// game played without them claims, and proves.
TEST_F(KeptRuns, APausedGameIsKeptAsTheSameGameUnpaused) {
    const auto keep = [&](const std::string& lines, const std::string& name) {
        shell::HeadlessRun run;
        run.seed = 7;
        run.script = kKeptLevelStart;
        run.script += "after 30 press Right\n" + lines;
        run.script += "after 60 tap Escape\nafter 5 tap Y\n";
        run.frameLimit = 3000;
        run.draw = false;
        run.runPath = (folder / name).string();
        EXPECT_EQ(shell::RunHeadless(run).ExitCode(), 0);
        return DecodeFile(run.runPath);
    };
    const runs::Run unpaused = keep("after 40 release Right\n", "unpaused.skrun");
    ASSERT_TRUE(unpaused.result);
    std::string moving;  // the pointer moved over the window at every frame of the pause
    for (int i = 0; i < 19; ++i) moving += "after 1 move " + std::to_string(10 + i) + " 20\n";
    const std::pair<const char*, std::string> pauses[] = {
        {"tap P", "after 20 release Right\nafter 20 tap 19\n"},
        {"unfocus", "after 20 release Right\nafter 20 tap 19\n"},
        {"tap P", moving + "after 1 release Right\n" + moving + "after 1 tap 19\n"},
    };
    for (const auto& [pause, inPause] : pauses) {
        SCOPED_TRACE(std::string(pause) + (inPause.size() > 100 ? ", the pointer moving" : ""));
        // Right is let go of in the pause, which lasts 40 frames.
        const runs::Run paused = keep(std::string("after 40 ") + pause + "\n" + inPause, "paused.skrun");
        ASSERT_TRUE(paused.result);
        EXPECT_TRUE(*paused.result == *unpaused.result) << paused.result->frames << " frames against "
                                                        << unpaused.result->frames;
        // The pause's deliveries, one a frame, are read back as the one group the game takes.
        EXPECT_LE(paused.input.size(), unpaused.input.size() + 1);
        const shell::RunProof proof = shell::ProveRun(paused);
        EXPECT_TRUE(proof.ok) << proof.reason;
    }
}
