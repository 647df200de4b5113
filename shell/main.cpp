// The game: the real window, then the program. `--record FILE` also writes
// the game's seed and input to FILE as a script for snatchkin-headless, and
// the settings file it starts from to FILE.settings.dat.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/recording_backend.h"
#include "platform/window_backend.h"
#include "services/settings_file.h"
#include "shell/startup.h"

namespace {

constexpr const char* kUsage = "usage: snatchkin [--record FILE]\n";

// The replay has to start from the player's keys, name and options too; a
// copy left by an earlier recording must not stand in for a missing file.
void KeepStartingSettings(const std::string& recording) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::path copy = recording + ".settings.dat";
    fs::remove(copy, ignored);
    if (fs::exists(services::kSettingsPath, ignored)) fs::copy_file(services::kSettingsPath, copy, ignored);
}

int RunRecorded(const char* path) {
    std::unique_ptr<platform::RecordingBackend> recorder;
    try {
        recorder =
            std::make_unique<platform::RecordingBackend>(std::make_unique<platform::WindowBackend>(), path);
    } catch (const platform::FatalError& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    KeepStartingSettings(path);
    platform::RecordingBackend& recording = *recorder;
    platform::InstallBackend(std::move(recorder));
    int exitCode = shell::RunProgram();
    if (recording.Finish()) return exitCode;
    std::fprintf(stderr, "snatchkin: cannot write the recording %s\n", path);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--record") return RunRecorded(argv[2]);
    if (argc > 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    platform::InstallBackend(std::make_unique<platform::WindowBackend>());
    return shell::RunProgram();
}
