// Controllers through SDL's game-controller interface.
#include "platform/game_controllers.h"

#include <SDL.h>

namespace platform {

// These asserts let pad_input's constants stand directly for the button and axis numbers in SDL's
// events, with no table between them.
static_assert(pad::kButtonSouth == SDL_CONTROLLER_BUTTON_A && pad::kButtonEast == SDL_CONTROLLER_BUTTON_B &&
              pad::kButtonBack == SDL_CONTROLLER_BUTTON_BACK &&
              pad::kButtonStart == SDL_CONTROLLER_BUTTON_START);
static_assert(pad::kButtonUp == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              pad::kButtonDown == SDL_CONTROLLER_BUTTON_DPAD_DOWN &&
              pad::kButtonLeft == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              pad::kButtonRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(pad::kAxisLeftX == SDL_CONTROLLER_AXIS_LEFTX && pad::kAxisLeftY == SDL_CONTROLLER_AXIS_LEFTY);

// started_ records whether the subsystem came up, so the destructor quits it only in that case.
GameControllers::GameControllers() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GameControllers::~GameControllers() {
    // Controllers still open are closed before the subsystem is quit.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::Take(const SDL_Event& event, InputEvents& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here, an instance id in every other event.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // When the instance id is already in the map, the new handle is closed again, so
                // each id keeps exactly one handle.
                if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // PadInput hears of the removal first, by instance id, even when this map holds no
            // entry for it.
            pads_.Removed(event.cdevice.which, input);
            if (auto found = open_.find(event.cdevice.which); found != open_.end()) {
                SDL_GameControllerClose(found->second);
                open_.erase(found);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            pads_.ButtonChanged(event.cbutton.which, event.cbutton.button,
                                event.type == SDL_CONTROLLERBUTTONDOWN, input);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            pads_.AxisMoved(event.caxis.which, event.caxis.axis, event.caxis.value, input);
            return true;
        default:
            // Any other event is left for the caller.
            return false;
    }
}

}  // namespace platform
