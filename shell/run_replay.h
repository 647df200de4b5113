// Proving a kept game: it is played again headless, without drawing, from
// PlayGame's start with the state the run gives (no menus, no window, no
// settings file), and must end in exactly the result it claims.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/input_script.h"
#include "services/runs/run_format.h"

namespace shell {

// Four hours of play.
inline constexpr std::int64_t kDefaultMaxRunFrames = 4 * 60 * 60 * 60;

struct RunProof {
    bool ok = false;
    std::string reason;                // why not, in one line
    services::runs::RunResult played;  // as far as it was played
};

// The run's input as the headless back end's steps, taken by the same rules.
platform::InputScript RunInputScript(const services::runs::Run& run);

// Plays the kept game as it was played, on the current back end: the
// start-up a run is played after, its start state, `beforePlay`, then the
// game with its pauses left out (its input comes from the back end). False,
// with nothing played, when this build plays on other tables, masks or
// pictures than the game was played on.
bool PlayKeptGame(const services::runs::RunHeader& header, const std::function<void()>& beforePlay = {});

// `eachFrame`, when given, is called after every frame of the game played
// again with its number (0 the game's first, as `snatchkin --replay --at`
// counts), to read the game's state as it goes.
RunProof ProveRun(const services::runs::Run& run, std::int64_t maxFrames = kDefaultMaxRunFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame = {});

// Reads and decodes a run file within the reader's limits: why not, in one
// line, or nothing.
std::string ReadRunFile(const std::string& path, std::int64_t maxFrames, services::runs::Run& run);

// "OK score=S level=L frames=F" or "REFUSED <reason>".
std::string ProofText(const RunProof& proof);

// Reads, decodes and proves a file, in ProofText's words.
std::string ProveRunFile(const std::string& path, std::int64_t maxFrames, bool& ok);

}  // namespace shell
