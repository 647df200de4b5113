// Watching a kept game in the window.
#include "shell/watch_run.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "platform/platform.h"
#include "platform/viewer_backend.h"
#include "platform/window_backend.h"
#include "services/runs/run_format.h"
#include "services/runs/run_reader.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "shell/headless_run.h"
#include "shell/run_keeping.h"
#include "shell/run_replay.h"
#include "shell/run_state.h"
#include "shell/settings_folder.h"
#include "shell/startup.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
namespace runs = services::runs;
using Watching = platform::ViewerBackend::Watching;

int Refuse(const fs::path& file, const std::string& reason) {
    std::cerr << "snatchkin: cannot watch " << file.string() << ": " << reason << "\n";
    return 1;
}

// Kept games are named by the date and time they started, so the newest
// sorts last.
std::optional<fs::path> NewestRun(const fs::path& folder) {
    std::optional<fs::path> newest;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (path.extension() != kRunExtension || path.filename() == kBestRunName) continue;
        if (!newest || path.filename() > newest->filename()) newest = path;
    }
    return newest;
}

// Whether this build plays on the tables, masks and pictures the game was
// played on. Found headless: a refusal comes before any window opens.
bool PlaysOnTheSameGround(const runs::Digest& fingerprint) {
    bool same = false;
    HeadlessRun check;
    check.draw = false;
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

std::string ReadAll(const fs::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (!(in && bytes << in.rdbuf())) problem = "cannot read it";
    return bytes.str();
}

}  // namespace

std::optional<fs::path> ReplayFile(std::string_view name, std::string& problem) {
    if (name != "best" && name != "last") return fs::absolute(name);
    const fs::path folder = SettingsFolder() / "runs";
    std::optional<fs::path> file = name == "best" ? folder / kBestRunName : NewestRun(folder);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) {
        problem = "no " + std::string(name == "best" ? "best" : "kept") + " game in " + folder.string();
        return std::nullopt;
    }
    return file;
}

int WatchRun(const fs::path& file, int frame) {
    std::string problem;
    const std::string bytes = ReadAll(file, problem);
    if (!problem.empty()) return Refuse(file, problem);
    const runs::Decoded decoded = runs::DecodeRun(bytes, kDefaultMaxRunFrames);
    if (decoded.problem != runs::Decoded::Problem::None) return Refuse(file, decoded.reason);
    const runs::Run& run = decoded.run;
    if (run.header.gameVersion != services::GameVersion)
        return Refuse(file, "a game of version " + run.header.gameVersion + ", this is version " +
                                std::string(services::GameVersion));
    if (!PlaysOnTheSameGround(run.header.fingerprint))
        return Refuse(file, "played on other tables, masks or pictures than this build's");

    auto window = std::make_unique<platform::WindowBackend>();
    platform::WindowBackend& shown = *window;
    auto viewer = std::make_unique<platform::ViewerBackend>(
        std::move(window), RunInputScript(run),
        [](Watching watching) { services::MuteAllSound(watching.speed != 1 || watching.seeking); }, frame);
    shown.SetOverlay([&watched = *viewer] { DrawWatching(watched.Now()); });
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
