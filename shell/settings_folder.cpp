// The settings folder of the game on the desktop.
#include "shell/settings_folder.h"

#include <system_error>

#include "platform/user_folders.h"
#include "services/settings_file.h"

namespace shell {

std::filesystem::path SettingsFolder() {
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    if (std::filesystem::exists(here / services::kSettingsPath, error)) return here;
    return platform::UserDataFolder("snatchkin").value_or(here);
}

void EnterSettingsFolder() {
    std::filesystem::path folder = SettingsFolder();
    std::error_code error;
    if (platform::MakeUserFolder(folder)) std::filesystem::current_path(folder, error);
}

}  // namespace shell
