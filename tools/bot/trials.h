// Looking ahead by playing: the game is deterministic, so a copy of the whole
// process (fork) that plays a candidate for a few seconds shows exactly what
// that candidate would bring in the real game. The copy reports through a pipe
// and ends; the real game then presses the same controls.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/bot/planner.h"

namespace bot {

// A way to go on: hold `held` (possibly nothing, i.e. wait) for `frames`
// frames, then follow the planner.
struct Candidate {
    std::uint8_t held = 0;
    int frames = 0;
};

struct TrialResult {
    bool died = false;
    int survived = 0;                // frames played before the end or the horizon
    std::int64_t progress = 0;       // the planner's measure at the end
    std::vector<Controls> controls;  // what it pressed, frame by frame
};

// In a trial copy: the candidate being played and where its report goes.
struct TrialCopy {
    Candidate candidate;
    int firstFrame = 0;  // the first frame it pressed controls for
    int horizon = 0;
    int reportFd = -1;
    std::vector<Controls> controls;
};

// Starts one copy per candidate. In each copy the call returns the copy's
// TrialCopy (with reportFd set) and the copy plays on; in the real game it
// waits for every copy and answers their results (TrialCopy::reportFd -1).
struct TrialStart {
    TrialCopy copy;                    // in a copy
    std::vector<TrialResult> results;  // in the real game, by candidate
};
TrialStart StartTrials(const std::vector<Candidate>& candidates, int firstFrame, int horizon);

// In a copy: sends the result and ends the copy's process.
[[noreturn]] void Report(const TrialCopy& copy, bool died, int survived, std::int64_t progress);

}  // namespace bot
