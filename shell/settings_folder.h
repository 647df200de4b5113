// Where the game on the desktop keeps its settings file. Headless runs never
// come here: they read and write settings.dat in the folder given to them.
#pragma once

#include <filesystem>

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

}  // namespace shell
