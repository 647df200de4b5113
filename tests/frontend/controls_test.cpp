// Scenario tests of the controls screen: the keys' names, redefining the five
// keys from held keys, and the way in from the options menu.
#include "shell/controls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "front_end_run.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "shell/front_end.h"
#include "shell/front_end_state.h"
#include "shell/menu_drawing.h"

namespace {

using End = shell::HeadlessResult::End;
using frontend_test::DrawnFrame;
using frontend_test::RunGame;
using frontend_test::ScreenRun;

struct Row {
    const char* label;
    double row;
};
constexpr std::array<Row, 5> kRows{{{"Left", 10}, {"Right", 12}, {"up", 14}, {"down", 16}, {"Fire", 18}}};

// What the screen should show, drawn with the layer alone: labels at column
// 32, names at column 44, the first `named` rows with names, then one row
// with `askLabel` and no name (the key being asked for), then nothing.
void DrawControls(const std::array<std::string, 5>& names, std::size_t named, const char* askLabel) {
    shell::DrawMenuBackground(true);
    for (std::size_t i = 0; i < named; ++i) {
        platform::DrawFontText(kRows[i].label, 32, kRows[i].row, 16);
        platform::DrawFontText(names[i], 44, kRows[i].row, 16);
    }
    if (askLabel) platform::DrawFontText(askLabel, 32, kRows[named].row, 16);
}

void DrawControlsScreen(const std::array<std::string, 5>& names) {
    DrawControls(names, 5, nullptr);
    platform::DrawFontText("Use TAB to redefine keys", 33.0, 22.5, 16);
    platform::DrawFontText("or ESC to exit this menu.", 32.5, 24.0, 16);
}

void SetKeys(const std::array<int, 5>& codes) {
    services::KeyLeft = codes[0];
    services::KeyRight = codes[1];
    services::KeyUp = codes[2];
    services::KeyDown = codes[3];
    services::KeyFire = codes[4];
}

platform::Pixels ControlsScreenWith(const std::array<int, 5>& codes) {
    ScreenRun run;
    run.setup = [&] { SetKeys(codes); };
    run.play = shell::RedefineKeysScreen;
    run.captures = {1};
    run.frameLimit = 2;
    return RunGame(run).frameCaptures[1];
}

TEST(ControlsScreen, ShowsEachKeyByTheFirstNameTheTableGivesItsCode) {
    struct Case {
        std::array<int, 5> codes;
        std::array<std::string, 5> names;
    };
    const Case cases[] = {
        {{37, 39, 38, 40, 162},
         {"Cursor (Left)", "Cursor (Right)", "Cursor (Up)", "Cursor (Down)", "Control (Left)"}},
        // 107 and 109 are also "Minus" and "Equals" further on, never reached;
        // the font has no asterisk, so "Numpad *" shows a question mark.
        {{107, 109, 106, 13, 107}, {"Numpad +", "Numpad -", "Numpad ?", "Return", "Numpad +"}},
        // Codes the table lacks, from an edited file.
        {{187, 0, -1, 1000, 255}, {"n/a", "n/a", "n/a", "n/a", "n/a"}},
    };
    for (const Case& c : cases) {
        const platform::Pixels expected = DrawnFrame([&] { DrawControlsScreen(c.names); });
        EXPECT_TRUE(ControlsScreenWith(c.codes).argb == expected.argb) << c.names[0] << ", " << c.names[2];
    }
}

TEST(ControlsScreen, RedefinesTheFiveKeysInTurnFromTheNextKeyHeld) {
    ScreenRun run;
    // TAB in frame 1 asks for left (frame 1), right, up, down, fire (frame 5);
    // frame 6 shows all five. Up takes A again, pressed anew; down takes
    // Escape, which leaves nothing; fire takes the table's closing code.
    run.script =
        "at 1 tap Tab\n"
        "idle press A\n"
        "idle press B\n"
        "idle release A\nafter 0 press A\n"
        "idle press Escape\n"
        "idle press 255\n"
        "after 3 release Escape\nafter 1 tap Escape\n";
    run.play = shell::RedefineKeysScreen;
    run.captures = {5, 6};
    run.frameLimit = 30;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(services::KeyLeft, 65);
    EXPECT_EQ(services::KeyRight, 66);
    EXPECT_EQ(services::KeyUp, 65);
    EXPECT_EQ(services::KeyDown, 27);
    EXPECT_EQ(services::KeyFire, 255);

    const std::array<std::string, 5> names{"A", "B", "A", "Escape", "n/a"};
    EXPECT_TRUE(result.frameCaptures[5].argb == DrawnFrame([&] { DrawControls(names, 4, "fire"); }).argb)
        << "while fire is asked for: the four done rows with names, \"fire\" in lower case without one";
    EXPECT_TRUE(result.frameCaptures[6].argb == DrawnFrame([&] { DrawControls(names, 5, nullptr); }).argb)
        << "after the fifth key: all five rows with names, \"Fire\" again";
}

TEST(ControlsScreen, AKeyHeldBeforeTheQuestionDoesNotAnswerIt) {
    ScreenRun run;
    // A is held down when TAB opens the redefinition: only B, pressed after
    // the question, answers it. The script then ends with the screen waiting.
    run.script = "at 1 press A\nafter 0 tap Tab\nidle press B\n";
    run.play = shell::RedefineKeysScreen;
    run.frameLimit = 30;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::Stalled) << result.message;
    EXPECT_EQ(services::KeyLeft, 66);
    EXPECT_EQ(services::KeyRight, 39) << "right is still being asked for";
}

TEST(ControlsScreen, OnlyEscapeLeaves) {
    ScreenRun run;
    run.script = "at 1 close\nat 2 tap Enter\nat 3 tap Space\n";
    run.play = shell::RedefineKeysScreen;
    run.frameLimit = 10;
    EXPECT_EQ(RunGame(run).end, End::FrameLimit);
    run.script = "at 4 tap Escape\n";
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.frames, 4) << "Escape read after frame 3";
}

TEST(OptionsMenu, RedefineKeysOpensTheControlsScreenAndEscapeComesBack) {
    ScreenRun run;
    run.script = "at 1 tap Enter\nat 3 tap Escape\nat 6 tap Escape\n";
    run.setup = [] { shell::OptionsChoice = 4; };
    run.play = shell::RunOptionsMenu;
    run.captures = {2, 5};
    run.frameLimit = 20;
    auto result = RunGame(run);
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.frames, 6) << "the options menu went on after the controls screen, until its own Escape";
    EXPECT_TRUE(result.frameCaptures[2].argb == ControlsScreenWith({37, 39, 38, 40, 162}).argb);
    EXPECT_FALSE(result.frameCaptures[5].argb == result.frameCaptures[2].argb) << "back in the options menu";
}

}  // namespace
