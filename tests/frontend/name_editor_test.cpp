// Scenario tests of the player-name editor: typing, erasing, the length
// limit, the keys that end it, and what it shows.
#include "shell/name_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front_end_run.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "shell/menu_drawing.h"

namespace {

using End = shell::HeadlessResult::End;
using frontend_test::DrawnFrame;
using frontend_test::RunGame;
using frontend_test::ScreenRun;

// Runs the editor with no warning in a scripted headless run of at most 40 frames. The setup hook
// puts the starting name and the fire key in place first, so each case can choose both.
shell::HeadlessResult RunEditor(const std::string& script, const std::string& name, int fireKey = 162) {
    ScreenRun run;
    run.script = script;
    run.setup = [&] {
        services::PlayerName = name;
        services::KeyFire = fireKey;
    };
    run.play = [] { shell::EditPlayerName(shell::NameWarning::None); };
    run.frameLimit = 40;
    return RunGame(run);
}

// Taps the keys one frame apart from frame 1 on, then Enter.
std::string Typed(const std::string& start, const std::vector<std::string>& keys) {
    // For keys {"B", "O", "B"} this builds "at 1 tap B", "at 2 tap O" and "at 3 tap B", then "at 4
    // tap Enter", one per line. The Enter always comes one frame after the last key.
    std::string script;
    int frame = 1;
    for (const std::string& key : keys) script += "at " + std::to_string(frame++) + " tap " + key + "\n";
    script += "at " + std::to_string(frame) + " tap Enter\n";
    auto result = RunEditor(script, start);
    // Every case has to finish by leaving the program. Hitting the frame limit instead would mean
    // the closing Enter was never read. The script is printed on failure.
    EXPECT_EQ(result.end, End::ProgramEnded) << script << result.message;
    // The stored name after the run is the result, so the cases compare what the editor wrote
    // back.
    return services::PlayerName;
}

TEST(NameEditor, KeysAddLettersDigitsAndSpacesAndBackspaceErases) {
    struct Case {
        std::string start;
        std::vector<std::string> keys;
        std::string name;
    };
    // The expected names show the rules the editor keeps. The first character comes out in upper
    // case and the rest in lower case ("player1" plus Q gives "Player1q"). No more than ten
    // characters are kept, and a name left empty is stored as "noname".
    const Case cases[] = {
        {"", {"S", "A", "N", "T", "A", "Space", "2"}, "Santa 2"},
        {"", {"B", "O", "B"}, "Bob"},  // the added letters in lower case, not "BoB"
        {"", {"2", "B"}, "2b"},
        {"player1", {"Q"}, "Player1q"},
        {"Santa", {"Backspace", "Backspace", "D"}, "Sand"},
        {"", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "Abcdefghij"},  // ten at most
        {"", {"Backspace"}, "noname"},              // erasing nothing only plays the sound
        {"A", {"Backspace"}, "noname"},             // an empty name leaves as "noname"
        {"", {"Tab", "Delete", "Left"}, "noname"},  // other keys add nothing
    };
    // Each case starts a fresh run, and a failure names the starting text.
    for (const Case& c : cases) EXPECT_EQ(Typed(c.start, c.keys), c.name) << "from \"" << c.start << "\"";
}

TEST(NameEditor, EnterEscapeAndAFireKeyThatTypesNothingEndEditing) {
    for (const char* key : {"Enter", "Escape", "LCtrl"}) {
        // The ending key comes at frame 2 and an A at frame 4. If editing were still going on, the
        // A would change the name.
        auto result = RunEditor("at 2 tap " + std::string(key) + "\nat 4 tap A\n", "Rudolph");
        EXPECT_EQ(result.end, End::ProgramEnded) << key << ": " << result.message;
        // Three frames shows the editor stopped on the ending key, before the A was ever read.
        EXPECT_EQ(result.frames, 3) << key;
        // The name is unchanged, so none of the three keys typed anything.
        EXPECT_EQ(services::PlayerName, "Rudolph") << key;
    }
}

TEST(NameEditor, AFireKeyThatIsALetterAddsItAndEditingGoesOn) {
    // The fire key is bound to 'Q' here, so the Q tap is both a letter and a fire press.
    auto result = RunEditor("at 1 tap Q\nat 3 tap Enter\n", "Elf", 'Q');
    EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
    // Four frames means the run went on to the Enter at frame 3, so the Q did not end the editing.
    EXPECT_EQ(result.frames, 4) << "the fire press was used up by the letter";
    EXPECT_EQ(services::PlayerName, "Elfq");
}

// A character key clears every other pending press, whether or not the
// name had room for it.
TEST(NameEditor, ACharacterKeyConsumesThePressesBesideIt) {
    // "Elf" has room for the K; "Abcdefghij" is already ten characters, so the K is dropped there.
    for (const std::string name : {"Elf", "Abcdefghij"}) {
        // "after 0" puts an Enter in the same frame as the K. Only the Enter at frame 3 may end
        // the run.
        auto result = RunEditor("at 1 tap K\nafter 0 tap Enter\nat 3 tap Enter\n", name);
        EXPECT_EQ(result.end, End::ProgramEnded) << result.message;
        EXPECT_EQ(result.frames, 4) << name << ": the Enter beside K was cleared";
        // For example, "Elf" becomes "Elfk", while the ten-character name stays as it was.
        EXPECT_EQ(services::PlayerName, name.size() < 10 ? name + "k" : name);
    }
}

// What the editor should show, drawn with the layer alone.
void DrawEditor(bool firstRun, const std::string& name) {
    // The expected screen is drawn straight with the drawing calls, so it must match the editor's
    // frame pixel for pixel.
    shell::DrawMenuBackground(false);
    if (firstRun) {
        platform::SetDrawColour(255, 255, 0);
        platform::DrawFontText("You see this because your name is set to 'Player1' which", 4.0, 2.0, 16);
        platform::DrawFontText("is not practical if you want to online sync your score.", 4.0, 3.0, 16);
        platform::DrawFontText("Change it to something else here to avoid seeing it again.", 4.0, 4.0, 16);
        platform::SetDrawColour(255, 255, 255);
    }
    platform::DrawFontText("SET PLAYERNAME", 34.0, 10.0, 16);
    // Each instruction row is drawn twice at the same spot. The second string fills the blanks
    // left in the first, so together they make one line.
    platform::DrawFontText("Edit name using keys     and    .", 24.0, 14.0, 16);
    platform::DrawFontText("                     A-Z     0-9.", 24.0, 14.0, 16);
    platform::DrawFontText("Use           to erase characters.", 24.0, 15.5, 16);
    platform::DrawFontText("    BACKSPACE", 24.0, 15.5, 16);
    platform::DrawFontText("      or     to end editing.", 27.0, 17.0, 16);
    platform::DrawFontText("ENTER    ESC", 27.0, 17.0, 16);
    platform::DrawFontText("(Max 10 chars)", 36.0, 24.0, 16);
    platform::DrawFontText("Current player:", 30.0, 20.0, 16);
    // The name is drawn as stored, here still "player1" in lower case.
    platform::DrawFontText(name, 46.0, 20.0, 16);
}

// Frame 0 is captured with a frame limit of 1, both with and without the first-run warning.
TEST(NameEditor, ShowsTheNameTheInstructionsAndOnAFirstRunTheWarning) {
    for (bool firstRun : {true, false}) {
        ScreenRun run;
        run.setup = [] { services::PlayerName = "player1"; };
        run.play = [firstRun] {
            shell::EditPlayerName(firstRun ? shell::NameWarning::FirstRun : shell::NameWarning::None);
        };
        run.captures = {0};
        run.frameLimit = 1;
        auto shown = RunGame(run).frameCaptures[0];
        // The whole ARGB buffers are compared, so any extra, missing or moved text fails the test.
        EXPECT_TRUE(shown.argb == DrawnFrame([&] { DrawEditor(firstRun, "player1"); }).argb)
            << "first run " << firstRun;
    }
}

}  // namespace
