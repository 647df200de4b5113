// Headless runs of the program.
#include "shell/headless_run.h"

#include <cstdio>
#include <optional>

#include "platform/folders.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "shell/run_keeping.h"
#include "shell/startup.h"

namespace shell {
namespace {

using End = HeadlessResult::End;

// How the run ended, and why in one line.
void TellEnd(const platform::EarlyEnd& early, int exitCode, HeadlessResult& result) {
    using Kind = platform::EarlyEnd::Kind;
    // None means the program returned by itself, so its exit code decides the ending. 0 gives "the
    // program ended"; 3 gives "the program ended with exit code 3" and Failed.
    switch (early.kind) {
        case Kind::None:
            result.end = exitCode == 0 ? End::ProgramEnded : End::Failed;
            result.message = exitCode == 0 ? "the program ended"
                                           : "the program ended with exit code " + std::to_string(exitCode);
            return;
        case Kind::ProgramEnded:
            result.end = End::ProgramEnded;
            result.message = "the program ended";
            return;
        // A frame limit or a stall passes the backend's message on unchanged, while a failure gets
        // "the run failed: " before it.
        case Kind::FrameLimit:
        case Kind::Stalled:
            result.end = early.kind == Kind::FrameLimit ? End::FrameLimit : End::Stalled;
            result.message = early.message;
            return;
        case Kind::Failed:
            result.end = End::Failed;
            result.message = "the run failed: " + early.message;
            return;
    }
}

// Pads to six digits, so frame 42 gives frame-000042.png. The 32-byte buffer has room for any int,
// sign included.
std::string CaptureFileName(int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06d.png", frame);
    return name;
}

// A new empty folder of the run's own, removed when the run is over: runs
// that name no folder never read a settings file another run left, nor race
// with runs beside them over one.
struct PrivateFolder {
    std::string path;
    // If the folder cannot be made, the run ends through Fail.
    PrivateFolder() {
        auto made = platform::MakeTempFolder("snatchkin-run-");
        if (!made) platform::Fail("cannot make a folder for the run");
        path = *made;
    }
    ~PrivateFolder() { platform::RemoveTree(path); }
};

// Runs the program in the directory (a private one when none is given) and
// puts the working directory back after.
void RunIn(const std::string& dir, const std::function<void()>& program) {
    // The private folder is made only when no directory is given. Declared before Restore, it is
    // destroyed after Restore has moved out of it, so RemoveTree never removes the current folder.
    std::optional<PrivateFolder> privateFolder;
    if (dir.empty()) privateFolder.emplace();
    const std::string before = platform::CurrentFolder();
    const std::string folder = dir.empty() ? privateFolder->path : dir;
    if (!platform::EnterFolder(folder)) platform::Fail("cannot enter the run's folder " + folder);
    // Restore's destructor also runs when the program leaves by an exception, so the working
    // directory is restored on every way out.
    struct Restore {
        std::string path;
        ~Restore() { platform::EnterFolder(path); }
    } restore{before};
    program();
}

}  // namespace

int HeadlessResult::ExitCode() const { return end == End::ProgramEnded || end == End::FrameLimit ? 0 : 1; }

HeadlessResult RunHeadless(const HeadlessRun& run) {
    HeadlessResult result;
    platform::HeadlessConfig config;
    // Script text, when present, replaces steps. If it does not parse, the run ends as BadScript
    // with the parser's message, before any state is reset or any backend installed.
    if (run.script.empty()) {
        config.script = run.steps;
    } else if (!platform::ParseInputScript(run.script, config.script, result.message)) {
        result.end = End::BadScript;
        return result;
    }
    config.startMs = run.seed;
    config.frameLimit = run.frameLimit;
    config.onFrame = run.onFrame;
    config.onPicture = run.onPicture;
    config.draw = run.draw;
    config.sound = run.sound;
    config.captures.insert(run.captures.begin(), run.captures.end());
    // Made absolute before RunIn changes the working directory, so a relative folder still means
    // the caller's.
    const std::string captureDir = run.captureDir.empty() ? "" : platform::AbsolutePath(run.captureDir);
    std::string writeError;
    // Every captured frame is kept in memory even when writing its file fails; only the latest
    // write error is remembered.
    config.onCapture = [&](int frame, platform::Pixels picture) {
        const std::string file = platform::JoinPath(captureDir, CaptureFileName(frame));
        if (!captureDir.empty() && !platform::WritePngRgb(picture, file))
            writeError = "could not write " + file;
        result.frameCaptures[frame] = std::move(picture);
    };

    // State is reset and the backend installed before the program runs. The headless reference is
    // read below, before InstallBackend(nullptr) removes the backend.
    platform::ResetAllState();
    auto backend = std::make_unique<platform::HeadlessBackend>(std::move(config));
    platform::HeadlessBackend& headless = *backend;
    platform::InstallBackend(std::move(backend));
    if (!run.runPath.empty()) KeepRunAt(platform::AbsolutePath(run.runPath));
    int exitCode = 0;
    const platform::EarlyEnd early = platform::CatchEarlyEnd(
        [&] {
            // When a program is given, it runs instead of RunProgram and exitCode stays 0.
            RunIn(
                run.workDir, run.program ? run.program : [&] { exitCode = RunProgram(); });
        },
        platform::Catching::AlsoStdExceptions);
    TellEnd(early, exitCode, result);
    result.frames = headless.FramesShown();
    result.scriptUsedUp = headless.ScriptUsedUp();
    result.dump = platform::DumpState();
    KeepNoRuns();  // a game cut short keeps what it had
    platform::InstallBackend(nullptr);
    // A failed picture write turns an otherwise successful run into a failure, while a failing run
    // keeps its own message.
    if (!writeError.empty() && result.ExitCode() == 0) {
        result.end = End::Failed;
        result.message = writeError;
    }
    return result;
}

// Looks for a line that starts with exactly the name and then '=', so Score does not match
// "ScoreTick=5". The first match wins, and "Score=" gives an empty value.
std::optional<std::string> DumpValue(std::string_view dump, std::string_view name) {
    while (!dump.empty()) {
        auto end = dump.find('\n');
        std::string_view line = dump.substr(0, end);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == '=')
            return std::string(line.substr(name.size() + 1));
        // A last line with no newline is still checked before the loop stops.
        if (end == std::string_view::npos) break;
        dump.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace shell
