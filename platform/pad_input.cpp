// Controller buttons and stick directions to key presses.
#include "platform/pad_input.h"

#include <algorithm>

#include "platform/keys.h"

namespace platform {
namespace {

// The cursor keys, with left Ctrl as fire.
PadKeys DefaultKeys() { return {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyLeftCtrl}; }

// Called at every press through KeysOf, so a rebinding takes effect on the next press.
PadKeys (*boundKeys)() = DefaultKeys;

// Stick directions count as sources after the buttons.
constexpr int kStickLeft = 100, kStickRight = 101, kStickUp = 102, kStickDown = 103;

}  // namespace

// A null function brings back the defaults, so boundKeys is never null.
void BindPadKeys(PadKeys (*currentKeys)()) { boundKeys = currentKeys ? currentKeys : DefaultKeys; }

PadKeys BoundPadKeys() { return boundKeys(); }

// Buttons not listed give kNone, which Set ignores.
PadInput::Control PadInput::ControlOfButton(int button) {
    switch (button) {
        case pad::kButtonLeft:
            return kLeft;
        case pad::kButtonRight:
            return kRight;
        case pad::kButtonUp:
            return kUp;
        case pad::kButtonDown:
            return kDown;
        case pad::kButtonSouth:
            return kFire;
        case pad::kButtonStart:
            return kEnter;
        case pad::kButtonBack:
        case pad::kButtonEast:
            return kEscape;
        default:
            return kNone;
    }
}

// Rows follow the order of Control, kLeft to kEscape; each direction presses its cursor key and
// the player's key.
std::vector<int> PadInput::KeysOf(Control control) {
    const PadKeys keys = BoundPadKeys();
    const std::array<std::vector<int>, kControls> table{{
        {kKeyLeft, keys.left},
        {kKeyRight, keys.right},
        {kKeyUp, keys.up},
        {kKeyDown, keys.down},
        {keys.fire},
        {kKeyEnter},
        {kKeyEscape},
    }};
    std::vector<int> pressed = table[control];
    // With the default binding the left row is {37, 37}; the copy is dropped so the key is pressed
    // once, not twice.
    if (pressed.size() == 2 && pressed[0] == pressed[1]) pressed.pop_back();
    return pressed;
}

bool PadInput::Held(Control control) const {
    return std::any_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.control == control; });
}

bool PadInput::IsHeld(int pad, int source) const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [&](const Hold& h) { return h.pad == pad && h.source == source; });
}

void PadInput::Set(int pad, int source, Control control, bool down, InputEvents& input) {
    // A repeated event with no change in state is ignored, so holds_ never holds the same pad and
    // source twice.
    if (control == kNone || down == IsHeld(pad, source)) return;
    const bool wasHeld = Held(control);
    if (down)
        holds_.push_back({pad, source, control});
    else
        std::erase_if(holds_, [&](const Hold& h) { return h.pad == pad && h.source == source; });
    // The keys are kept from the press, so the release lets go of those same keys even if the
    // binding changed in between.
    auto& keys = pressedKeys_[control];
    // Keys are pressed on the first hold of a control only: with the d-pad and the stick both held
    // left, letting go of one keeps the keys down until the other goes.
    if (!wasHeld && Held(control)) {
        keys = KeysOf(control);
        for (int key : keys) input.KeyPressed(key, false);
    }
    if (wasHeld && !Held(control)) {
        for (int key : keys) input.KeyReleased(key);
        keys.clear();
    }
}

void PadInput::ButtonChanged(int pad, int button, bool down, InputEvents& input) {
    Set(pad, button, ControlOfButton(button), down, input);
}

// Each axis drives two opposite directions: X at -20000 gives left a reach of 20000, which presses
// it, and right a reach of -20000, which does not.
void PadInput::AxisMoved(int pad, int axis, int value, InputEvents& input) {
    if (axis == pad::kAxisLeftX) {
        Stick(pad, kStickLeft, kLeft, -value, input);
        Stick(pad, kStickRight, kRight, value, input);
    }
    if (axis == pad::kAxisLeftY) {  // y grows downwards
        Stick(pad, kStickUp, kUp, -value, input);
        Stick(pad, kStickDown, kDown, value, input);
    }
}

void PadInput::Stick(int pad, int source, Control control, int reach, InputEvents& input) {
    // A held direction at 14000 stays held because it is still at least 12000; one not held needs
    // 16000.
    const int mark = IsHeld(pad, source) ? pad::kStickReleaseBelow : pad::kStickPressAt;
    Set(pad, source, control, reach >= mark, input);
}

void PadInput::Removed(int pad, InputEvents& input) {
    // A copy, because Set erases from holds_ while the loop runs.
    const std::vector<Hold> held = holds_;
    for (const Hold& h : held)
        if (h.pad == pad) Set(h.pad, h.source, h.control, false, input);
}

}  // namespace platform
