// The layer's input state: held flags and hit counters of the 256 key codes
// and three mouse buttons, the pointer, the close request and the Alt+Enter
// requests to switch the full screen. The back ends
// feed it events in game terms (key codes, surface pixels); the queries of
// platform.h read it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// Input events in game terms, as the back ends report them: what the input
// state takes in, and what a recording of a game writes down.
class InputEvents {
public:
    // A key went down; repeat for the keyboard's auto-repeat.
    virtual void KeyPressed(int key, bool repeat) = 0;
    virtual void KeyReleased(int key) = 0;
    virtual void PointerMoved(int x, int y) = 0;
    // Button 1 left, 2 right, 3 middle.
    virtual void ButtonPressed(int button) = 0;
    virtual void CloseClicked() = 0;
    // The window lost (false) or gained (true) the focus.
    virtual void FocusChanged(bool focused) = 0;

protected:
    ~InputEvents() = default;
};

// What the keys and the close request hold at one moment, for a game kept
// as a run: a game starts with whatever the screens before it left there.
struct InputSnapshot {
    std::vector<std::uint8_t> held;                 // as the game sees them
    std::vector<std::uint8_t> down;                 // as the keyboard has them
    std::vector<std::array<std::uint8_t, 2>> hits;  // key, hits not yet taken (at most 255)
    bool closeRequested = false;
    bool operator==(const InputSnapshot&) const = default;
};

class InputState final : public InputEvents {
public:
    // Auto-repeat and a key already held add nothing. Enter while an Alt key
    // is down is no Enter: it asks for the full screen to be switched on or off.
    void KeyPressed(int key, bool repeat) override;
    void KeyReleased(int key) override;
    void PointerMoved(int x, int y) override;
    void ButtonPressed(int button) override;
    void CloseClicked() override { closeRequested_ = true; }
    // Every key and button state and counter cleared; a loss is also kept
    // until TakeFocusLoss.
    void FocusChanged(bool focused) override;

    int TakeHits(int key);
    bool IsDown(int key) const;
    int TakeClicks(int button);
    bool TakeCloseRequest();
    // Whether the focus was lost since the previous call.
    bool TakeFocusLoss();
    // Alt+Enter presses since the previous call.
    int TakeFullScreenSwitches();
    int PointerX() const { return pointerX_; }
    int PointerY() const { return pointerY_; }

    // Held flags and hit counters of keys and buttons to zero.
    void ClearKeys();
    // Everything back to the start, the close request and pointer too.
    void Reset() { *this = InputState{}; }

    InputSnapshot Snapshot() const;
    // The keys and the close request as the snapshot has them; the pointer
    // and the buttons are left as they are.
    void Restore(const InputSnapshot& snapshot);

private:
    static bool IsKey(int key) { return key >= 0 && key < 256; }
    static bool IsButton(int button) { return button >= 1 && button <= 3; }

    std::array<bool, 256> held_{};  // as the game sees them: ClearKeys lets go
    std::array<bool, 256> down_{};  // as the keyboard has them
    std::array<int, 256> hits_{};
    std::array<int, 4> clicks_{};
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool closeRequested_ = false;
    bool focusLost_ = false;
    int fullScreenSwitches_ = 0;
};

}  // namespace platform
