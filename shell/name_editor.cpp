// The player-name editor, at a first run and from the highscore screen.
#include "shell/name_editor.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/platform.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/menu_drawing.h"
#include "shell/sound_cues.h"

namespace shell {
namespace {

struct PlacedText {
    std::string_view text;
    double column, row;
};

const std::array<PlacedText, 3> kFirstRunWarning{{
    {"You see this because your name is set to 'Player1' which", 4.0, 2.0},
    {"is not practical if you want to online sync your score.", 4.0, 3.0},
    {"Change it to something else here to avoid seeing it again.", 4.0, 4.0},
}};

// Each second text of a row fills the blanks of the first, so the row reads
// as one sentence.
const std::array<PlacedText, 7> kInstructions{{
    {"SET PLAYERNAME", 34.0, 10.0},
    {"Edit name using keys     and    .", 24.0, 14.0},
    {"                     A-Z     0-9.", 24.0, 14.0},
    {"Use           to erase characters.", 24.0, 15.5},
    {"    BACKSPACE", 24.0, 15.5},
    {"      or     to end editing.", 27.0, 17.0},
    {"ENTER    ESC", 27.0, 17.0},
}};

constexpr double kTextAdvance = 16;
constexpr std::size_t kMaxNameLength = 10;
constexpr std::string_view kEmptyName = "noname";

// The keys the character scan walks: 0-9, seven codes no key reports, A-Z;
// then SPACE. The end of the range is the answer for "no character key".
constexpr int kFirstCharacterKey = 48, kLastCharacterKey = 90;
constexpr int kNoCharacterKey = kLastCharacterKey + 1;

void DrawTexts(std::span<const PlacedText> texts) {
    for (const PlacedText& t : texts) platform::DrawFontText(t.text, t.column, t.row, kTextAdvance);
}

// The first character key hit, consuming the counts of the keys before it.
int ScanCharacterKey() {
    for (int key = kFirstCharacterKey; key <= kLastCharacterKey; ++key)
        if (platform::KeyHitCount(key) != 0) return key;
    if (platform::KeyHitCount(platform::kKeySpace) != 0) return platform::kKeySpace;
    return kNoCharacterKey;
}

// The name with the key's character added: the first character in upper
// case, every other one in lower case. Key codes are the upper-case letters,
// so the added letter is lowered too: B, O, B gives "Bob", not "BoB".
std::string WithCharacter(std::string_view name, int key) {
    std::string lowered = platform::TextLower(std::string(name) + platform::CharText(key));
    return platform::TextUpper(platform::TextLeft(lowered, 1)) + platform::TextMid(lowered, 2, -1);
}

void HandleEditKeys() {
    if (platform::KeyHitCount(platform::kKeyBackspace) != 0) {
        PlayEffect(kDingSound);
        if (!services::PlayerName.empty()) services::PlayerName.pop_back();
    }
    const int key = ScanCharacterKey();
    if (key == kNoCharacterKey) return;
    if (services::PlayerName.size() < kMaxNameLength) {
        services::PlayerName = WithCharacter(services::PlayerName, key);
        PlayEffect(kDingSound);
    }
    // The press is used up either way, and so is every other one pending:
    // a fire key that is a letter adds its letter and does not end editing.
    platform::ClearKeys();
}

}  // namespace

void EditPlayerName(NameWarning warning) {
    const std::string nameBefore = services::PlayerName;
    platform::ClearKeys();
    PlayEffect(kDingSound);
    for (;;) {
        DrawMenuBackground(false);
        if (warning == NameWarning::FirstRun) {
            platform::SetDrawColour(255, 255, 0);
            DrawTexts(kFirstRunWarning);
            platform::SetDrawColour(255, 255, 255);
        }
        DrawTexts(kInstructions);
        HandleEditKeys();
        platform::DrawFontText("(Max 10 chars)", 36.0, 24.0, kTextAdvance);
        platform::DrawFontText("Current player:", 30.0, 20.0, kTextAdvance);
        platform::DrawFontText(services::PlayerName, 46.0, 20.0, kTextAdvance);
        // The keys that end editing are read before the frame is shown, after
        // the character scan: presses come in while ShowFrame waits, and read
        // right after it a fire key that is a letter would end editing
        // instead of typing its letter.
        const bool leave = platform::KeyHitCount(services::KeyFire) != 0 ||
                           platform::KeyHitCount(platform::kKeyEscape) != 0 ||
                           platform::KeyHitCount(platform::kKeyEnter) != 0;
        platform::ShowFrame();
        if (leave) break;
    }
    PlayEffect(kDingSound);
    if (services::PlayerName.empty()) services::PlayerName = kEmptyName;
    // A new name is kept at once, like every other choice of the player.
    if (services::PlayerName != nameBefore) services::SaveSettings();
    platform::WaitMs(150);
    platform::ClearKeys();
}

}  // namespace shell
