// Watching a kept game.
#include "shell/watch_run.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/platform.h"
#include "platform/viewer_backend.h"
#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "shell/headless_run.h"
#include "shell/run_replay.h"
#include "shell/run_state.h"
#include "shell/startup.h"

namespace shell {
namespace {

namespace runs = services::runs;
using Watching = platform::ViewerBackend::Watching;

int Refuse(const std::string& file, const std::string& reason) {
    std::cerr << "snatchkin: cannot watch " << file << ": " << reason << "\n";
    return 1;
}

// Whether this build plays on the tables, masks and pictures the game was
// played on. Found headless: a refusal comes before any window opens.
bool PlaysOnTheSameGround(const runs::Digest& fingerprint) {
    bool same = false;
    HeadlessRun check;
    check.draw = false;
    check.workDir = ".";  // nothing is read or written
    check.program = [&] {
        RunSteps(StartUpSteps(StartFor::KeptGame));
        same = PlayFingerprint() == fingerprint;
    };
    RunHeadless(check);
    return same;
}

// In the bottom corner, under the floor, away from the display line.
void DrawWatching(Watching watching) {
    const std::string line =
        watching.paused ? "REPLAY  PAUSED" : "REPLAY  " + std::to_string(watching.speed) + "x";
    platform::SetDrawColour(255, 0, 128);
    platform::DrawFontText(line, 0.5, 37.2, 16);
    platform::SetDrawColour(255, 255, 255);
}

std::string ReadAll(const std::string& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (!(in && bytes << in.rdbuf())) problem = "cannot read it";
    return bytes.str();
}

}  // namespace

int WatchRun(const std::string& file, int frame, const WatchScreen& screen) {
    std::string problem;
    const std::string bytes = ReadAll(file, problem);
    if (!problem.empty()) return Refuse(file, problem);
    const runs::Decoded decoded = runs::DecodeRun(bytes, kDefaultMaxRunFrames);
    if (decoded.problem != runs::Decoded::Problem::None) return Refuse(file, decoded.reason);
    const runs::Run& run = decoded.run;
    if (std::string other = OtherVersion(run.header); !other.empty()) return Refuse(file, other);
    if (!PlaysOnTheSameGround(run.header.fingerprint)) return Refuse(file, std::string(kOtherFingerprint));

    const platform::ViewerBackend* watched = nullptr;
    auto viewer = std::make_unique<platform::ViewerBackend>(
        screen([&watched] { DrawWatching(watched->Now()); }), RunInputScript(run),
        [](Watching watching) { services::MuteAllSound(watching.speed != 1 || watching.seeking); }, frame);
    watched = viewer.get();
    platform::InstallBackend(std::move(viewer));
    // The audio system is new: unheard on the way to the frame asked for.
    const platform::EarlyEnd end = platform::CatchEarlyEnd(
        [&] { PlayKeptGame(run.header, [frame] { services::MuteAllSound(frame > 0); }); });
    // Or the watcher left.
    const int status = end.kind == platform::EarlyEnd::Kind::Failed ? 1 : 0;
    if (status != 0) std::cerr << end.message << "\n";
    RunSteps(ShutDownWithoutSaving());
    return status;
}

}  // namespace shell
