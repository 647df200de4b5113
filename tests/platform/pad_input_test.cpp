// A controller drives the five controls whatever keys they are bound to, and
// the menus by their own keys: every button and stick direction reaches the
// game as key presses.
#include "platform/pad_input.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/keys.h"

namespace {

namespace pad = platform::pad;
using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyLeftCtrl;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::kKeyUp;

// Letter keys used as the redefined left, right, up and down controls.
constexpr int kKeyA = 65, kKeyD = 68, kKeyS = 83, kKeyW = 87;
constexpr int kButtonWest = 2;  // pressed, it stands for nothing

// A global because the callback handed to BindPadKeys reads it whenever a press is made.
// Reassigning it mid-test, as the redefinition tests do, changes what the controller presses from
// then on.
platform::PadKeys boundKeys;

class PadInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Field order is left, right, up, down, fire, as the redefined cases and boundKeys.fire
        // show.
        boundKeys = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyLeftCtrl};
        platform::BindPadKeys([] { return boundKeys; });
    }
    // Unbinding keeps later tests from calling a callback that reads this fixture's global.
    void TearDown() override { platform::BindPadKeys(nullptr); }

    // The keys held now, of every code.
    std::set<int> Held() const {
        // Scans every code from 0 to 255, so a stray key held by mistake shows up in the
        // comparison.
        std::set<int> held;
        for (int key = 0; key < 256; ++key)
            if (input.IsDown(key)) held.insert(key);
        return held;
    }
    // Hits since the last call, of every code; every key pressed once at most.
    std::set<int> Hit() {
        std::set<int> hit;
        for (int key = 0; key < 256; ++key) {
            // TakeHits consumes the count. With the start bindings, d-pad left stands for both the
            // menus' Left and the player's Left, which are the same kKeyLeft, and the bound of one
            // checks that this still makes a single hit.
            int hits = input.TakeHits(key);
            EXPECT_LE(hits, 1) << "key " << key;
            if (hits) hit.insert(key);
        }
        return hit;
    }

    platform::InputState input;
    platform::PadInput pads;
};

struct ButtonCase {
    int button;
    std::set<int> playerDefault;  // keys with the start bindings
    std::set<int> redefined;      // with WASD and Space
    const char* what;
};

// Every button runs first with the start bindings, then with WASD and Space. The d-pad presses
// both the menus' arrow and the player's key, which is one key when they coincide. The south
// button presses only the current fire key, while Start, Back and East keep their menu keys.
TEST_F(PadInputTest, EachButtonPressesItsKeysWhileHeldWhateverTheBindings) {
    const ButtonCase cases[] = {
        {pad::kButtonLeft, {kKeyLeft}, {kKeyLeft, kKeyA}, "d-pad left: the menus' Left and the player's"},
        {pad::kButtonRight, {kKeyRight}, {kKeyRight, kKeyD}, "d-pad right"},
        {pad::kButtonUp, {kKeyUp}, {kKeyUp, kKeyW}, "d-pad up"},
        {pad::kButtonDown, {kKeyDown}, {kKeyDown, kKeyS}, "d-pad down"},
        {pad::kButtonSouth, {kKeyLeftCtrl}, {kKeySpace}, "south face button: fire"},
        {pad::kButtonStart, {kKeyEnter}, {kKeyEnter}, "Start: Enter"},
        {pad::kButtonBack, {kKeyEscape}, {kKeyEscape}, "Back: Escape"},
        {pad::kButtonEast, {kKeyEscape}, {kKeyEscape}, "east face button: Escape"},
        {kButtonWest, {}, {}, "a button with no use"},
    };
    // The redefinition comes second because it stays in boundKeys for the rest of the loop.
    for (bool redefine : {false, true}) {
        if (redefine) boundKeys = {kKeyA, kKeyD, kKeyW, kKeyS, kKeySpace};
        for (const auto& c : cases) {
            const std::set<int>& keys = redefine ? c.redefined : c.playerDefault;
            pads.ButtonChanged(1, c.button, true, input);
            EXPECT_EQ(Held(), keys) << c.what;
            EXPECT_EQ(Hit(), keys) << c.what;
            // Letting go must release every key the press held, both the arrow and the letter.
            pads.ButtonChanged(1, c.button, false, input);
            EXPECT_EQ(Held(), std::set<int>{}) << c.what << ": let go";
        }
    }
}

// Past about half-way a direction is pressed, and it stays held until the stick comes back inside
// a nearer release mark: -14000 keeps Left after -20000, though -12000 from rest pressed nothing.
// Going straight from full right to full left swaps the keys, and the X and Y axes hold their
// directions independently.
TEST_F(PadInputTest, TheLeftStickHoldsADirectionPastHalfWayAndLetsGoNearTheMiddle) {
    struct Step {
        int axis, value;
        std::set<int> held;
    };
    const Step steps[] = {
        {pad::kAxisLeftX, -12000, {}},
        {pad::kAxisLeftX, -20000, {kKeyLeft}},
        {pad::kAxisLeftX, -14000, {kKeyLeft}},  // between the marks: still held
        {pad::kAxisLeftX, -11000, {}},
        {pad::kAxisLeftX, 32767, {kKeyRight}},
        {pad::kAxisLeftX, -32768, {kKeyLeft}},
        {pad::kAxisLeftX, 0, {}},
        {pad::kAxisLeftY, -20000, {kKeyUp}},
        {pad::kAxisLeftY, 20000, {kKeyDown}},
        {pad::kAxisLeftX, 20000, {kKeyDown, kKeyRight}},  // diagonally: climb and walk
        {pad::kAxisLeftY, 0, {kKeyRight}},
        {2, -30000, {kKeyRight}},  // the right stick does nothing
    };
    // Steps build on each other: each expected set is the state after all earlier moves.
    for (const auto& s : steps) {
        pads.AxisMoved(1, s.axis, s.value, input);
        EXPECT_EQ(Held(), s.held) << "axis " << s.axis << " at " << s.value;
    }
}

// A key is held while any source holds it, whether a button or the stick of one controller or
// another controller. The first source presses it once, giving one hit, and it is let go only when
// the last source goes: here controller 2 is unplugged, which drops everything it held.
TEST_F(PadInputTest, AControlStaysHeldWhileAnythingHoldsIt) {
    pads.ButtonChanged(1, pad::kButtonLeft, true, input);
    pads.AxisMoved(1, pad::kAxisLeftX, -30000, input);
    pads.ButtonChanged(2, pad::kButtonLeft, true, input);  // a second controller
    EXPECT_EQ(Hit(), std::set<int>{kKeyLeft}) << "one press";
    pads.ButtonChanged(1, pad::kButtonLeft, false, input);
    pads.AxisMoved(1, pad::kAxisLeftX, 0, input);
    EXPECT_EQ(Held(), std::set<int>{kKeyLeft}) << "the second controller still holds it";
    pads.Removed(2, input);
    EXPECT_EQ(Held(), std::set<int>{}) << "a controller unplugged lets go";
}

// The release lets go of the key that was pressed, LeftCtrl, not the fire key bound by then. A
// fresh press then uses the new binding, Space.
TEST_F(PadInputTest, KeysRedefinedWhileAButtonIsHeldAreLetGoOfAsPressed) {
    pads.ButtonChanged(1, pad::kButtonSouth, true, input);
    boundKeys.fire = kKeySpace;
    pads.ButtonChanged(1, pad::kButtonSouth, false, input);
    EXPECT_EQ(Held(), std::set<int>{}) << "the old fire key is not left held";
    pads.ButtonChanged(1, pad::kButtonSouth, true, input);
    EXPECT_EQ(Held(), std::set<int>{kKeySpace});
}

}  // namespace
