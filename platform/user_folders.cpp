// The player's data folder.
#include "platform/user_folders.h"

#include <cstdlib>

namespace platform {
namespace {

// The variable's value when it is an absolute path.
std::optional<std::filesystem::path> AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> UserDataFolder(std::string_view name) {
    if (auto data = AbsoluteFrom("XDG_DATA_HOME")) return *data / name;
    if (auto home = AbsoluteFrom("HOME")) return *home / ".local" / "share" / name;
    return std::nullopt;
}

}  // namespace platform
