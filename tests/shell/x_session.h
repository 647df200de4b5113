// Child processes for tests of the game in a real window: a virtual X display
// (Xvfb, no window manager), the game, and xdotool as the player's keyboard.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace x_session {

using namespace std::chrono_literals;

bool Installed(const std::string& tool);

// A child process; its standard output is thrown away, and so is its
// standard error unless `errors` names a file for it.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& dir = {},
            const std::vector<std::pair<std::string, std::string>>& environment = {},
            const std::filesystem::path& errors = {});

// The child's exit code (128 when a signal ended it), once it has ended
// within `patience`, polled every `poll`; nothing while it runs on.
std::optional<int> Reaped(pid_t pid, std::chrono::milliseconds patience,
                          std::chrono::milliseconds poll = 50ms);

// Kills the child, if any, and reaps it.
void Stop(pid_t pid);

// Xvfb on a display number it picks itself; its process and the display's
// name (":N"), or an empty name when it did not start.
struct Display {
    pid_t pid = -1;
    std::string name;
};
Display StartDisplay(const std::string& screen);

// What an xdotool command on the display prints; empty when it failed.
std::string Xdotool(const std::string& display, const std::string& arguments);

// The game's window once it shows within `patience`; empty if it never does.
std::string GameWindow(const std::string& display, std::chrono::milliseconds patience);

// Waits until the window has the size, as "WIDTHxHEIGHT"; what it has at the end.
std::string SizeBecomes(const std::string& display, const std::string& window, const std::string& size,
                        std::chrono::milliseconds patience);

}  // namespace x_session
