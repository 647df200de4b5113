// Input state bookkeeping.
#include "platform/input_state.h"

#include <cstddef>
#include <utility>

#include "platform/keys.h"

namespace platform {

void InputState::KeyPressed(int key, bool repeat) {
    // A repeat must not mark a key held either: after ClearKeys a key still held
    // reads as up until it is released and pressed again.
    if (!IsKey(key) || repeat) return;
    const auto k = static_cast<std::size_t>(key);
    // Alt is read before this key is marked down, so it counts only when pressed earlier.
    const bool altDown = down_[kKeyLeftAlt] || down_[kKeyRightAlt];
    down_[k] = true;
    // Enter is marked down but not held and adds no hit, so the game never sees it.
    if (key == kKeyEnter && altDown) {
        ++fullScreenSwitches_;
        return;
    }
    // A key already held adds no hit until it is released and pressed again.
    if (held_[k]) return;
    held_[k] = true;
    ++hits_[k];
}

void InputState::KeyReleased(int key) {
    if (!IsKey(key)) return;
    held_[static_cast<std::size_t>(key)] = false;
    down_[static_cast<std::size_t>(key)] = false;
}

// Keys let go of while the window had no focus report no release.
void InputState::FocusChanged(bool focused) {
    // Only a loss is kept; gaining focus clears keys too.
    if (!focused) focusLost_ = true;
    ClearKeys();
    // down_ is cleared as well, since keys let go of meanwhile report no release.
    down_.fill(false);
}

void InputState::PointerMoved(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}

void InputState::ButtonPressed(int button) {
    if (IsButton(button)) ++clicks_[static_cast<std::size_t>(button)];
}

int InputState::TakeHits(int key) {
    if (!IsKey(key)) return 0;
    int hits = hits_[static_cast<std::size_t>(key)];
    // Taking zeroes the counter, so each hit is reported once.
    hits_[static_cast<std::size_t>(key)] = 0;
    return hits;
}

bool InputState::IsDown(int key) const { return IsKey(key) && held_[static_cast<std::size_t>(key)]; }

int InputState::TakeClicks(int button) {
    if (!IsButton(button)) return 0;
    int clicks = clicks_[static_cast<std::size_t>(button)];
    clicks_[static_cast<std::size_t>(button)] = 0;
    return clicks;
}

bool InputState::TakeCloseRequest() {
    bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
}

bool InputState::TakeFocusLoss() { return std::exchange(focusLost_, false); }

int InputState::TakeFullScreenSwitches() { return std::exchange(fullScreenSwitches_, 0); }

InputSnapshot InputState::Snapshot() const {
    InputSnapshot snapshot;
    for (std::size_t k = 0; k < held_.size(); ++k) {
        const auto key = static_cast<std::uint8_t>(k);
        if (held_[k]) snapshot.held.push_back(key);
        if (down_[k]) snapshot.down.push_back(key);
        if (hits_[k] > 0)
            snapshot.hits.push_back({key, static_cast<std::uint8_t>(hits_[k] > 255 ? 255 : hits_[k])});
    }
    snapshot.closeRequested = closeRequested_;
    return snapshot;
}

void InputState::Restore(const InputSnapshot& snapshot) {
    held_.fill(false);
    down_.fill(false);
    hits_.fill(0);
    // Keys are bytes, so each index lies within 0 to 255.
    for (std::uint8_t key : snapshot.held) held_[key] = true;
    for (std::uint8_t key : snapshot.down) down_[key] = true;
    for (const auto& [key, hits] : snapshot.hits) hits_[key] = hits;
    closeRequested_ = snapshot.closeRequested;
}

// down_ is left, so a key still on the keyboard reads as up to the game until pressed again.
void InputState::ClearKeys() {
    held_.fill(false);
    hits_.fill(0);
    clicks_.fill(0);
}

}  // namespace platform
