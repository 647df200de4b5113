// Playing a kept game again and comparing it with what it claims.
#include "shell/run_replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/headless_run.h"
#include "shell/pause.h"
#include "shell/play_game.h"
#include "shell/run_state.h"
#include "shell/startup.h"

namespace shell {
namespace {

namespace runs = services::runs;
using ScriptStep = platform::ScriptStep;

// No kept game comes near this: the longest is a few tens of kilobytes.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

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

std::string Mismatch(std::string_view what, std::int64_t claimed, std::int64_t played) {
    return "claimed " + std::string(what) + " " + std::to_string(claimed) + " but plays to " +
           std::to_string(played);
}

// The first claim the game played again does not bear out, or nothing.
std::string Disagreement(const runs::RunResult& claimed, const runs::RunResult& played) {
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
    SettingsFileHeld(const SettingsFileHeld&) = delete;
    SettingsFileHeld& operator=(const SettingsFileHeld&) = delete;
};

std::string ReadFile(const std::string& path, std::string& bytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return "cannot read: " + error.message();
    if (size > kMaxFileBytes)
        return "oversized: " + std::to_string(size) + " bytes, more than " +
               std::to_string(kMaxFileBytes >> 20) + " MiB";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    if (!(in && all << in.rdbuf())) return std::string("cannot read: ") + std::strerror(errno);
    bytes = all.str();
    return "";
}

}  // namespace

platform::InputScript RunInputScript(const runs::Run& run) {
    platform::InputScript script;
    for (const runs::InputGroup& group : run.input)
        for (std::size_t i = 0; i < group.events.size(); ++i) {
            ScriptStep step = StepOf(group.events[i]);
            // A wait's group is taken at once after its first step, as one delivery.
            step.when = !group.inWait ? ScriptStep::When::AtFrame
                        : i == 0      ? ScriptStep::When::Idle
                                      : ScriptStep::When::AfterFrames;
            step.frames = group.inWait ? 0 : static_cast<int>(group.frame);
            script.steps.push_back(step);
        }
    return script;
}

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

RunProof ProveRun(const runs::Run& run, std::int64_t maxFrames,
                  const std::function<void(std::int64_t frame)>& eachFrame) {
    RunProof proof;
    const runs::RunHeader& header = run.header;
    if (header.gameVersion != services::GameVersion) {
        proof.reason = "game version " + header.gameVersion + ", this verifier plays " +
                       std::string(services::GameVersion);
        return proof;
    }
    if (!run.result) {
        const std::int64_t last = run.input.empty() ? 0 : run.input.back().frame;
        proof.reason = "unfinished: the game was cut off (input up to frame " + std::to_string(last) + ")";
        return proof;
    }
    // A signal may come in the middle of a frame, so no replay can stop
    // where that game stopped: its input is kept for watching, not proof.
    if (run.result->end == runs::EndReason::Signal) {
        proof.reason = "ended by a signal at frame " + std::to_string(run.result->frames) +
                       ": a game cut off is not proved";
        return proof;
    }
    bool otherFingerprint = false;
    HeadlessRun replay;
    replay.draw = false;
    replay.sound = false;  // timed, not mixed: the same play at a fraction of the cost
    // Nothing is read or written there: no folder of its own to make, so a
    // verifier confined to where it was started still plays.
    replay.workDir = ".";
    // A game that plays on past its claimed end is refused there: a run
    // costs a proof no more than it claims.
    const std::int64_t claimedFrames = std::min(maxFrames, run.result->frames);
    replay.frameLimit = static_cast<int>(claimedFrames + 1);
    replay.steps = RunInputScript(run);
    bool playing = false;
    std::int64_t frames = 0;
    replay.onFrame = [&](int) {
        if (!playing) return;
        if (eachFrame) eachFrame(frames);
        ++frames;
    };
    replay.program = [&] { otherFingerprint = !PlayKeptGame(header, [&] { playing = true; }); };
    HeadlessResult result = RunHeadless(replay);
    proof.played = CurrentResult(frames, result.dump);
    if (otherFingerprint) {
        proof.reason = "other fingerprint: played on other tables, masks or pictures than this build's";
        return proof;
    }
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
    if (!result.scriptUsedUp) {
        proof.reason = "input after the game's end (it ends at frame " + std::to_string(result.frames) + ")";
        return proof;
    }
    proof.reason = Disagreement(*run.result, proof.played);
    proof.ok = proof.reason.empty();
    return proof;
}

std::string ReadRunFile(const std::string& path, std::int64_t maxFrames, runs::Run& run) {
    std::string bytes;
    if (std::string problem = ReadFile(path, bytes); !problem.empty()) return problem;
    runs::Decoded decoded = runs::DecodeRun(bytes, maxFrames);
    if (decoded.problem != runs::Decoded::Problem::None) return decoded.reason;
    run = std::move(decoded.run);
    return "";
}

std::string ProofText(const RunProof& proof) {
    if (!proof.ok) return "REFUSED " + proof.reason;
    return "OK score=" + std::to_string(proof.played.score) + " level=" + std::to_string(proof.played.level) +
           " frames=" + std::to_string(proof.played.frames);
}

std::string ProveRunFile(const std::string& path, std::int64_t maxFrames, bool& ok) {
    runs::Run run;
    if (std::string problem = ReadRunFile(path, maxFrames, run); !problem.empty()) {
        ok = false;
        return "REFUSED " + problem;
    }
    const RunProof proof = ProveRun(run, maxFrames);
    ok = proof.ok;
    return ProofText(proof);
}

}  // namespace shell
