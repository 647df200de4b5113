// Headless runs of the real program and of small programs on the layer.
#include "shell/headless_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "shell/startup.h"
#include "tests/temp_path.h"
#include "world/game_progress.h"

namespace {

namespace fs = std::filesystem;
using End = shell::HeadlessResult::End;

// A run that a fault cannot keep going for long.
shell::HeadlessRun Short() {
    // The default frame limit is raised or lowered to 200, so a run stuck in a loop that keeps
    // showing frames ends within 200 frames.
    shell::HeadlessRun run;
    run.frameLimit = 200;
    return run;
}

// Each test gets its own temporary directory, emptied before the test and removed after it.
class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::TempPathForThisTest("headless");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Runs start in a folder of their own, so each is a first run: the name
// editor comes first, and Enter keeps the name.
TEST_F(HeadlessRunTest, TheProgramShowsItsFirstFrameAndLeavesOnEscape) {
    shell::HeadlessRun run = Short();
    // Script lines are "at FRAME tap KEY". Enter at frame 0 keeps the name, Escape at frame 4 asks
    // to leave and Y at frame 5 answers.
    run.script = "at 0 tap Enter\nat 4 tap Escape\nat 5 tap Y\n";
    // Only frame 0 is captured; it is both written to captureDir as frame-000000.png (six-digit
    // number) and kept in frameCaptures.
    run.captures = {0};
    run.captureDir = dir.string();
    shell::HeadlessResult result = shell::RunHeadless(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.ExitCode(), 0);
    EXPECT_EQ(result.frames, 6)
        << "the name editor's frame, Escape in frame 4, the dialog's frame, Y, the menu's last frame";

    ASSERT_TRUE(fs::exists(dir / "frame-000000.png"));
    ASSERT_EQ(result.frameCaptures.count(0), 1u);
    EXPECT_EQ(result.frameCaptures.at(0).width, 1024);
    EXPECT_EQ(result.frameCaptures.at(0).height, 768);
    // DumpValue gives the value recorded under a name in the dump, or std::nullopt when there is
    // none; the "Scor" check shows that a mere prefix of a name does not match.
    EXPECT_EQ(shell::DumpValue(result.dump, "GameVersion"), "1.1");
    EXPECT_EQ(shell::DumpValue(result.dump, "PlayerName"), "player1");
    EXPECT_EQ(shell::DumpValue(result.dump, "KeyFire"), "162");
    EXPECT_EQ(shell::DumpValue(result.dump, "Difficulty"), "2");
    EXPECT_EQ(shell::DumpValue(result.dump, "Score"), "0");
    EXPECT_EQ(shell::DumpValue(result.dump, "Scor"), std::nullopt);
}

TEST_F(HeadlessRunTest, TheCloseRequestLeavesTheMainScreen) {
    shell::HeadlessRun run = Short();
    // A close request in frame 2 is read by the menu, so the run ends after its second frame.
    run.script = "at 0 tap Enter\nat 2 close\n";
    shell::HeadlessResult result = shell::RunHeadless(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.frames, 2) << "the name editor's frame, then the menu's, which reads the close";
}

TEST_F(HeadlessRunTest, StartUpCaptionsTheWindowSetsTheIconAndSeedsFromTheClock) {
    std::string caption;
    int iconWidth = 0;
    // Runs the real program under a given seed and returns the generator's state at its end. The
    // caption and icon width are captured on the way, and the checks below see the last run's
    // values.
    auto randomStateAfter = [&](int seed) {
        std::uint32_t randomState = 0;
        shell::HeadlessRun run = Short();
        run.seed = seed;
        run.script = "at 0 tap Enter\nat 2 tap Escape\nat 3 tap Y\n";
        run.program = [&] {
            // The cast relies on the headless backend being the current one while run.program
            // executes inside RunHeadless.
            auto& headless = static_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
            EXPECT_EQ(shell::RunProgram(), 0);
            caption = headless.Caption();
            iconWidth = headless.Icon().width;
            randomState = platform::RandomState();
        };
        EXPECT_EQ(shell::RunHeadless(run).end, End::ProgramEnded);
        return randomState;
    };
    // The menu draws from the generator every frame, so the state at the end
    // follows from the seed alone: the same seed gives the same state.
    std::uint32_t first = randomStateAfter(4242);
    EXPECT_EQ(randomStateAfter(4242), first);
    EXPECT_NE(randomStateAfter(4243), first);
    EXPECT_EQ(caption, "Snatchkin: The Yule Caper - v1.1");
    EXPECT_EQ(iconWidth, 64);
}

TEST_F(HeadlessRunTest, FrameLimitEndsTheRunCleanly) {
    shell::HeadlessRun run = Short();
    // Overrides Short's limit of 200; with no script the program would keep showing frames, so the
    // limit is what ends it.
    run.frameLimit = 10;
    shell::HeadlessResult result = shell::RunHeadless(run);
    EXPECT_EQ(result.end, End::FrameLimit);
    EXPECT_EQ(result.ExitCode(), 0);
    EXPECT_EQ(result.frames, 10);
    // Reaching the limit counts as a clean end with exit code 0; only the message tells it apart
    // from the program's own end.
    EXPECT_NE(result.message.find("frame limit"), std::string::npos) << result.message;
}

TEST_F(HeadlessRunTest, AKeyWaitWithTheScriptUsedUpStallsWithAnError) {
    shell::HeadlessRun run = Short();
    // The program below waits for a key twice, but the script holds a single "idle" tap, which is
    // used up by the first wait. The second wait then cannot end, and the run must detect that
    // instead of spinning.
    run.script = "idle tap Enter\n";
    run.program = [] {
        platform::ShowFrame();
        for (int waits = 0; waits < 2; ++waits) {
            while (platform::KeyHitCount(13) == 0) {
            }
            // Reaching this line once, and only once, is what makes the dump's Score 100 below.
            world::Score += 100;
        }
    };
    shell::HeadlessResult result = shell::RunHeadless(run);
    EXPECT_EQ(result.end, End::Stalled);
    EXPECT_EQ(result.ExitCode(), 1);
    // One ShowFrame call came before the waits, hence "after frame 1".
    EXPECT_NE(result.message.find("stalled after frame 1"), std::string::npos) << result.message;
    EXPECT_EQ(shell::DumpValue(result.dump, "Score"), "100") << "the dump is written for a stalled run too";
}

TEST_F(HeadlessRunTest, BadScriptsAndMissingDirectoriesFail) {
    shell::HeadlessRun run = Short();
    // "jump" is no known action, so the script is refused as a bad script before any program runs.
    run.script = "at 1 jump\n";
    shell::HeadlessResult bad = shell::RunHeadless(run);
    EXPECT_EQ(bad.end, End::BadScript);
    EXPECT_NE(bad.ExitCode(), 0);
    run.script.clear();
    // The script is cleared so that the missing work directory is the only fault, and the message
    // must name that directory.
    run.workDir = (dir / "missing").string();
    shell::HeadlessResult missing = shell::RunHeadless(run);
    EXPECT_EQ(missing.end, End::Failed);
    EXPECT_NE(missing.message.find(run.workDir), std::string::npos) << missing.message;
}

TEST_F(HeadlessRunTest, RunsWorkInTheirDirectoryAndStartFromCleanState) {
    fs::path before = fs::current_path();
    shell::HeadlessRun run = Short();
    // Relative file names resolve in workDir during the run, and the test process's own current
    // directory is put back afterwards.
    run.workDir = dir.string();
    run.program = [] {
        world::Score = 250;
        auto file = platform::OpenWriteFile("settings.dat");
        EXPECT_TRUE(platform::WriteTextLine(*file, "x"));
    };
    shell::HeadlessResult changed = shell::RunHeadless(run);
    EXPECT_EQ(changed.end, End::ProgramEnded) << changed.message;
    EXPECT_EQ(shell::DumpValue(changed.dump, "Score"), "250");
    EXPECT_TRUE(fs::exists(dir / "settings.dat"));
    EXPECT_EQ(fs::current_path(), before);

    // This run sets no program and no workDir, and its Score of 0 shows that state changed by the
    // earlier run is reset before each run.
    shell::HeadlessRun plain = Short();
    plain.script = "at 0 close\n";
    EXPECT_EQ(shell::DumpValue(shell::RunHeadless(plain).dump, "Score"), "0");
}

TEST_F(HeadlessRunTest, SameSeedAndScriptGiveTheSameRun) {
    shell::HeadlessRun run = Short();
    run.seed = 99;
    run.script = "at 1 move 10 20\nat 2 click 1\nat 4 tap Escape\n";
    // Frames 0 and 3 are captured; the test compares the pixels of frame 3 and the full dumps of
    // the two runs.
    run.captures = {0, 3};
    shell::HeadlessResult a = shell::RunHeadless(run), b = shell::RunHeadless(run);
    EXPECT_EQ(a.dump, b.dump);
    EXPECT_EQ(a.frames, b.frames);
    ASSERT_EQ(a.frameCaptures.size(), 2u);
    EXPECT_EQ(a.frameCaptures.at(3).argb, b.frameCaptures.at(3).argb);
}

TEST(StateDump, ListsFollowTheValuesWithTheirObjectsFields) {
    // The static initialiser registers the list once per process, so repeating the test does not
    // register "testcarts" a second time.
    static int registered = [] {
        platform::RegisterDumpList("testcarts", [] {
            return std::vector<platform::DumpFields>{{{"xpos", "84"}, {"ypos", "300"}}, {{"xpos", "1"}}};
        });
        return 0;
    }();
    (void)registered;
    std::string dump = platform::DumpState();
    auto lists =
        dump.find("testcarts.count=2\ntestcarts[0].xpos=84\ntestcarts[0].ypos=300\ntestcarts[1].xpos=1\n");
    EXPECT_NE(lists, std::string::npos) << dump;
    // The plain values, TuneName among them, are written before any list.
    EXPECT_LT(dump.find("TuneName="), lists);
}

// The dump must not follow static-initialisation order, which the linker picks.
TEST(StateDump, GoesByOwnerNameWhateverTheOrderOfRegistration) {
    static const std::string text = "x";
    // Owner "zz/test_b" registers before "zz/test_a", yet the dump is ordered by owner name;
    // within one owner, values keep the order in which they were registered (TestA2 before
    // TestA1).
    static int registered = [] {
        platform::StateRegistration later("zz/test_b", [] { platform::RegisterDumpText("TestB1", text); });
        platform::StateRegistration earlier("zz/test_a", [] {
            platform::RegisterDumpText("TestA2", text);
            platform::RegisterDumpText("TestA1", text);
        });
        return 0;
    }();
    (void)registered;
    std::string dump = platform::DumpState();
    auto a2 = dump.find("TestA2="), a1 = dump.find("TestA1="), b1 = dump.find("TestB1=");
    ASSERT_NE(b1, std::string::npos) << dump;
    EXPECT_LT(a2, a1);
    EXPECT_LT(a1, b1);
    EXPECT_LT(dump.find("TuneName="), dump.find("Score="));  // shell/level_music, world/game_progress
    // A second registration under an owner name already taken throws std::logic_error.
    EXPECT_THROW(platform::StateRegistration("zz/test_a", [] {}), std::logic_error);
}

}  // namespace
