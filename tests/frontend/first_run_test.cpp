// The program with and without a settings file: the first-run name editor,
// the file written on leaving, and a stored full-screen choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "front_end_run.h"
#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "services/settings_values.h"
#include "shell/front_end.h"
#include "shell/name_editor.h"
#include "shell/startup.h"
#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using End = shell::HeadlessResult::End;
using frontend_test::RunGame;
using frontend_test::ScreenRun;
using settings_test::Integers;
using settings_test::Line;

class StoredSettings : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::TempPathForThisTest("first_run");
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The default keys and switches, the given display choice and name, and
    // no online rows.
    void Store(const std::string& name, int fullScreen = 0) const {
        std::ofstream(folder / "settings.dat", std::ios::binary)
            << Integers({37, 39, 38, 40, 162, 1, 1, fullScreen, 0}) + Line(name);
    }

    // The program itself, from the folder, for a few frames.
    shell::HeadlessResult RunProgram(const std::string& script, int frameLimit, bool draw = true) const {
        shell::HeadlessRun run;
        run.draw = draw;
        run.workDir = folder.string();
        run.script = script;
        run.captures = {0};
        run.frameLimit = frameLimit;
        run.seed = kSeed;
        return shell::RunHeadless(run);
    }

    // The first frame of a screen run after the start-up with the same seed.
    static platform::Pixels FirstFrameOf(std::function<void()> screen, std::function<void()> setup = {}) {
        ScreenRun run;
        run.play = std::move(screen);
        run.setup = std::move(setup);
        run.captures = {0};
        run.frameLimit = 1;
        run.seed = kSeed;
        return RunGame(run).frameCaptures[0];
    }

    static constexpr int kSeed = 77;
    fs::path folder;
};

TEST_F(StoredSettings, AFirstRunAsksForANameAndLeavingThroughTheMenuWritesTheFile) {
    // Enter keeps the name; then Escape and Y leave through the quit dialog.
    auto result = RunProgram("at 0 tap Enter\nat 2 tap Escape\nat 3 tap Y\n", 30);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    auto editor = FirstFrameOf([] { shell::EditPlayerName(shell::NameWarning::FirstRun); });
    EXPECT_TRUE(result.frameCaptures[0].argb == editor.argb)
        << "the first frame is the first-run name editor";
    ASSERT_TRUE(fs::exists(folder / "settings.dat"));
    EXPECT_EQ(fs::file_size(folder / "settings.dat"), 255u);
}

TEST_F(StoredSettings, TheDefaultNameInAnyCaseBringsTheEditorBackAndOtherNamesDoNot) {
    struct Case {
        std::string name;
        bool asks;
    };
    const Case cases[] = {
        {"player1", true}, {"Player1", true}, {"PLAYER1", true}, {"pLaYeR1", true}, {"Player12", false},
        {"player", false}, {"Santa", false},  {"", false},  // a file ending after its integers: the empty
                                                            // name stays
    };
    const auto menu = FirstFrameOf({});
    for (const Case& c : cases) {
        Store(c.name);
        auto result = RunProgram("", 1);
        auto editor = FirstFrameOf([] { shell::EditPlayerName(shell::NameWarning::FirstRun); },
                                   [&] { services::PlayerName = c.name; });
        EXPECT_TRUE(result.frameCaptures[0].argb == (c.asks ? editor : menu).argb)
            << "\"" << c.name << "\" should " << (c.asks ? "" : "not ") << "bring up the editor";
        EXPECT_EQ(shell::DumpValue(result.dump, "PlayerName"), c.name);
    }
}

TEST_F(StoredSettings, AStoredFullScreenStartsInAWindowWithTheTickOnTheFullScreenRow) {
    Store("Santa", 1);
    bool windowed = false;
    ScreenRun run;
    run.workDir = folder.string();
    run.play = [&windowed] {
        windowed = !dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).FullScreen();
        shell::RunOptionsMenu();
    };
    run.captures = {1};
    run.frameLimit = 2;
    auto result = RunGame(run);
    EXPECT_TRUE(windowed);
    EXPECT_EQ(shell::DumpValue(result.dump, "FullScreen"), "1");

    auto ticked = [](int fullScreen) {
        ScreenRun options;
        options.setup = [fullScreen] { services::FullScreen = fullScreen; };
        options.play = shell::RunOptionsMenu;
        options.captures = {1};
        options.frameLimit = 2;
        return RunGame(options).frameCaptures[1];
    };
    EXPECT_TRUE(result.frameCaptures[1].argb == ticked(1).argb)
        << "the tick on FULLSCREEN, the cross on WINDOW";
    EXPECT_FALSE(result.frameCaptures[1].argb == ticked(0).argb);
}

TEST_F(StoredSettings, AltEnterInTheMenuSwitchesToFullScreenAndKeepsTheChoiceButStartsNoGame) {
    // Then Escape and Y leave through the quit dialog; had the menu seen
    // Enter, a game would have started and the run would reach its limit.
    const std::string script =
        "at 2 press LAlt\nat 2 tap Enter\nat 3 release LAlt\nat 4 tap Escape\nat 5 tap Y\n";
    for (bool draw : {true, false}) {  // a run that draws nothing plays the same
        Store("Santa");
        auto result = RunProgram(script, 60, draw);
        EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
        EXPECT_EQ(shell::DumpValue(result.dump, "FullScreen"), "1") << "drawing " << draw;
        std::ifstream in(folder / "settings.dat", std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes.substr(28, 4), Integers({1})) << "the saved display choice, drawing " << draw;
    }
}

}  // namespace
