// A window manager is whoever redirects the root window's structure requests.
#include "platform/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

bool WindowManagerLooksAfter(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    XWindowAttributes root;
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return true;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace platform
