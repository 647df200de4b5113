// The highscore screen: the last and the best score, the online table as last
// fetched, and the keys that sync, edit the name or leave.
#include "shell/highscores.h"

#include <string_view>

#include "assets/asset_names.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "services/key_scan.h"
#include "services/online_table.h"
#include "services/settings_values.h"
#include "shell/dialogs.h"
#include "shell/name_editor.h"
#include "shell/online_sync.h"
#include "shell/sound_cues.h"
#include "world/game_progress.h"

namespace shell {
namespace {

constexpr int kAdvance = 15;
constexpr std::size_t kScoreWidth = 8;
constexpr double kFirstRowRow = 10.5, kRowSpacing = 1.5;
constexpr double kNameColumn = 16, kLevelColumn = 33, kScoreColumn = 41;
constexpr int kFireKeyHit = 2;

// The server's texts are shown as they came: a row shows only when its score
// text sorts after "0", which hides the placeholder "-", an empty text and "0".
bool RowIsShown(std::string_view score) { return score > std::string_view("0"); }

void DrawOnlineRows() {
    for (std::size_t i = 0; i < services::kOnlineRows; ++i) {
        if (!RowIsShown(services::OnlineScores[i])) continue;
        const double row = kFirstRowRow + kRowSpacing * static_cast<double>(i);
        platform::DrawFontText(services::OnlineNames[i], kNameColumn, row, kAdvance);
        platform::DrawFontText(services::OnlineLevels[i], kLevelColumn, row, kAdvance);
        // Right-aligned in eight characters; a longer text keeps its last eight.
        platform::DrawFontText(platform::TextRight(services::OnlineScores[i], kScoreWidth), kScoreColumn, row,
                               kAdvance);
    }
}

void DrawScreen(const std::string& scoreLine, const std::string& bestLine) {
    DrawShadedBackdrop();
    platform::DrawFrame(assets::kOnlineButtonPicture, 338, 30, 0);
    platform::SetDrawColour(255, 255, 0);
    platform::DrawFontText("Last score achieved    : " + scoreLine, 16.0, 5.5, kAdvance);
    platform::DrawFontText("Highscore:             : " + bestLine, 16.0, 7.0, kAdvance);
    platform::SetDrawColour(255, 255, 255);
    DrawTextCentred("Online scores - press firekey to sync them", 34.25, kAdvance);
    DrawTextCentred("or press UP to edit your name (" + services::PlayerName + ").", 35.5, kAdvance);
    DrawTextCentred("Any other key returns to the main menu.", 36.75, kAdvance);
    platform::SetDrawColour(0, 255, 255);
    platform::DrawFontText("Playername     Level     Topscore", 16.0, 9.0, kAdvance);
    platform::SetDrawColour(255, 255, 255);
    DrawOnlineRows();
}

// Every exchange starts from an empty table, so a failed one shows no rows.
void SyncNow() {
    services::LastKey = 0;
    services::PutOnlinePlaceholders();
    PlayEffect(assets::PlayName(assets::kTeleportSound));
    SyncOnlineScores();
    CheckForNewVersion();
    platform::ClearKeys();
}

}  // namespace

std::string EightDigits(int score) {
    std::string digits = platform::IntText(score);
    if (digits.size() < kScoreWidth) digits.insert(0, kScoreWidth - digits.size(), '0');
    return digits;
}

void DrawShadedBackdrop() {
    platform::ClearScreen();
    platform::SetDrawColour(255, 255, 255);
    platform::SetDrawAlpha(0.25);
    platform::DrawFrame(assets::kMainMenuPicture, 0, 0, 0);
    platform::SetDrawAlpha(1.0);
    platform::SetDrawColour(128, 128, 128);
    DrawCheckerOverScreen();
    platform::SetDrawColour(255, 255, 255);
}

void ShowHighscores(Exchange exchange) {
    bool syncNow = exchange == Exchange::AtOnce;
    services::MenuKeyResult = 0;
    bool leave = false;
    const std::string scoreLine = EightDigits(world::Score);
    const std::string bestLine = EightDigits(services::PersonalBest);
    platform::WaitMs(100);
    platform::ClearKeys();
    for (;;) {
        DrawScreen(scoreLine, bestLine);
        platform::ShowFrame();
        services::PollMenuKey();
        // Up is a key of the table too, so the screen leaves after the editor.
        if (platform::KeyIsDown(services::KeyUp)) EditPlayerName(NameWarning::None);
        if (services::MenuKeyResult == 1) leave = true;
        if (services::MenuKeyResult == kFireKeyHit) syncNow = true;
        if (syncNow) {
            syncNow = false;
            SyncNow();
        }
        if (leave || platform::KeyHitCount(platform::kKeyEscape) != 0) break;
    }
    platform::ClearKeys();
}

}  // namespace shell
