// Key and button bookkeeping: hits, held flags, ClearKeys and focus changes.
#include "platform/input_state.h"

#include <gtest/gtest.h>

namespace {

// Each non-repeat press adds a hit even after its release, so two taps between queries count 2.
// TakeHits hands the count over and resets it, so the second query reads 0.
TEST(InputState, TwoPressesBetweenQueriesCountTwoThenZero) {
    platform::InputState in;
    for (int i = 0; i < 2; ++i) {
        in.KeyPressed(65, false);
        in.KeyReleased(65);
    }
    EXPECT_EQ(in.TakeHits(65), 2);
    EXPECT_EQ(in.TakeHits(65), 0);
}

// A press flagged as repeat neither adds a hit nor changes the held state. One first press plus
// five repeats still counts 1, and only the release lets the key up.
TEST(InputState, AutoRepeatAddsNothing) {
    platform::InputState in;
    in.KeyPressed(37, false);
    for (int i = 0; i < 5; ++i) in.KeyPressed(37, true);
    EXPECT_EQ(in.TakeHits(37), 1);
    EXPECT_TRUE(in.IsDown(37));
    in.KeyReleased(37);
    EXPECT_FALSE(in.IsDown(37));
}

// ClearKeys drops the held state of a key that is physically still down. Its later repeat presses
// do not bring the key back or add hits; only a release followed by a fresh press does.
TEST(InputState, AfterClearKeysAHeldKeyIsUpUntilPressedAgain) {
    platform::InputState in;
    in.KeyPressed(162, false);
    in.ClearKeys();
    EXPECT_FALSE(in.IsDown(162));
    in.KeyPressed(162, true);  // the held key keeps repeating
    EXPECT_FALSE(in.IsDown(162));
    EXPECT_EQ(in.TakeHits(162), 0);
    in.KeyReleased(162);
    in.KeyPressed(162, false);
    EXPECT_TRUE(in.IsDown(162));
    EXPECT_EQ(in.TakeHits(162), 1);
}

// ClearKeys drops pending button clicks. Losing focus drops held keys, key hits and clicks
// together.
TEST(InputState, ClearKeysAndFocusChangesAlsoClearButtons) {
    platform::InputState in;
    in.ButtonPressed(1);
    in.ClearKeys();
    EXPECT_EQ(in.TakeClicks(1), 0);
    in.KeyPressed(13, false);
    in.ButtonPressed(1);
    in.FocusChanged(false);
    EXPECT_FALSE(in.IsDown(13));
    EXPECT_EQ(in.TakeHits(13), 0);
    EXPECT_EQ(in.TakeClicks(1), 0);
}

// Key codes -1, 256 and 1000 are all ignored, as are buttons 0 and 4, whereas buttons 1 and 2
// count in the next test.
TEST(InputState, CodesOutsideTheRangeAreNeverHeldNorHit) {
    platform::InputState in;
    for (int code : {-1, 256, 1000}) {
        in.KeyPressed(code, false);
        EXPECT_FALSE(in.IsDown(code)) << code;
        EXPECT_EQ(in.TakeHits(code), 0) << code;
    }
    for (int button : {0, 4}) {
        in.ButtonPressed(button);
        EXPECT_EQ(in.TakeClicks(button), 0) << button;
    }
}

// Each button keeps its own click count, and the close request is a one-shot flag that its query
// resets.
TEST(InputState, ClicksAndCloseRequestAreClearedByTheirQuery) {
    platform::InputState in;
    in.ButtonPressed(1);
    in.ButtonPressed(1);
    in.ButtonPressed(2);
    EXPECT_EQ(in.TakeClicks(1), 2);
    EXPECT_EQ(in.TakeClicks(1), 0);
    EXPECT_EQ(in.TakeClicks(2), 1);
    in.CloseClicked();
    EXPECT_TRUE(in.TakeCloseRequest());
    EXPECT_FALSE(in.TakeCloseRequest());
}

constexpr int kEnter = 13, kLeftAlt = 164, kRightAlt = 165;

// With either Alt held, a fresh Enter press counts one full-screen switch and is swallowed: it
// gives no hit and is not held, and its auto-repeat adds no switch. Once both keys are let go,
// Enter is an ordinary key again and switches nothing.
TEST(InputState, AltEnterSwitchesTheFullScreenAndIsNoEnter) {
    for (int alt : {kLeftAlt, kRightAlt}) {
        platform::InputState in;
        in.KeyPressed(alt, false);
        in.KeyPressed(kEnter, false);
        in.KeyPressed(kEnter, true);  // auto-repeat switches nothing more
        EXPECT_EQ(in.TakeFullScreenSwitches(), 1) << alt;
        EXPECT_EQ(in.TakeFullScreenSwitches(), 0) << alt;
        EXPECT_EQ(in.TakeHits(kEnter), 0) << alt;
        EXPECT_FALSE(in.IsDown(kEnter)) << alt;
        in.KeyReleased(kEnter);
        in.KeyReleased(alt);
        in.KeyPressed(kEnter, false);
        EXPECT_EQ(in.TakeHits(kEnter), 1) << "Enter after Alt is let go";
        EXPECT_EQ(in.TakeFullScreenSwitches(), 0);
    }
}

// ClearKeys keeps Alt known as held for the switch, so an Enter pressed next still switches. A
// switch already counted also survives a later ClearKeys.
TEST(InputState, AnAltHeldThroughClearKeysStillMakesEnterASwitch) {
    platform::InputState in;
    in.KeyPressed(kLeftAlt, false);
    in.ClearKeys();  // a screen changed while Alt was held
    in.KeyPressed(kEnter, false);
    EXPECT_EQ(in.TakeFullScreenSwitches(), 1);
    EXPECT_EQ(in.TakeHits(kEnter), 0);
    // The first switch was taken just above, so this second press makes the count 1 again, and
    // that count must be kept through the clear.
    in.KeyPressed(kEnter, false);
    in.ClearKeys();
    EXPECT_EQ(in.TakeFullScreenSwitches(), 1) << "a switch asked for is no key state to clear";
}

// Losing focus forgets Alt, since its release may go to another window. An Enter after that is an
// ordinary hit.
TEST(InputState, AnAltLetGoOfWithoutFocusDoesNotTurnEnterIntoASwitch) {
    platform::InputState in;
    in.KeyPressed(kLeftAlt, false);
    in.FocusChanged(false);  // released in another window: no release comes
    in.KeyPressed(kEnter, false);
    EXPECT_EQ(in.TakeHits(kEnter), 1);
    EXPECT_EQ(in.TakeFullScreenSwitches(), 0);
}

}  // namespace
