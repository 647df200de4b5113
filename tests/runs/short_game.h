// A short game kept as a run, for the tests of what reads runs: Play from the
// menu, a difficulty, thirty frames of play, then Escape and Y; headless,
// without drawing. Answers the run's exit code.
#pragma once

#include <string>

#include "shell/headless_run.h"

namespace testing_support {

inline int KeepShortGame(const std::string& runPath) {
    shell::HeadlessRun run;
    run.script =
        "at 0 tap Enter\nat 10 tap Enter\nafter 5 tap Enter\nidle tap Space\nafter 30 tap Escape\n"
        "after 5 tap Y\n";
    run.frameLimit = 1000;
    run.draw = false;
    run.runPath = runPath;
    return shell::RunHeadless(run).ExitCode();
}

}  // namespace testing_support
