// Whether a window manager looks after the window. Full screen on the
// desktop is a request to it; on a bare X server nobody carries it out, and
// SDL, believing the window as large as the screen, would show a corner of
// the picture.
#pragma once

struct SDL_Window;

namespace platform {

bool WindowManagerLooksAfter(SDL_Window* window);

}  // namespace platform
