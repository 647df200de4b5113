// The game started where no window can be shown says so and ends, instead of
// running unseen with no way to leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

}  // namespace
