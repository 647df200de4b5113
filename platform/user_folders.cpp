// The player's data folder.
#include "platform/user_folders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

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

bool MakeUserFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    if (folder.has_relative_path() && folder.parent_path() != folder) MakeUserFolder(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
    return std::filesystem::is_directory(folder, error);
}

}  // namespace platform
