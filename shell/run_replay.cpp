// Playing a kept game again and comparing it with what it claims.
#include "shell/run_replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <utility>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "services/online/hmac_sha256.h"
#include "services/online/sha256.h"
#include "services/runs/run_reader.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/headless_run.h"
#include "shell/pause.h"
#include "shell/play_game.h"
#include "shell/run_state.h"
#include "shell/startup.h"
#include "world/game_progress.h"

namespace shell {
namespace {

namespace runs = services::runs;
using ScriptStep = platform::ScriptStep;

// StepOf maps each input event kind onto the back end's matching action, one for one, and carries
// the event's code in `a`; the step's timing fields are left for AddSteps to set.
ScriptStep StepOf(const runs::InputEvent& event) {
    using Kind = runs::InputEvent::Kind;
    ScriptStep step{};
    switch (event.kind) {
        case Kind::Press:
            step.action = ScriptStep::Action::Press;
            break;
        case Kind::Release:
            step.action = ScriptStep::Action::Release;
            break;
        case Kind::Pointer:
            step.action = ScriptStep::Action::Move;
            break;
        case Kind::Click:
            step.action = ScriptStep::Action::Click;
            break;
        case Kind::Close:
            step.action = ScriptStep::Action::Close;
            break;
        case Kind::Focus:
            step.action = ScriptStep::Action::Focus;
            break;
    }
    step.a = event.code;
    return step;
}

// Mismatch builds the one-line reason naming the field; for example, ("score", 1250, 1200) gives
// "claimed score 1250 but plays to 1200".
std::string Mismatch(std::string_view what, std::int64_t claimed, std::int64_t played) {
    return "claimed " + std::string(what) + " " + std::to_string(claimed) + " but plays to " +
           std::to_string(played);
}

// The first claim the game played again does not bear out, or nothing.
std::string Disagreement(const runs::RunResult& claimed, const runs::RunResult& played) {
    // The checks run in a fixed order: score, level, lives, frames, end reason, then end hash.
    // Only the first difference is reported, and an empty string means every claim holds, which
    // ProveRun turns into ok.
    if (claimed.score != played.score) return Mismatch("score", claimed.score, played.score);
    if (claimed.level != played.level) return Mismatch("level", claimed.level, played.level);
    if (claimed.lives != played.lives) return Mismatch("lives", claimed.lives, played.lives);
    if (claimed.frames != played.frames) return Mismatch("frames", claimed.frames, played.frames);
    if (claimed.end != played.end)
        return "claimed the game ended by " + runs::EndReasonText(claimed.end) + " but it ends by " +
               runs::EndReasonText(played.end);
    if (claimed.endHash != played.endHash) return "the state at the end differs from the claimed one";
    return "";
}

// The settings file stays as it is while the kept game plays, also when it
// leaves by an exception (the watcher left).
struct SettingsFileHeld {
    SettingsFileHeld() { services::HoldSettingsFile(true); }
    ~SettingsFileHeld() { services::HoldSettingsFile(false); }
    // Copying is deleted so that only the one object that took the hold ever releases it.
    SettingsFileHeld(const SettingsFileHeld&) = delete;
    SettingsFileHeld& operator=(const SettingsFileHeld&) = delete;
};

// The events of a group as the headless back end's steps, taken by the recorder's rules.
void AddSteps(const runs::InputGroup& group, std::vector<ScriptStep>& steps) {
    // Each event becomes one step. Outside a wait, every step is due at the group's frame. Inside
    // a wait, the first step is due when the game idles and the rest come after 0 frames. So a
    // wait group of three events gives Idle, AfterFrames 0, AfterFrames 0.
    for (std::size_t i = 0; i < group.events.size(); ++i) {
        ScriptStep step = StepOf(group.events[i]);
        // A wait's group is taken at once after its first step, as one delivery.
        step.when = !group.inWait ? ScriptStep::When::AtFrame
                    : i == 0      ? ScriptStep::When::Idle
                                  : ScriptStep::When::AfterFrames;
        // A wait's steps carry 0 frames. A timed group's steps carry the group's absolute frame,
        // narrowed to int.
        step.frames = group.inWait ? 0 : static_cast<int>(group.frame);
        steps.push_back(step);
    }
}

// Hands a run's input to the headless back end as play comes to it.
class InputFeed {
public:
    // The feed keeps only a reference to `input`, so the callable must live as long as the feed;
    // in ProveRun it is the caller's parameter, alive through RunHeadless.
    explicit InputFeed(const InputGroups& input) : input_(input) {}

    // Every group up to this frame is in the back end's script.
    void Through(std::int64_t frame) {
        // Steps are gathered first and handed to the back end together after the loop. Every group
        // due at or before `frame` goes in, in order, and each is dropped from ahead_ once handed
        // over; a later group waits in ahead_ for a later call.
        std::vector<ScriptStep> steps;
        while (Ahead() && ahead_->frame <= frame) {
            AddSteps(*ahead_, steps);
            ahead_.reset();
        }
        // The dynamic_cast throws std::bad_cast unless the current back end is the headless one,
        // so the feed only works inside RunHeadless.
        auto& backend = dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
        for (const ScriptStep& step : steps) backend.AddStep(step);
    }
    // True once every group has been handed over.
    bool UsedUp() { return !Ahead(); }

private:
    // Ahead pulls at most one group into ahead_, and only when none is pending and the source has
    // not reported its end. Once input_ returns false, ended_ stays true and the source is never
    // called again.
    bool Ahead() {
        runs::InputGroup group;
        if (!ahead_ && !ended_ && !(ended_ = !input_(group))) ahead_ = std::move(group);
        return ahead_.has_value();
    }

    const InputGroups& input_;
    std::optional<runs::InputGroup> ahead_;
    bool ended_ = false;
};

// RunProof::game, taken as the game is played: its start, and when it first scored and how much.
class GameIdentity {
public:
    // The hash begins with the start's generator state and difficulty written as text lines, so
    // games that start differently in either never share an identity.
    explicit GameIdentity(const runs::StartState& start) {
        hash_.Add("snatchkin game\nRandomState=" + std::to_string(start.randomState) +
                  "\nDifficulty=" + std::to_string(start.difficulty) + "\n");
    }
    // After each frame of play.
    void Frame(std::int64_t frame) {
        // Only the first frame with a non-zero world::Score adds to the hash: a score of 0 adds
        // nothing, and once scored_ is set, later frames are ignored. For example, 50 points first
        // seen at frame 312 add "first points at frame 312: 50".
        if (scored_ || world::Score == 0) return;
        scored_ = true;
        hash_.Add("first points at frame " + std::to_string(frame) + ": " + std::to_string(world::Score) +
                  "\n");
    }
    runs::Digest Finish() { return hash_.Finish(); }

private:
    services::online::Sha256 hash_;
    bool scored_ = false;
};

std::string Refused(std::string reason) { return "REFUSED " + reason; }

}  // namespace

// The result is empty when the run's version equals this build's GameVersion; otherwise the reason
// names both versions.
std::string OtherVersion(const runs::RunHeader& header) {
    if (header.gameVersion == services::GameVersion) return "";
    return "game version " + header.gameVersion + ", this verifier plays " +
           std::string(services::GameVersion);
}

// Builds the whole script at once, group after group in the run's order, by the same AddSteps
// rules that InputFeed applies a little at a time.
platform::InputScript RunInputScript(const runs::Run& run) {
    platform::InputScript script;
    for (const runs::InputGroup& group : run.input) AddSteps(group, script.steps);
    return script;
}

// The order matters. First comes the start-up without the player-only steps, so no settings are
// read. Then the fingerprint is checked, then the run's player name and start state are applied,
// then the caller's hook runs. Only then is the game played, with pauses left out and the settings
// file held for its length.
bool PlayKeptGame(const runs::RunHeader& header, const std::function<void()>& beforePlay) {
    RunSteps(StartUpSteps(StartFor::KeptGame));
    if (PlayFingerprint() != header.fingerprint) return false;
    services::PlayerName = header.playerName;
    ApplyStartState(header.start);
    if (beforePlay) beforePlay();
    const PausesLeftOut asPlayed;
    const SettingsFileHeld untouched;
    PlayGame();
    return true;
}

RunProof ProveRun(const runs::RunHeader& header, const std::optional<runs::RunResult>& claimed,
                  const InputGroups& input, std::int64_t maxFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame) {
    RunProof proof;
    // Each early refusal leaves `played` at its defaults and ok false.
    if (proof.reason = OtherVersion(header); !proof.reason.empty()) return proof;
    if (!claimed) {
        proof.reason = "unfinished: the game was cut off";
        return proof;
    }
    // A signal may come in the middle of a frame, so no replay can stop
    // where that game stopped: its input is kept for watching, not proof.
    if (claimed->end == runs::EndReason::Signal) {
        proof.reason = "ended by a signal at frame " + std::to_string(claimed->frames) +
                       ": a game cut off is not proved";
        return proof;
    }
    // A claim of zero or negative frames is refused before anything is played.
    if (claimed->frames < 1) {
        proof.reason = "claims " + std::to_string(claimed->frames) + " frames";
        return proof;
    }
    // Set inside the program lambda when PlayKeptGame refuses the fingerprint, and read only after
    // RunHeadless returns.
    bool otherFingerprint = false;
    HeadlessRun replay;
    replay.draw = false;
    replay.sound = false;  // timed, not mixed: the same play at a fraction of the cost
    // Nothing is read or written there: no folder of its own to make, so a
    // verifier confined to where it was started still plays.
    replay.workDir = ".";
    // A game that plays on past its claimed end is refused there: a run
    // costs a proof no more than it claims.
    const std::int64_t claimedFrames = std::min(maxFrames, claimed->frames);
    // The limit is one frame past the claim, or past maxFrames if that is smaller. A claim of 1000
    // frames under the default maximum gives a limit of 1001, so a game still going at frame 1001
    // ends as FrameLimit.
    replay.frameLimit = static_cast<int>(claimedFrames + 1);
    InputFeed feed(input);
    GameIdentity game(header.start);
    // `playing` turns true only in PlayKeptGame's hook, just before PlayGame. Frames shown during
    // start-up are therefore not counted, and `frames` numbers the game's own frames from 0.
    bool playing = false;
    std::int64_t frames = 0;
    replay.onFrame = [&](int shown) {
        // Input is fed up to two frames past the one shown, and this happens before the `playing`
        // check, so groups due during start-up frames still reach the script.
        feed.Through(shown + 2);
        if (!playing) return;
        // The game identity and eachFrame see the frame number before it is incremented, so the
        // game's first frame is 0.
        game.Frame(frames);
        if (eachFrame) eachFrame(frames);
        ++frames;
    };
    replay.program = [&] {
        // Groups due at frames up to 1 are in the script before the start-up steps run.
        feed.Through(1);
        otherFingerprint = !PlayKeptGame(header, [&] { playing = true; });
    };
    HeadlessResult result = RunHeadless(replay);
    // `played` is filled whatever the end, from the counted frames and the back end's state dump,
    // so a refusal still tells how far play got.
    proof.played = CurrentResult(frames, result.dump);
    if (otherFingerprint) {
        proof.reason = kOtherFingerprint;
        return proof;
    }
    // Only a program that ended by itself goes on to the input and claim checks. A FrameLimit end
    // is worded by whether the claim or maxFrames set the limit, and any other end passes on the
    // back end's message.
    switch (result.end) {
        case HeadlessResult::End::ProgramEnded:
            break;
        case HeadlessResult::End::FrameLimit:
            proof.reason =
                claimedFrames < maxFrames
                    ? "claimed frames " + std::to_string(claimedFrames) + " but the game plays on past them"
                    : "longer than the frame limit of " + std::to_string(maxFrames) + " frames";
            return proof;
        case HeadlessResult::End::Stalled:
            proof.reason = "the game waits for input the run does not give (" + result.message + ")";
            return proof;
        default:
            proof.reason = result.message;
            return proof;
    }
    // Both the back end's script and the feed must be empty. Steps handed over but never taken, or
    // groups never handed over, mean input came after the game ended.
    if (!result.scriptUsedUp || !feed.UsedUp()) {
        proof.reason = "input after the game's end (it ends at frame " + std::to_string(result.frames) + ")";
        return proof;
    }
    // Only an empty disagreement makes the proof hold, and only then is the game identity
    // finished.
    proof.reason = Disagreement(*claimed, proof.played);
    proof.ok = proof.reason.empty();
    if (proof.ok) proof.game = game.Finish();
    return proof;
}

// Adapts a fully decoded Run to the InputGroups source by walking its input vector with an index.
// The lambda captures `next` and `run` by reference, so it is used only within this call.
RunProof ProveRun(const runs::Run& run, std::int64_t maxFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame) {
    std::size_t next = 0;
    const InputGroups input = [&](runs::InputGroup& group) {
        if (next == run.input.size()) return false;
        group = run.input[next++];
        return true;
    };
    RunProof proof = ProveRun(run.header, run.result, input, maxFrames, eachFrame);
    // Only for a run without a result is the reason extended, with the last group's frame or 0
    // when there is no input, e.g. "unfinished: the game was cut off (input up to frame 4200)".
    if (!run.result && proof.reason.starts_with("unfinished"))
        proof.reason +=
            " (input up to frame " + std::to_string(run.input.empty() ? 0 : run.input.back().frame) + ")";
    return proof;
}

// "-" reads standard input instead of opening a file. Bytes are appended in 64 KiB chunks, and the
// size is checked after each chunk, so reading stops once more than kMaxRunFileBytes is held; the
// reason gives the limit in MiB, 8.
std::string ReadRunBytes(const std::string& path, std::string& bytes) {
    const bool standardInput = path == "-";
    std::ifstream file;
    if (!standardInput) file.open(path, std::ios::binary);
    std::istream& in = standardInput ? std::cin : file;
    // A file that cannot be opened is reported with errno's text.
    if (!in) return std::string("cannot read: ") + std::strerror(errno);
    bytes.clear();
    char chunk[1 << 16];
    // The last, short chunk makes read fail, but gcount still tells how many bytes it gave. The
    // loop appends that chunk too and stops at the next read, which gives nothing.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxRunFileBytes)
            return "oversized: more than " + std::to_string(kMaxRunFileBytes >> 20) + " MiB";
    }
    // End of file sets failbit but not badbit, so only a real read error is reported here.
    if (in.bad()) return std::string("cannot read: ") + std::strerror(errno);
    return "";
}

// Reads the whole file, then passes once through the header and groups only to learn the reader's
// verdict and claimed result. The groups are not stored; only the last frame is kept, for the
// message. If ReadHeader fails, no group is read and the reader's reason becomes the problem.
CheckedRun CheckRunFile(const std::string& path, std::int64_t maxFrames) {
    CheckedRun run;
    run.problem = ReadRunBytes(path, run.bytes);
    if (!run.problem.empty()) return run;
    runs::RunReader reader(run.bytes, maxFrames);
    runs::InputGroup group;
    std::int64_t lastFrame = 0;
    if (reader.ReadHeader(run.header))
        while (reader.NextGroup(group)) lastFrame = group.frame;
    run.problem = reader.Reason();
    run.claimed = reader.Result();
    // A readable file without a result is refused here as unfinished, so ProveRunFile never plays
    // it.
    if (run.problem.empty() && !run.claimed)
        run.problem =
            "unfinished: the game was cut off (input up to frame " + std::to_string(lastFrame) + ")";
    return run;
}

// A second reader over the same bytes gives the input again as ProveRun asks for it. The header is
// read here only to move the reader past it; the header passed on is the checked run's. The reader
// is captured by reference and lives through the ProveRun call.
RunProof ProveCheckedRun(const CheckedRun& run, std::int64_t maxFrames) {
    runs::RunReader reader(run.bytes, maxFrames);
    runs::RunHeader header;
    reader.ReadHeader(header);
    const InputGroups input = [&reader](runs::InputGroup& group) { return reader.NextGroup(group); };
    return ProveRun(run.header, run.claimed, input, maxFrames);
}

// Unlike CheckRunFile, this decodes the whole run, input included, into memory; `run` is changed
// only on success.
std::string ReadRunFile(const std::string& path, std::int64_t maxFrames, runs::Run& run) {
    std::string bytes;
    if (std::string problem = ReadRunBytes(path, bytes); !problem.empty()) return problem;
    runs::Decoded decoded = runs::DecodeRun(bytes, maxFrames);
    if (decoded.problem != runs::Decoded::Problem::None) return decoded.reason;
    run = std::move(decoded.run);
    return "";
}

// Refusals get the "REFUSED " prefix. A success reports the played values, which equal the claims
// when ok, and the game digest in lower-case hex.
std::string ProofText(const RunProof& proof) {
    if (!proof.ok) return Refused(proof.reason);
    return "OK score=" + std::to_string(proof.played.score) + " level=" + std::to_string(proof.played.level) +
           " frames=" + std::to_string(proof.played.frames) +
           " game=" + services::online::LowerHex(proof.game);
}

// ok is cleared first, so a refusal at either stage leaves it false; it becomes true only when the
// proof holds.
std::string ProveRunFile(const std::string& path, std::int64_t maxFrames, bool& ok) {
    const CheckedRun run = CheckRunFile(path, maxFrames);
    ok = false;
    if (!run.problem.empty()) return Refused(run.problem);
    const RunProof proof = ProveCheckedRun(run, maxFrames);
    ok = proof.ok;
    return ProofText(proof);
}

}  // namespace shell
