// Game controllers in the game's terms: every button and stick direction
// stands for key presses, so that all after the back end (the game, input
// scripts, recordings and replays) sees keys only. The d-pad and the left
// stick press the cursor key of their direction, which the menus read, and
// the player's key for it, which play reads; the south face button presses
// the player's fire key; Start presses Enter; Back and the east face button
// press Escape.
#pragma once

#include <array>
#include <vector>

#include "platform/input_state.h"
#include "platform/platform.h"

namespace platform {

// SDL's numbers of the controller's buttons and axes, kept here so that the
// mapping needs no SDL (the window back end checks that they agree).
namespace pad {
inline constexpr int kButtonSouth = 0, kButtonEast = 1, kButtonBack = 4, kButtonStart = 6;
inline constexpr int kButtonUp = 11, kButtonDown = 12, kButtonLeft = 13, kButtonRight = 14;
inline constexpr int kAxisLeftX = 0, kAxisLeftY = 1;
// A stick direction is held from this far out and let go below the second
// mark: a stick resting near the mark does not flutter.
inline constexpr int kStickPressAt = 16000, kStickReleaseBelow = 12000;
}  // namespace pad

class PadInput {
public:
    // `pad` tells the controllers apart; any number that stays the controller's.
    void ButtonChanged(int pad, int button, bool down, InputEvents& input);
    void AxisMoved(int pad, int axis, int value, InputEvents& input);
    // The controller went away: what it held is let go.
    void Removed(int pad, InputEvents& input);

private:
    enum Control { kLeft, kRight, kUp, kDown, kFire, kEnter, kEscape, kControls, kNone = -1 };
    // One thing held on one controller: a button, or a stick direction.
    struct Hold {
        int pad, source;
        Control control;
    };
    static Control ControlOfButton(int button);
    static std::vector<int> KeysOf(Control control);
    bool Held(Control control) const;
    bool IsHeld(int pad, int source) const;
    // Holds or lets go of one source; presses or releases the control's keys
    // when that changes whether the control is held.
    void Set(int pad, int source, Control control, bool down, InputEvents& input);
    // One direction of the stick, `reach` out along it (negative: the other way).
    void Stick(int pad, int source, Control control, int reach, InputEvents& input);

    std::vector<Hold> holds_;
    std::array<std::vector<int>, kControls> pressedKeys_{};  // by control: the keys its press pressed
};

}  // namespace platform
