// A game played in the real window with --record, on a virtual X display
// with real key presses, replays headless from the settings it started from
// to the same state at its end; and it is kept as a run in runs/ beside the
// settings that snatchkin-verify proves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/settings/settings_bytes.h"
#include "tests/shell/x_session.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using testing_support::ReadFile;

// An X server of the test's own, stopped with the test.
struct VirtualDisplay {
    ~VirtualDisplay() { x_session::Stop(server.pid); }
    x_session::Display server = x_session::StartDisplay("1280x1024");
};

// The player's settings: a name of his own and D to go right.
std::string PlayersSettings() {
    std::string bytes =
        settings_test::Integers({37, 'D', 38, 40, 162, 1, 1, 0, 0}) + settings_test::Line("Rudolph");
    for (int row = 0; row < 10; ++row)
        bytes += settings_test::Line("..........") + settings_test::Line("-") + settings_test::Line("-") +
                 settings_test::Line(" ");
    return bytes;
}

// The player's game: Alt+Enter to the full screen, PLAY, Normal, past the
// story, D held a moment, the game paused with P and D let go of in the
// pause, P to play on, Escape and Y back to the menu, Escape and Y out of
// the game. The sleeps let each screen come up.
constexpr const char* kKeys =
    "sleep 2 key alt+Return sleep 1 key Return sleep 0.6 key Return sleep 0.6 key space sleep 1 "
    "keydown d sleep 0.5 key p sleep 0.4 keyup d sleep 0.4 key p sleep 0.4 key Escape sleep 0.6 key y sleep "
    "1 "
    "key Escape sleep 0.6 key y";

TEST(RecordedGame, ReplaysHeadlessToTheSameStateDump) {
    if (!x_session::Installed("Xvfb") || !x_session::Installed("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    fs::path dir = testing_support::TempPathForThisTest("recorded_game");
    fs::remove_all(dir);
    fs::create_directories(dir / "window");
    fs::create_directories(dir / "headless");
    std::ofstream(dir / "window" / "settings.dat", std::ios::binary) << PlayersSettings();
    VirtualDisplay display;
    ASSERT_FALSE(display.server.name.empty()) << "Xvfb did not start";

    fs::path recording = dir / "recording.txt";
    std::string play = "cd " + (dir / "window").string() + " && export DISPLAY=" + display.server.name +
                       " SDL_AUDIODRIVER=dummy && { timeout 60 " + SNATCHKIN_GAME + " --record " +
                       recording.string() + " 2>" + (dir / "game.log").string() +
                       " & game=$!; window=$(timeout 30 xdotool search --sync --name Snatchkin | head -1)" +
                       " && xdotool windowfocus --sync $window " + kKeys + "; wait $game; }";
    ASSERT_EQ(Shell(play), 0) << "the game did not end well: " << ReadFile(dir / "game.log");

    std::string text = ReadFile(recording);
    std::smatch options;
    std::regex header("^# snatchkin-headless --seed (\\d+) --frames (\\d+)\n");
    ASSERT_TRUE(std::regex_search(text, options, header)) << text;
    std::string windowDump;
    const std::string endMark = "# the state at the end:\n";
    ASSERT_NE(text.find(endMark), std::string::npos) << text;
    std::istringstream lines(text.substr(text.find(endMark) + endMark.size()));
    for (std::string line; std::getline(lines, line);) windowDump += line.substr(2) + "\n";

    // The replay runs in a process of its own, as a bug report's would: this
    // test binary registers state of its own that the game's dump lacks.
    fs::copy_file(recording.string() + ".settings.dat", dir / "headless" / "settings.dat");
    std::string replay = std::string(SNATCHKIN_HEADLESS) + " --seed " + options[1].str() + " --frames " +
                         options[2].str() + " --script " + recording.string() + " --dir " +
                         (dir / "headless").string() + " --dump " + (dir / "replay.txt").string() + " 2>" +
                         (dir / "replay.log").string();
    ASSERT_EQ(Shell(replay), 0) << ReadFile(dir / "replay.log");
    std::string shown = std::to_string(std::stoi(options[2]) - 1) + " frames shown";
    EXPECT_EQ(ReadFile(dir / "replay.log"), "snatchkin-headless: the program ended (" + shown + ")\n");
    EXPECT_EQ(ReadFile(dir / "replay.txt"), windowDump) << text;
    // The keys reached the game: the full screen, a walk with the player's
    // key, a game left for the menu.
    EXPECT_EQ(shell::DumpValue(windowDump, "FullScreen"), "1");
    EXPECT_EQ(shell::DumpValue(windowDump, "PlayerName"), "Rudolph");
    EXPECT_GT(std::stoi(shell::DumpValue(windowDump, "HeroX").value_or("0")), 84);
    EXPECT_EQ(shell::DumpValue(windowDump, "GameState"), "5");
    EXPECT_EQ(ReadFile(dir / "window" / "settings.dat"), ReadFile(dir / "headless" / "settings.dat"));

    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir / "window" / "runs")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u) << "one game, one run (a score of 0 beats no best)";
    const std::regex name(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_score-0\.skrun)");
    EXPECT_TRUE(std::regex_match(kept[0].filename().string(), name)) << kept[0];
    ASSERT_EQ(
        Shell(std::string(SNATCHKIN_VERIFY) + " " + kept[0].string() + " >" + (dir / "verify.txt").string()),
        0)
        << ReadFile(dir / "verify.txt");
    EXPECT_TRUE(ReadFile(dir / "verify.txt").starts_with(kept[0].string() + ": OK score=0 level=1 frames="))
        << ReadFile(dir / "verify.txt");
    fs::remove_all(dir);
}

}  // namespace
