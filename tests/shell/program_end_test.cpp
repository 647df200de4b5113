// The ways out of the game besides its own menus, in a real window on a
// virtual X display: a stop signal (SIGTERM, SIGINT, SIGHUP) on any screen,
// and the display going away. Each ends the game in time with the settings
// saved, Alt+Enter's full screen included, which only the save at the end
// keeps. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "shell/headless_run.h"
#include "tests/online/silent_listener.h"
#include "tests/read_file.h"
#include "tests/settings/settings_bytes.h"
#include "tests/shell/x_session.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using namespace x_session;

constexpr const char* kScreen = "1280x1024";
constexpr auto kPatience = 30s;  // for anything the game or the display has to do, on a busy machine
constexpr auto kSignalBound = 500ms, kDisplayBound = 1000ms;

// PLAY, Normal, past the story; the pauses let each screen come up.
constexpr const char* kToPlay = "key Return sleep 0.6 key Return sleep 0.6 key space sleep 1";
// Fire on the online scores, whose Alt would leave them; then the exchange
// waits on a server that never answers.
constexpr const char* kToOnlineScoresAndFire =
    "key Down sleep 0.3 key Down sleep 0.3 key Down sleep 0.3 key Down sleep 0.3 key Return sleep 0.6 "
    "key Control_L sleep 0.5";
constexpr const char* kToOptions =
    "key Down sleep 0.3 key Down sleep 0.3 key Return sleep 0.6 key Down sleep 0.3";

struct Ending {
    std::string what;
    bool firstRun;     // no settings file: the name editor comes first
    std::string keys;  // xdotool commands that bring the game where it is ended
    std::string then;  // and those after the full screen: for screens that Alt would leave
    int signal;        // 0: the display server is stopped instead
    std::string name;  // the name the settings file holds after
    // The state the game ended in, from its recording's dump (signals only:
    // a lost display leaves no time to write it).
    std::vector<std::pair<std::string, std::string>> state;
    // What snatchkin-verify says of the game kept in runs/, when one is.
    std::string runProof = "";
};

// The verifier's line for a file, without the file's name.
std::string Proof(const fs::path& run) {
    std::string line;
    if (std::FILE* pipe = ::popen((std::string(SNATCHKIN_VERIFY) + " '" + run.string() + "'").c_str(), "r")) {
        for (int c; (c = std::fgetc(pipe)) != EOF;) line += static_cast<char>(c);
        ::pclose(pipe);
    }
    return line.substr(std::min(line.size(), run.string().size() + 2));
}

using testing_support::ReadFile;

// The dump a recording ends with.
std::string RecordedDump(const fs::path& recording) {
    const std::string text = ReadFile(recording), endMark = "# the state at the end:\n";
    if (text.find(endMark) == std::string::npos) return "";
    std::string dump;
    std::istringstream lines(text.substr(text.find(endMark) + endMark.size()));
    for (std::string line; std::getline(lines, line);) dump += line.substr(2) + "\n";
    return dump;
}

// Whether the game, within the patience, has taken input on a screen of its
// own: its recording then holds a step.
bool HasTakenAStep(const fs::path& recording) {
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < kPatience;
         std::this_thread::sleep_for(50ms))
        if (ReadFile(recording).find("\nat ") != std::string::npos) return true;
    return false;
}

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.what; }

class ProgramEnd : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
        folder_ = testing_support::TempPathForThisTest("program_end");
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        if (!GetParam().firstRun)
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

    fs::path folder_;
    Display display_;
    pid_t game_ = -1;
    testing_support::SilentListener silentServer_;  // an online exchange waits on it to its time-out
};

TEST_P(ProgramEnd, EndsInTimeWithTheSettingsSaved) {
    const Ending& ending = GetParam();
    game_ = Spawn({SNATCHKIN_GAME, "--record", (folder_ / "recording.txt").string()}, folder_,
                  {{"DISPLAY", display_.name},
                   {"SDL_AUDIODRIVER", "dummy"},
                   {"XDG_DATA_HOME", (folder_ / "data").string()},
                   {"SNATCHKIN_SCORE_SERVER", testing_support::LoopbackBase(silentServer_.Port())}},
                  folder_ / "errors.txt");
    const std::string window = GameWindow(display_.name, kPatience);
    ASSERT_FALSE(window.empty()) << "no game window appeared: " << ReadFile(folder_ / "errors.txt");
    // Without a window manager the keyboard follows the pointer. Once the
    // window has switched, the game has taken every key before: the first
    // switch shows it reading keys on its first screen, the last two that it
    // has come where it is to be ended, in full screen.
    Xdotool(display_.name, "mousemove --sync 600 500");
    // Keys come only once the pointer's move has reached a screen of the
    // game's: the name editor clears what came before it opened, and an
    // Alt+Enter cut in two by that clear would be a bare Enter that leaves it.
    ASSERT_TRUE(HasTakenAStep(folder_ / "recording.txt")) << ReadFile(folder_ / "recording.txt");
    std::string size;
    for (int tries = 0; tries < 8 && size != kScreen; ++tries) {
        Xdotool(display_.name, "key alt+Return");
        size = SizeBecomes(display_.name, window, kScreen, 2s);
    }
    ASSERT_EQ(size, kScreen);
    // A switch's focus changes, which clear the keys, may come after its new size.
    Xdotool(display_.name, "sleep 0.5 " + ending.keys + " key alt+Return");
    ASSERT_EQ(SizeBecomes(display_.name, window, "1024x768", kPatience), "1024x768");
    Xdotool(display_.name, "key alt+Return");
    ASSERT_EQ(SizeBecomes(display_.name, window, kScreen, kPatience), kScreen);
    if (!ending.then.empty()) Xdotool(display_.name, "sleep 0.5 " + ending.then);

    const auto sent = std::chrono::steady_clock::now();
    if (ending.signal != 0) {
        kill(game_, ending.signal);
    } else {
        Stop(display_.pid);
        display_.pid = -1;
    }
    const std::optional<int> exitCode = Reaped(game_, kPatience, 5ms);
    const auto took = std::chrono::steady_clock::now() - sent;
    ASSERT_TRUE(exitCode) << "the game did not end";
    game_ = -1;
    EXPECT_LE(took, ending.signal != 0 ? kSignalBound : kDisplayBound)
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    if (ending.signal != 0) {
        EXPECT_EQ(*exitCode, 0);
        EXPECT_EQ(ReadFile(folder_ / "errors.txt"), "");
    } else {
        EXPECT_EQ(*exitCode, 1);
        EXPECT_EQ(ReadFile(folder_ / "errors.txt"), "snatchkin: the connection to the display was lost\n");
    }

    // Without a settings file where it starts, the game keeps one in its data folder.
    const std::string settings =
        ReadFile(ending.firstRun ? folder_ / "data" / "snatchkin" / "settings.dat" : folder_ / "settings.dat");
    ASSERT_GE(settings.size(), 36u) << "no settings saved";
    EXPECT_EQ(settings.substr(28, 4), settings_test::Integers({1})) << "the full screen is kept";
    EXPECT_EQ(settings.substr(36, ending.name.size() + 2), settings_test::Line(ending.name));
    const std::string dump = RecordedDump(folder_ / "recording.txt");
    for (const auto& [name, value] : ending.state)
        EXPECT_EQ(shell::DumpValue(dump, name).value_or("none"), value) << name;
    if (!ending.runProof.empty()) {
        std::vector<fs::path> runs;
        for (const auto& entry : fs::directory_iterator(folder_ / "runs")) runs.push_back(entry.path());
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].filename().string().find("_unfinished"), std::string::npos) << "the run was closed";
        EXPECT_EQ(Proof(runs[0]).rfind(ending.runProof, 0), 0u) << Proof(runs[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SignalsAndALostDisplay, ProgramEnd,
    ::testing::Values(
        Ending{"SigtermInTheNameEditor",
               true,
               "key b sleep 0.3",
               "",
               SIGTERM,
               "Player1b",
               {{"PlayerName", "Player1b"}}},
        Ending{"SigintInTheOptions",
               false,
               kToOptions,
               "",
               SIGINT,
               "Santa",
               {{"MenuChoice", "2"}, {"OptionsChoice", "1"}}},
        // A game cut short ends as quitting it does; its run says it was cut off.
        Ending{"SighupInPlay",
               false,
               kToPlay,
               "",
               SIGHUP,
               "Santa",
               {{"GameState", "5"}, {"Lives", "3"}},
               "REFUSED ended by a signal at frame "},
        // The exchange, which reads no keys, has begun.
        Ending{"SigtermInAnOnlineExchange",
               false,
               "",
               kToOnlineScoresAndFire,
               SIGTERM,
               "Santa",
               {{"MenuChoice", "4"}, {"MenuKeyResult", "2"}, {"LastKey", "0"}}},
        Ending{"DisplayStoppedInPlay", false, kToPlay, "", 0, "Santa", {}},
        Ending{"DisplayStoppedInTheNameEditor", true, "key b sleep 0.3", "", 0, "Player1b", {}}),
    [](const ::testing::TestParamInfo<Ending>& info) { return info.param.what; });

}  // namespace
