// Preparing headless runs of games.
#include "tests/play/play_run.h"

#include <algorithm>
#include <cctype>

#include "actors/elves.h"
#include "services/sound.h"
#include "services/sound_state.h"
#include "shell/front_end.h"
#include "shell/play_game.h"
#include "shell/startup.h"
#include "world/carts.h"

namespace play_test {

shell::HeadlessResult RunPlay(const PlayRun& run) {
    shell::HeadlessRun headless;
    headless.script = run.script;
    headless.captures = run.captures;
    headless.frameLimit = run.frameLimit;
    headless.seed = run.seed;
    headless.onFrame = run.onFrame;
    headless.draw = run.draw;
    headless.workDir = run.workDir;
    headless.program = [&run] {
        shell::RunSteps(shell::StartUpSteps());
        if (run.setup) run.setup();
        if (run.fromMenu) {
            shell::RunMainMenu();
        } else {
            shell::PlayGameThenHighscores();
        }
        shell::RunSteps(shell::ShutDownSteps());
    };
    return shell::RunHeadless(headless);
}

void KeepHeroSafe() {
    actors::ElfList.clear();
    world::CartList.clear();
}

// The manager's own mark: set by a start, cleared by a stop.
bool Started(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& s : services::SoundList)
        if (s.FX == key) return s.isplay == 1;
    return false;
}

}  // namespace play_test
