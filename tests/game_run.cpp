// Headless runs of the program for tests.
#include "tests/game_run.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "services/sound.h"
#include "services/sound_state.h"
#include "shell/front_end.h"
#include "shell/startup.h"

namespace testing_support {

// The setup and play hooks are dropped when the run is copied into a plain headless run. The
// program is rebuilt from the real start-up steps, then setup, then play (or the main menu when
// play is empty), then the real shut-down steps.
shell::HeadlessResult RunGame(const GameRun& run) {
    shell::HeadlessRun headless = run;
    headless.program = [&run] {
        shell::RunSteps(shell::StartUpSteps());
        if (run.setup) run.setup();
        if (run.play) {
            run.play();
        } else {
            shell::RunMainMenu();
        }
        shell::RunSteps(shell::ShutDownSteps());
    };
    return shell::RunHeadless(headless);
}

// The name is lowered before it is compared with the sound list's names, so "BlipSND" is looked up
// as "blipsnd". A name not in the list gives false.
bool Started(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& s : services::SoundList)
        if (s.FX == key) return s.isplay == 1;
    return false;
}

}  // namespace testing_support
