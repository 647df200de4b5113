// The controls screen and the redefinition of the five keys.
#include "shell/controls.h"

#include <array>

#include "platform/keys.h"
#include "platform/platform.h"
#include "services/key_names.h"
#include "services/key_scan.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/menu_drawing.h"
#include "shell/sound_cues.h"

namespace shell {
namespace {

// One line of the controls screen. It holds the label shown normally, the label shown while that
// key is asked for, a pointer to the setting the key code is stored in, and the text row it is
// drawn at.
struct ControlRow {
    std::string_view label;
    std::string_view askLabel;  // while the key is being asked for
    int* key;
    double row;
};

// The order of these rows is the order RedefineKeys asks in; rows run from 10 to 18 in steps of 2.
const std::array<ControlRow, 5> kControlRows{{
    {"Left", "Left", &services::KeyLeft, 10},
    {"Right", "Right", &services::KeyRight, 12},
    {"up", "up", &services::KeyUp, 14},
    {"down", "down", &services::KeyDown, 16},
    {"Fire", "fire", &services::KeyFire, 18},
}};

constexpr int kRowColumn = 8;
constexpr int kLabelOffset = 24, kNameOffset = 36;
constexpr double kTextAdvance = 16;

// The first rows of the table with their keys' names.
void DrawControlRows(std::size_t count) {
    // A count of 0 draws nothing, as on the first step of RedefineKeys, when no key is set yet.
    for (std::size_t i = 0; i < count; ++i)
        DrawKeyRow(kControlRows[i].label, *kControlRows[i].key, kRowColumn, kControlRows[i].row,
                   KeyName::Shown);
}

}  // namespace

// The label sits 24 and the key name 36 past the given column. The name is left out when hidden,
// so the row being asked for shows its label alone.
void DrawKeyRow(std::string_view label, int code, int column, double row, KeyName keyName) {
    platform::DrawFontText(label, column + kLabelOffset, row, kTextAdvance);
    if (keyName == KeyName::Shown)
        platform::DrawFontText(services::FindKeyName(code).name, column + kNameOffset, row, kTextAdvance);
}

// At step n, the screen shows the n rows already set with their new keys, plus the asked row
// without a name. It then waits for a key and stores it through the row's pointer.
void RedefineKeys() {
    for (std::size_t step = 0; step < kControlRows.size(); ++step) {
        const ControlRow& asked = kControlRows[step];
        DrawMenuBackground(true);
        DrawControlRows(step);
        DrawKeyRow(asked.askLabel, *asked.key, kRowColumn, asked.row, KeyName::Hidden);
        platform::ShowFrame();
        // Blocks until a key goes down; LastKey then holds its code, which is written into the
        // setting at once.
        services::WaitForKeyDown();
        *asked.key = services::LastKey;
    }
    services::SaveSettings();  // the new keys are the player's from now on, whatever ends the run
    DrawMenuBackground(true);
    DrawControlRows(kControlRows.size());
    platform::ShowFrame();
    // Presses made while answering are cleared, so they do not count as hits on the controls
    // screen afterwards.
    platform::ClearKeys();
}

void RedefineKeysScreen() {
    PlayEffect(kDingSound);
    for (;;) {
        DrawMenuBackground(true);
        DrawControlRows(kControlRows.size());
        platform::DrawFontText("Use TAB to redefine keys", 33.0, 22.5, kTextAdvance);
        platform::DrawFontText("or ESC to exit this menu.", 32.5, 24.0, kTextAdvance);
        if (platform::KeyHitCount(platform::kKeyTab) != 0) RedefineKeys();
        platform::ShowFrame();
        // Escape is read only after the frame is shown, so the screen is drawn at least once
        // before it is left.
        if (platform::KeyHitCount(platform::kKeyEscape) != 0) break;
    }
    PlayEffect(kDingSound);
    platform::ClearKeys();
}

}  // namespace shell
