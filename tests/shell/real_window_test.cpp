// The game in a real window on a virtual X display (Xvfb, no window manager),
// driven by xdotool as a player's keyboard: Alt+Enter switches to a full
// screen that covers the display and back, and is no Enter. Skipped where
// Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_codec.h"
#include "tests/read_file.h"
#include "tests/settings/settings_bytes.h"
#include "tests/shell/x_session.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using namespace x_session;

constexpr const char* kScreen = "1280x1024";
constexpr auto kPatience = 30s;  // for anything the game or the display has to do, on a busy machine

using testing_support::ReadFile;

platform::Pixels ReadPicture(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    platform::Pixels picture;
    platform::DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, picture);
    return picture;
}

// Where the watching says REPLAY: the bottom-left corner.
constexpr int kReplayLineTop = 736, kReplayLineRight = 320;

// Where the line's red letters are: the wall behind them shimmers, in blue.
std::vector<bool> ReplayLine(const platform::Pixels& picture) {
    std::vector<bool> letters;
    for (int y = kReplayLineTop; y < picture.height; ++y)
        for (int x = 0; x < kReplayLineRight && x < picture.width; ++x) {
            const std::uint32_t argb = picture.At(x, y);
            letters.push_back(((argb >> 16) & 0xFF) > 0xC0 && ((argb >> 8) & 0xFF) < 0x40);
        }
    return letters;
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
        folder_ = testing_support::TempPathForThisTest("real_window");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // A stored name of its own: the game opens on the main menu.
        std::ofstream(folder_ / "settings.dat", std::ios::binary)
            << settings_test::Integers({37, 39, 38, 40, 162, 1, 1, 0, 0}) + settings_test::Line("Santa");
        display_ = StartDisplay(kScreen);
        ASSERT_FALSE(display_.name.empty()) << "Xvfb did not start";
    }

    void TearDown() override {
        Stop(game_);
        Stop(display_.pid);
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    void StartGame(const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments{SNATCHKIN_GAME};
        for (const std::string& option : options) arguments.push_back(option);
        // The settings file in the working directory is the one used; nothing reaches the user's folders.
        game_ = Spawn(arguments, folder_,
                      {{"DISPLAY", display_.name},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"XDG_DATA_HOME", (folder_ / "data").string()}});
    }

    std::string Xdotool(const std::string& arguments) const {
        return x_session::Xdotool(display_.name, arguments);
    }
    // The window's picture as the display shows it.
    platform::Pixels WindowPicture(const std::string& window, const fs::path& file) const {
        // import waits for ever on a window that has gone.
        const std::string command = "DISPLAY=" + display_.name + " timeout 10 import -window " + window +
                                    " png:" + file.string() + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) return {};
        return ReadPicture(file);
    }

    std::string SizeBecomes(const std::string& window, const std::string& size) const {
        return x_session::SizeBecomes(display_.name, window, size, kPatience);
    }

    fs::path folder_;
    Display display_;
    pid_t game_ = -1;
};

TEST_F(RealWindow, AltEnterSwitchesToAFullScreenCoveringTheDisplayAndBackAndIsNoEnter) {
    StartGame();
    const std::string window = GameWindow(display_.name, kPatience);
    ASSERT_FALSE(window.empty()) << "no game window appeared";
    EXPECT_EQ(SizeBecomes(window, "1024x768"), "1024x768") << "the window at first";
    Xdotool("mousemove --sync 600 500");  // without a window manager the keyboard follows the pointer
    Xdotool("key alt+Return");
    EXPECT_EQ(SizeBecomes(window, kScreen), kScreen) << "full screen covers the display";
    Xdotool("key alt+Return");
    EXPECT_EQ(SizeBecomes(window, "1024x768"), "1024x768") << "back in the window";
    Xdotool("key alt+Return");
    EXPECT_EQ(SizeBecomes(window, kScreen), kScreen);
    // Still the main menu: Escape and Y leave through its quit dialog. Had
    // Alt+Enter been an Enter, a game would have started and not ended.
    Xdotool("key Escape");
    std::optional<int> exitCode;
    for (int tries = 0; tries < 50 && !exitCode; ++tries) {
        Xdotool("key y");  // until the dialog is up to take it
        exitCode = Reaped(game_, 300ms);
    }
    ASSERT_TRUE(exitCode) << "the game did not leave through its menu";
    game_ = -1;
    EXPECT_EQ(*exitCode, 0);
    std::ifstream in(folder_ / "settings.dat", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes.substr(28, 4), settings_test::Integers({1})) << "the full-screen choice is kept";
}

// A kept game watched in the window: the frame asked for is the headless
// run's, pixel for pixel but for the REPLAY line in its corner; Space plays
// on and pauses again, Right held plays the rest fast to the end, the line
// telling each; nothing is written, though the game ends in a game over.
TEST_F(RealWindow, AKeptGameWatchedShowsItsFramesAsPlayedAndWritesNothing) {
    if (!Installed("import")) GTEST_SKIP() << "needs ImageMagick's import";
    const fs::path kept = testing_support::TempPathForThisTest("kept_game");
    fs::remove_all(kept);
    fs::create_directories(kept);
    fs::copy_file(folder_ / "settings.dat", kept / "settings.dat");
    // PLAY, Easy, past the story, a walk, and a wait for the elves: three
    // lives lost by frame 1400 and the game over, which saves the settings
    // at once when played (watching, it must not).
    std::ofstream(kept / "game.txt")
        << "at 10 tap Enter\nafter 5 tap Left\nafter 5 tap Enter\nidle tap Space\n"
           "after 60 press Right\nafter 40 release Right\nidle tap Space\nidle tap Space\n"
           "idle tap Escape\n";
    const std::string headless = std::string(SNATCHKIN_HEADLESS) + " --dir " + kept.string();
    ASSERT_EQ(std::system((headless + " --script " + (kept / "game.txt").string() + " --frames 1600 --run " +
                           (kept / "game.skrun").string() + " >/dev/null 2>&1")
                              .c_str()),
              0);
    constexpr int kFrame = 150;
    ASSERT_EQ(std::system((headless + " --replay " + (kept / "game.skrun").string() + " --capture " +
                           std::to_string(kFrame) + " --capture-dir " + kept.string() + " >/dev/null 2>&1")
                              .c_str()),
              0);
    const std::string settingsBefore = ReadFile(folder_ / "settings.dat");

    StartGame({"--replay", (kept / "game.skrun").string(), "--at", std::to_string(kFrame)});
    const std::string window = GameWindow(display_.name, kPatience);
    ASSERT_FALSE(window.empty()) << "no window appeared";
    // Paused: the same picture twice, not black.
    const auto pausedPicture = [&] {
        platform::Pixels shown, again;
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < kPatience;) {
            std::this_thread::sleep_for(300ms);
            again = WindowPicture(window, kept / "window.png");
            if (!again.argb.empty() && again.argb == shown.argb && again.At(512, 384) != 0xFF000000u) break;
            shown = again;
        }
        return shown;
    };
    const platform::Pixels shown = pausedPicture();
    const platform::Pixels played = ReadPicture(kept / ("frame-000" + std::to_string(kFrame) + ".png"));
    ASSERT_EQ(shown.width, played.width);
    ASSERT_EQ(shown.height, played.height);
    int differing = 0, replayLine = 0;
    for (int y = 0; y < played.height; ++y)
        for (int x = 0; x < played.width; ++x)
            if (shown.At(x, y) != played.At(x, y))
                ++(y >= kReplayLineTop && x < kReplayLineRight ? replayLine : differing);
    EXPECT_EQ(differing, 0) << "pixels unlike the headless frame " << kFrame;
    EXPECT_GT(replayLine, 100) << "the REPLAY line";

    // The REPLAY line once it differs from each of `others`; empty if it never does.
    const auto replayLineOtherThan = [&](const std::vector<std::vector<bool>>& others) {
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < kPatience; std::this_thread::sleep_for(100ms)) {
            const std::vector<bool> line = ReplayLine(WindowPicture(window, kept / "window.png"));
            if (!line.empty() && std::find(others.begin(), others.end(), line) == others.end()) return line;
        }
        return std::vector<bool>{};
    };
    const std::vector<bool> pausedLine = ReplayLine(shown);

    Xdotool("mousemove --sync 600 500");  // without a window manager the keyboard follows the pointer
    Xdotool("key space");
    const std::vector<bool> normalLine = replayLineOtherThan({pausedLine});
    ASSERT_FALSE(normalLine.empty()) << "Space did not play on";
    Xdotool("key space");
    EXPECT_NE(pausedPicture().argb, shown.argb) << "played on, then paused elsewhere";
    Xdotool("key space");
    // The speed the line tells is the viewer's (its unit test shows what that
    // speed does); how fast the window can draw depends on the machine.
    Xdotool("keydown Right");
    EXPECT_FALSE(replayLineOtherThan({pausedLine, normalLine}).empty()) << "Right held did not play fast";
    const std::optional<int> exitCode = Reaped(game_, kPatience);
    Xdotool("keyup Right");
    ASSERT_TRUE(exitCode) << "the watching did not play to the game's end";
    game_ = -1;
    EXPECT_EQ(*exitCode, 0);
    EXPECT_EQ(ReadFile(folder_ / "settings.dat"), settingsBefore);
    EXPECT_FALSE(fs::exists(folder_ / "runs"));
    EXPECT_FALSE(fs::exists(folder_ / "data"));
    fs::remove_all(kept);
}

}  // namespace
