// Proving a kept game: it is played again headless, without drawing, from
// PlayGame's start with the state the run gives (no menus, no window, no
// settings file), and must end in exactly the result it claims.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_script.h"
#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"

namespace shell {

// Four hours of play.
inline constexpr std::int64_t kDefaultMaxRunFrames = 4 * 60 * 60 * 60;

struct RunProof {
    bool ok = false;
    std::string reason;                // why not, in one line
    services::runs::RunResult played;  // as far as it was played
    // Which game was played, whatever file, encoding or player name it comes
    // in: a hash of how it started (the generator's state, the difficulty)
    // and of its first points (the frame and the score). A game made from
    // another's run (renamed, cut short, quit later, played otherwise after
    // its first points, a setting changed that decides nothing) is that
    // game. Set when the proof holds.
    services::runs::Digest game{};
};

// Why this build cannot play a run of another game version, or nothing.
std::string OtherVersion(const services::runs::RunHeader& header);

// Why this build cannot play a run played on other tables, masks or pictures.
inline constexpr std::string_view kOtherFingerprint =
    "other fingerprint: played on other tables, masks or pictures than this build's";

// The run's input as the headless back end's steps, taken by the same rules.
platform::InputScript RunInputScript(const services::runs::Run& run);

// A run's input group by group, in order; false once there is no more.
using InputGroups = std::function<bool(services::runs::InputGroup& group)>;

// Plays the kept game as it was played, on the current back end: the
// start-up a run is played after, its start state, `beforePlay`, then the
// game with its pauses left out (its input comes from the back end). False,
// with nothing played, when this build plays on other tables, masks or
// pictures than the game was played on.
bool PlayKeptGame(const services::runs::RunHeader& header, const std::function<void()>& beforePlay = {});

// `eachFrame`, when given, is called after every frame of the game played
// again with its number (0 the game's first, as `snatchkin --replay --at`
// counts), to read the game's state as it goes. The input is taken from
// `input` a frame ahead of play, so no more of it is held than that.
RunProof ProveRun(const services::runs::RunHeader& header,
                  const std::optional<services::runs::RunResult>& claimed, const InputGroups& input,
                  std::int64_t maxFrames = kDefaultMaxRunFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame = {});
RunProof ProveRun(const services::runs::Run& run, std::int64_t maxFrames = kDefaultMaxRunFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame = {});

// The bytes of a run file ("-": standard input), at most kMaxRunFileBytes:
// why not, in one line, or nothing.
inline constexpr std::size_t kMaxRunFileBytes = 8u << 20;
std::string ReadRunBytes(const std::string& path, std::string& bytes);

// A run file read once through within the reader's limits, keeping nothing
// of its input: its header and claim, or why it cannot be played.
struct CheckedRun {
    std::string bytes;  // the file
    services::runs::RunHeader header;
    std::optional<services::runs::RunResult> claimed;
    std::string problem;  // one line; empty when it can be played
};
CheckedRun CheckRunFile(const std::string& path, std::int64_t maxFrames);

// Plays a checked run, reading its input again as play goes.
RunProof ProveCheckedRun(const CheckedRun& run, std::int64_t maxFrames);

// Reads and decodes a run file within the reader's limits: why not, in one
// line, or nothing.
std::string ReadRunFile(const std::string& path, std::int64_t maxFrames, services::runs::Run& run);

// "OK score=S level=L frames=F game=HASH" or "REFUSED <reason>".
std::string ProofText(const RunProof& proof);

// Reads, checks and proves a file, in ProofText's words.
std::string ProveRunFile(const std::string& path, std::int64_t maxFrames, bool& ok);

}  // namespace shell
