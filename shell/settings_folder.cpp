// The settings folder of the game on the desktop.
#include "shell/settings_folder.h"

#include <optional>
#include <system_error>

#include "platform/folders.h"
#include "platform/user_folders.h"
#include "services/settings_file.h"
#include "shell/run_keeping.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Kept games are named by the date and time they started, so the newest
// sorts last.
std::optional<fs::path> NewestRun(const fs::path& folder) {
    // Picks the greatest file name among the .skrun entries other than best.skrun. A folder that
    // cannot be opened gives an empty iteration and so no run.
    std::optional<fs::path> newest;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        if (path.extension() != kRunExtension || path.filename() == kBestRunName) continue;
        if (!newest || path.filename() > newest->filename()) newest = path;
    }
    return newest;
}

}  // namespace

fs::path SettingsFolder() {
    std::error_code error;
    // If the current path cannot be read, `here` is empty, and the settings file is then looked
    // for relative to it.
    fs::path here = fs::current_path(error);
    if (fs::exists(here / services::kSettingsPath, error)) return here;
    return platform::UserDataFolder("snatchkin").value_or(here);
}

void EnterSettingsFolder() {
    const fs::path folder = SettingsFolder();
    std::error_code error;
    // The working directory changes only when MakeUserFolder returns true; a failed change is
    // ignored through the error code.
    if (platform::MakeUserFolder(folder.string())) fs::current_path(folder, error);
}

std::optional<fs::path> ReplayFile(std::string_view name, std::string& problem) {
    // Any other name is made absolute against the working directory, without checking that it
    // exists.
    if (name != "best" && name != "last") return fs::absolute(name);
    const fs::path folder = SettingsFolder() / "runs";
    std::optional<fs::path> file = name == "best" ? folder / kBestRunName : NewestRun(folder);
    std::error_code error;
    // No kept run, or a path that is missing or is not a regular file, gives the reason and
    // nothing.
    if (!file || !fs::is_regular_file(*file, error)) {
        problem = "no " + std::string(name == "best" ? "best" : "kept") + " game in " + folder.string();
        return std::nullopt;
    }
    return file;
}

}  // namespace shell
