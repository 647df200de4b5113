// The game started where no window can be shown says so and ends, instead of
// running unseen with no way to leave it; a kept game that cannot be watched
// is refused before any window is tried.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "services/runs/run_format.h"
#include "shell/headless_run.h"
#include "shell/run_replay.h"
#include "tests/read_file.h"
#include "tests/runs/short_game.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

struct NoDisplayCase {
    const char* name;
    const char* environment;  // what SDL is made to use
    const char* why;
};

TEST(NoDisplay, TheGameEndsWithAMessageAndExitCode1) {
    const NoDisplayCase cases[] = {
        {"x11", "SDL_VIDEODRIVER=x11", "the display cannot be reached"},
        {"offscreen", "SDL_VIDEODRIVER=offscreen", "SDL's fallback makes windows nobody can see"},
        // Wayland's library used to print a line of its own first.
        {"any", "-u XDG_RUNTIME_DIR", "SDL tries every driver it has, without XDG_RUNTIME_DIR"},
    };
    fs::path dir = testing_support::TempPathForThisTest("no_display");
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& c : cases) {
        fs::path errors = dir / (std::string(c.name) + ".txt");
        // The time limit turns the old fault, a game running on unseen, into a failure.
        // env takes its -u options before any assignment.
        std::string command = "cd " + dir.string() + " && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY " +
                              c.environment + " XDG_DATA_HOME=" + (dir / "data").string() +
                              " SDL_AUDIODRIVER=dummy " + SNATCHKIN_GAME + " >/dev/null 2>" + errors.string();
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.why;
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.why << " (124: the game ran on until the time limit)";
        std::ifstream in(errors);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_TRUE(text.starts_with("snatchkin: cannot open the game window")) << c.why << ": " << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.why << ", one line only: " << text;
    }
    EXPECT_FALSE(fs::exists(dir / "data" / "snatchkin" / "settings.dat"))
        << "the game got as far as its menu";
    fs::remove_all(dir);
}

using testing_support::ReadFile;

TEST(NoDisplay, AKeptGameThatCannotBeWatchedIsRefusedInOneLineBeforeAnyWindow) {
    const fs::path dir = testing_support::TempPathForThisTest("no_display_watch");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string goodPath = (dir / "good.skrun").string();
    ASSERT_EQ(testing_support::KeepShortGame(goodPath), 0);
    const std::string good = ReadFile(goodPath);
    services::runs::Run run;
    ASSERT_EQ(shell::ReadRunFile(goodPath, shell::kDefaultMaxRunFrames, run), "");
    services::runs::Run otherVersion = run, otherArt = run;
    otherVersion.header.gameVersion = "0.9";
    otherArt.header.fingerprint[0] ^= 1;
    std::string damaged = good;
    damaged[good.size() / 2] ^= 0x10;

    const struct {
        const char* name;
        std::string bytes;  // of the file watched; none: --replay best, with no runs kept
        const char* says;
    } cases[] = {
        {"damaged", damaged, "snatchkin: cannot watch "},
        {"other_version", services::runs::EncodeRun(otherVersion), "snatchkin: cannot watch "},
        {"other_art", services::runs::EncodeRun(otherArt), "snatchkin: cannot watch "},
        {"not_a_run", "at 10 tap Enter\n", "snatchkin: cannot watch "},
        {"best", "", "snatchkin: no best game in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (std::string(c.name) + ".skrun");
        if (!c.bytes.empty()) std::ofstream(file, std::ios::binary) << c.bytes;
        const fs::path errors = dir / (std::string(c.name) + ".txt");
        // No display at all: had the watching tried a window, it would say so instead.
        const std::string command =
            "cd " + dir.string() + " && timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY" +
            " XDG_DATA_HOME=" + (dir / "data").string() + " SDL_AUDIODRIVER=dummy " + SNATCHKIN_GAME +
            " --replay " + (c.bytes.empty() ? "best" : file.string()) + " >/dev/null 2>" + errors.string();
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string text = ReadFile(errors);
        EXPECT_TRUE(text.starts_with(c.says)) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line only: " << text;
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "watching writes nothing";
    fs::remove_all(dir);
}

}  // namespace
