// What the player changes on the options, controls and name screens is in
// the settings file at once: a run cut off right after the change, before
// any shut-down, still has it on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "assets/menu_layout.h"
#include "front_end_run.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "shell/controls.h"
#include "shell/front_end.h"
#include "shell/front_end_state.h"
#include "shell/name_editor.h"
#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using End = shell::HeadlessResult::End;

struct Case {
    std::string what;
    std::function<void()> screen;
    std::string script;
    std::size_t offset;    // where the changed value lies in the file
    std::string expected;  // its bytes
};

// The screen, then frames until the run's limit cuts it off.
std::function<void()> ThenCutOff(std::function<void()> screen) {
    return [screen] {
        screen();
        for (;;) platform::ShowFrame();
    };
}

TEST(KeptChoices, AChangeIsInTheSettingsFileBeforeTheScreenIsLeft) {
    const auto options = [](int row) {
        return [row] {
            shell::OptionsChoice = row;
            shell::RunOptionsMenu();
        };
    };
    const Case cases[] = {
        {"sound off", options(assets::kRowSound), "at 2 tap Enter\n", 20, settings_test::Integers({0})},
        {"music off", options(assets::kRowMusic), "at 2 tap Enter\n", 24, settings_test::Integers({0})},
        {"full screen", options(assets::kRowFullScreen), "at 2 tap Enter\n", 28,
         settings_test::Integers({1})},
        {"keys", shell::RedefineKeysScreen,
         "at 1 tap Tab\nidle press A\nidle press B\nidle press C\nidle press D\nidle press E\n", 0,
         settings_test::Integers({65, 66, 67, 68, 69})},
        {"name", ThenCutOff([] { shell::EditPlayerName(shell::NameWarning::None); }),
         "at 1 tap X\nat 2 tap Enter\n", 36, settings_test::Line("Santax")},
    };
    const fs::path folder = testing_support::TempPathForThisTest("kept_choices");
    for (const Case& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "settings.dat", std::ios::binary)
            << settings_test::Integers({37, 39, 38, 40, 162, 1, 1, 0, 0}) + settings_test::Line("Santa");
        frontend_test::ScreenRun run;
        run.workDir = folder.string();
        run.play = c.screen;
        run.script = c.script;
        run.frameLimit = 20;
        const auto result = frontend_test::RunGame(run);
        EXPECT_EQ(result.end, End::FrameLimit) << c.what << ": " << result.message;
        std::ifstream in(folder / "settings.dat", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes.substr(c.offset, c.expected.size()), c.expected) << c.what;
    }
    fs::remove_all(folder);
}

}  // namespace
