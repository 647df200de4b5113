// The X server beneath the window: whether a window manager looks after the
// window, and what happens when the connection to the server is lost.
#pragma once

struct SDL_Window;

namespace platform {

// Full screen on the desktop is a request to the window manager; on a bare X
// server nobody carries it out, and SDL, believing the window as large as the
// screen, would show a corner of the picture.
bool WindowManagerLooksAfter(SDL_Window* window);

// From now on a lost connection to the display (the X server stopped, the
// desktop session ended) ends the program as OnDisplayLost says, instead of
// Xlib's own exit, which saves nothing and runs the exit handlers of a
// process whose window can no longer be closed.
void WatchDisplayConnection();

}  // namespace platform
