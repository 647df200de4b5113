// Where a game keeps its player's files on a Linux desktop.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/NAME when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/NAME; nothing when neither can be used. A relative or
// empty XDG_DATA_HOME counts as unset, as the desktop's rules say.
std::optional<std::filesystem::path> UserDataFolder(std::string_view name);

}  // namespace platform
