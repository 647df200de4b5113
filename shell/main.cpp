// The game: its command line, its settings folder, the real window, then the
// program. Every game played is kept as a run in runs/ beside settings.dat.
// `--record FILE` also writes the game's seed and input to FILE as a script
// for snatchkin-headless, and the settings file it starts from to
// FILE.settings.dat.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_backend.h"
#include "platform/window_backend.h"
#include "services/settings_file.h"
#include "shell/command_line.h"
#include "shell/run_keeping.h"
#include "shell/settings_folder.h"
#include "shell/startup.h"
#include "shell/watch_run.h"

namespace {

namespace fs = std::filesystem;

// The replay has to start from the player's keys, name and options too; a
// copy left by an earlier recording must not stand in for a missing file.
void KeepStartingSettings(const std::string& recording) {
    std::error_code ignored;
    fs::path copy = recording + ".settings.dat";
    fs::remove(copy, ignored);
    if (fs::exists(services::kSettingsPath, ignored)) fs::copy_file(services::kSettingsPath, copy, ignored);
}

// The window always hands input over by the recorder's rules, so that every
// game can be kept as a run and played again exactly.
int RunRecorded(const std::string& path) {
    std::unique_ptr<platform::RecordingBackend> recorder;
    try {
        recorder =
            std::make_unique<platform::RecordingBackend>(std::make_unique<platform::WindowBackend>(), path);
    } catch (const platform::FatalError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    if (!path.empty()) KeepStartingSettings(path);
    platform::RecordingBackend& recording = *recorder;
    platform::InstallBackend(std::move(recorder));
    int exitCode = shell::RunProgram();
    if (recording.Finish()) return exitCode;
    std::fprintf(stderr, "snatchkin: cannot write the recording %s\n", path.c_str());
    return 1;
}

// --replay RUN [--at FRAME]: watching writes nothing, so it enters no folder.
int Watch(std::span<const std::string_view> arguments) {
    int at = 0;
    const bool seeks = arguments.size() == 4 && arguments[2] == "--at";
    if ((arguments.size() != 2 && !seeks) ||
        (seeks && (std::from_chars(arguments[3].data(), arguments[3].data() + arguments[3].size(), at).ptr !=
                       arguments[3].data() + arguments[3].size() ||
                   at < 0))) {
        std::cerr << "snatchkin: --replay takes a run and, after --at, a frame (--help lists the options)\n";
        return 2;
    }
    std::string problem;
    const std::optional<fs::path> file = shell::ReplayFile(arguments[1], problem);
    if (!file) {
        std::cerr << "snatchkin: " << problem << "\n";
        return 1;
    }
    return shell::WatchRun(file->string(), at, [](std::function<void()> overlay) {
        auto window = std::make_unique<platform::WindowBackend>();
        window->SetOverlay(std::move(overlay));
        return window;
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Named from where the game was started, before it enters its settings folder.
    std::optional<std::string> recording;
    if (arguments.size() == 2 && arguments[0] == "--record") {
        recording = fs::absolute(arguments[1]).string();
        arguments.clear();
    }
    if (arguments.size() >= 2 && arguments[0] == "--replay") return Watch(arguments);
    if (auto status = shell::AnswerCommandLine(arguments, std::cout, std::cerr)) return *status;
    shell::EnterSettingsFolder();
    std::error_code noFolder;  // then "runs" stays relative to wherever the game runs
    shell::KeepRunsIn((fs::current_path(noFolder) / "runs").string());
    return RunRecorded(recording.value_or(""));
}
