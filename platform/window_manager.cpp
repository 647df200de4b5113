// A window manager is whoever redirects the root window's structure requests.
// Xlib calls its I/O error handler once the display connection is broken and
// exits the process when the handler returns, so ours never returns.
#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

#include "platform/stop_signals.h"

namespace platform {
namespace {

// On the game's thread, inside whichever SDL call found the connection gone:
// the game's values are between changes, and the save is plain file work.
int EndOnLostDisplay(Display*) {
    SaveAsDisplayIsLost();
    static constexpr char kLine[] = "snatchkin: the connection to the display was lost\n";
    (void)!write(STDERR_FILENO, kLine, sizeof kLine - 1);
    _exit(1);
}

}  // namespace

bool WindowManagerLooksAfter(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    XWindowAttributes root;
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return true;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

void WatchDisplayConnection() { XSetIOErrorHandler(EndOnLostDisplay); }

}  // namespace platform
