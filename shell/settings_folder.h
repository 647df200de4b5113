// Where the game on the desktop keeps its settings file. Headless runs never
// come here: they read and write settings.dat in the folder given to them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The working directory when it holds a settings file (a portable copy is
// used where it is); otherwise the player's data folder,
// $XDG_DATA_HOME/snatchkin or ~/.local/share/snatchkin. The working
// directory too when neither of those can be named.
std::filesystem::path SettingsFolder();

// Makes the settings folder (when missing) the working directory, where the
// game reads and writes settings.dat. A folder that cannot be made leaves the
// working directory as it was.
void EnterSettingsFolder();

// The file `--replay NAME` means: "best" and "last" are the best and the
// newest kept game in the runs folder beside the settings file; anything
// else is a path. Nothing, with the reason, when there is no such game.
std::optional<std::filesystem::path> ReplayFile(std::string_view name, std::string& problem);

}  // namespace shell
