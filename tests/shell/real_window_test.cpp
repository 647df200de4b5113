// The game in a real window on a virtual X display (Xvfb, no window manager),
// driven by xdotool as a player's keyboard: Alt+Enter switches to a full
// screen that covers the display and back, and is no Enter. Skipped where
// Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kScreen = "1280x1024";
constexpr auto kPatience = 15s;  // for anything the game or the display has to do

bool Installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null").c_str()) == 0;
}

// A child process with its standard output and error thrown away.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& dir = {},
            const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// The child's exit code (128 when a signal ended it), once it has ended
// within `patience`; nothing while it runs on.
std::optional<int> Reaped(pid_t pid, std::chrono::milliseconds patience) {
    for (auto start = std::chrono::steady_clock::now();; std::this_thread::sleep_for(50ms)) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (std::chrono::steady_clock::now() - start >= patience) return std::nullopt;
    }
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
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
        StartDisplay();
    }

    void TearDown() override {
        Stop(game_);
        Stop(xvfb_);
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Xvfb picks a free display number and writes it to the pipe.
    void StartDisplay() {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                       std::string(kScreen) + "x24", "-nolisten", "tcp"});
        close(ends[1]);
        std::string number;
        char c;
        while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        close(ends[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = ":" + number;
    }

    void StartGame() {
        // The settings file in the working directory is the one used; nothing reaches the user's folders.
        game_ = Spawn({SNATCHKIN_GAME}, folder_,
                      {{"DISPLAY", display_},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"XDG_DATA_HOME", (folder_ / "data").string()}});
    }

    // What an xdotool command prints; empty when it failed.
    std::string Xdotool(const std::string& arguments) const {
        std::string out;
        const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
            if (pclose(pipe) != 0) out.clear();
        }
        return out;
    }

    std::string GameWindow() {
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < kPatience; std::this_thread::sleep_for(100ms)) {
            std::string id = Xdotool("search --onlyvisible --name Snatchkin");
            if (!id.empty()) return id.substr(0, id.find('\n'));
        }
        return "";
    }

    // Waits until the window has the size, as "WIDTHxHEIGHT"; what it has at the end.
    std::string SizeBecomes(const std::string& window, const std::string& size) {
        std::string geometry;
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < kPatience; std::this_thread::sleep_for(100ms)) {
            geometry = Xdotool("getwindowgeometry " + window);
            if (geometry.find("Geometry: " + size + "\n") != std::string::npos) return size;
        }
        return geometry;
    }

    fs::path folder_;
    std::string display_;
    pid_t xvfb_ = -1, game_ = -1;
};

TEST_F(RealWindow, AltEnterSwitchesToAFullScreenCoveringTheDisplayAndBackAndIsNoEnter) {
    StartGame();
    const std::string window = GameWindow();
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
