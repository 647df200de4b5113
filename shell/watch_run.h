// Watching a kept game in the window (snatchkin --replay): the game played
// again exactly as it was, frames, sounds and music, with the watcher's own
// keys (platform/viewer_backend.h). Watching writes nothing: no settings
// file, no personal best, no kept run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The file `--replay NAME` means: "best" and "last" are the best and the
// newest kept game in the runs folder beside the settings file; anything
// else is a path. Nothing, with the reason, when there is no such game.
std::optional<std::filesystem::path> ReplayFile(std::string_view name, std::string& problem);

// Plays the kept game in a window. A file that is no run, damaged, of
// another game version or played on other tables, masks or pictures is
// refused with one line on standard error and exit status 1 before any
// window opens; otherwise 0 once the game is over or the watcher left.
// Starting at `frame` (0 the game's first), the frames before it are played
// unseen and the watching starts paused there.
int WatchRun(const std::filesystem::path& file, int frame = 0);

}  // namespace shell
