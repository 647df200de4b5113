// Reading kept games (.skrun): the body is inflated as it is read, record by
// record, so no more of a run's input is held than the group being read, and
// every count is held to limits that no game played comes near. A file that
// breaks one is refused as soon as the reader gets there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/runs/run_format.h"

namespace services::runs {

// The most a reader inflates.
inline constexpr std::size_t kMaxBodyBytes = 32u << 20;
// Events in one input record: more than SDL's event queue holds.
inline constexpr std::size_t kMaxEventsPerGroup = 65536;
// Events recorded at one frame of play: every delivery of a pause is
// recorded at the frame it paused in, so this is hours of a pause with the
// pointer moving over the window.
inline constexpr std::int64_t kMaxRecordedEventsPerFrame = std::int64_t{1} << 20;
// Events handed to the game at one frame once the pointer's moves in a row
// are one (see NextGroup): a pause's worth of key presses.
inline constexpr std::size_t kMaxEventsPerFrame = 65536;
// All events of a game: on average per frame shown (a player moving the
// pointer all the time and pressing keys makes about two), plus the pauses'.
inline constexpr std::int64_t kMaxEventsPerFrameShown = 16;
inline constexpr std::int64_t kMaxEventsBesideFrames = std::int64_t{1} << 20;

struct Decoded {
    enum class Problem { None, NotARun, OtherFormat, Damaged, TooLong };
    Problem problem = Problem::None;
    std::string reason;  // one line, for a refusal
    Run run;
};

class RunReader {
public:
    // Reads the file's bytes, which must outlive the reader; frames past
    // `maxFrames` are refused.
    RunReader(std::string_view file, std::int64_t maxFrames);
    ~RunReader();
    RunReader(const RunReader&) = delete;
    RunReader& operator=(const RunReader&) = delete;

    // The run's header; false when the file is no run this reader reads.
    bool ReadHeader(RunHeader& header);

    // The next input group, false at the end of the input or at a problem.
    // Groups come as the game takes them: the groups recorded at one frame
    // of play (a pause's deliveries), with no wait between them, come as
    // one, and of the pointer's moves in a row only one is kept (play never
    // reads where it is, and a replay hands them over together).
    bool NextGroup(InputGroup& group);

    // Once NextGroup returned false without a problem: the claimed result,
    // none when the game was cut off (a crash leaves the input to its last flush).
    const std::optional<RunResult>& Result() const { return result_; }

    Decoded::Problem Problem() const { return problem_; }
    const std::string& Reason() const { return reason_; }

    class Body;  // the body as it inflates

private:
    bool Fail(Decoded::Problem problem, std::string reason);
    bool Damaged(std::string reason) { return Fail(Decoded::Problem::Damaged, std::move(reason)); }
    // The next group as recorded; false at the result, the end or a problem.
    bool NextRecorded(InputGroup& group);
    bool ReadRecordedGroup(bool inWait, InputGroup& group);
    bool ReadResultRecord();
    bool Count(const InputGroup& group);
    std::string Shortfall(std::string record) const;

    std::unique_ptr<Body> body_;
    std::int64_t maxFrames_;
    Decoded::Problem problem_ = Decoded::Problem::None;
    std::string reason_;
    std::optional<RunResult> result_;
    bool inputEnded_ = false;
    std::optional<InputGroup> ahead_;  // read, not handed out yet
    std::int64_t frame_ = 0;           // of the last group recorded
    std::int64_t countedFrame_ = -1, recordedAtFrame_ = 0, recordedInAll_ = 0;
    std::int64_t handedFrame_ = -1;
    std::size_t handedAtFrame_ = 0;
};

// Reads a whole file into a Run, within the reader's limits.
Decoded DecodeRun(std::string_view bytes, std::int64_t maxFrames);

}  // namespace services::runs
