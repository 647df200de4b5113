// The game controllers SDL knows a layout for, opened as they are plugged in
// and closed as they go; their buttons and stick reach the game as keys
// (pad_input.h).
#pragma once

#include <map>

#include "platform/pad_input.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class GameControllers {
public:
    // Starts SDL's controller subsystem: the controllers already plugged in
    // then arrive as events too. Without it the keyboard still plays.
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // True when the event was a controller's (and has been taken in).
    bool Take(const SDL_Event& event, InputEvents& input);

private:
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by SDL's instance id
    PadInput pads_;
};

}  // namespace platform
