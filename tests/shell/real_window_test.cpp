// The game in a real window on a virtual X display (Xvfb, no window manager),
// driven by xdotool as a player's keyboard: Alt+Enter switches to a full
// screen that covers the display and back, and is no Enter. Skipped where
// Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/settings/settings_bytes.h"
#include "tests/shell/x_session.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using namespace x_session;

constexpr const char* kScreen = "1280x1024";
constexpr auto kPatience = 15s;  // for anything the game or the display has to do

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

    void StartGame() {
        // The settings file in the working directory is the one used; nothing reaches the user's folders.
        game_ = Spawn({SNATCHKIN_GAME}, folder_,
                      {{"DISPLAY", display_.name},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"XDG_DATA_HOME", (folder_ / "data").string()}});
    }

    std::string Xdotool(const std::string& arguments) const {
        return x_session::Xdotool(display_.name, arguments);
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

}  // namespace
