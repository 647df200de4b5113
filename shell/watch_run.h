// Watching a kept game (snatchkin --replay, and the browser's page): the
// game played again exactly as it was, frames, sounds and music, with the
// watcher's own keys (platform/viewer_backend.h). Watching writes nothing:
// no settings file, no personal best, no kept run.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Backend;
}

namespace shell {

// What shows the watched game: the window, or the page's canvas. `overlay`
// is drawn over the game's picture there at every present, never into it.
using WatchScreen = std::function<std::unique_ptr<platform::Backend>(std::function<void()> overlay)>;

// Plays the kept game in `file` on what `screen` makes. A file that is no
// run, damaged, of another game version or played on other tables, masks or
// pictures is refused with one line on standard error ("snatchkin: cannot
// watch FILE: " and the verifier's reason) and exit status 1 before any
// screen opens; otherwise 0 once the game is over or the watcher left.
// Starting at `frame` (0 the game's first), the frames before it are played
// unseen and the watching starts paused there.
int WatchRun(const std::string& file, int frame, const WatchScreen& screen);

}  // namespace shell
