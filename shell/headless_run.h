// Headless runs of the real program: a seed, an input script and a frame
// limit in; the chosen frames and the state dump out. Scenario tests of every
// subsystem use RunHeadless; the snatchkin-headless tool wraps it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_script.h"
#include "platform/png_codec.h"

namespace shell {

struct HeadlessRun {
    int seed = 1;                   // what ClockMs answers at start-up, so the generator's seed
    std::string script;             // input script text (format in README.md)
    platform::InputScript steps;    // steps given as they are, when there is no script text
    // Where a game played is kept as a run (.skrun). Empty: as shell::KeepRunsIn
    // left it (nowhere, unless a test asked for a runs folder). Reset after.
    std::string runPath;
    int frameLimit = 36000;         // the run stops after this many frames
    std::string workDir;            // working directory of the run; empty: a new empty one, removed after
    std::vector<int> captures;      // frames to keep as pictures (0 is the first frame shown)
    std::string captureDir;         // also write them as frame-NNNNNN.png here; empty: memory only
    std::function<void()> program;  // what runs; empty: the real program (RunProgram)
    // False: nothing is drawn (captures come out empty); the game plays and
    // dumps the same, at the cost of its logic alone.
    bool draw = true;
    // False: sounds are only timed, not mixed, which is most of a no-draw
    // run's cost; they start, stop and end on the same frames, so the game
    // plays and dumps the same.
    bool sound = true;
    // Called after every shown frame with its number (0 the first), before the
    // frame limit stops the run; a test sets up a state of play through it.
    std::function<void(int frame)> onFrame;
    // Called with every frame shown, its picture (its own to keep) and the
    // virtual time it was shown at (milliseconds), before onFrame.
    std::function<void(int frame, std::int64_t ms, platform::Pixels picture)> onPicture;
};

struct HeadlessResult {
    enum class End { ProgramEnded, FrameLimit, Stalled, BadScript, Failed };
    End end = End::Failed;
    std::string message;                            // one line saying why the run ended
    int frames = 0;                                 // frames shown
    bool scriptUsedUp = false;                      // every step of the script was taken
    std::string dump;                               // the state dump at the end
    std::map<int, platform::Pixels> frameCaptures;  // the captured frames by number

    // 0 when the program ended or reached the frame limit, otherwise 1.
    int ExitCode() const;
};

// Runs one scenario in this process. Every registered subsystem is reset
// first, so runs do not leak into each other.
HeadlessResult RunHeadless(const HeadlessRun& run);

// The value of "Name=value" in a dump, or nothing.
std::optional<std::string> DumpValue(std::string_view dump, std::string_view name);

}  // namespace shell
