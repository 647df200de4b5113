// DrawDialogFrame, DrawTextCentred and RunConfirmDialog.
#include "shell/dialogs.h"

#include <initializer_list>

#include "assets/asset_names.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "services/settings_values.h"

namespace shell {
namespace {

// The checker tile is 64 pixels square; 16 columns by 12 rows of it cover 1024 by 768 pixels.
constexpr int kTileSize = 64, kTileColumns = 16, kTileRows = 12, kCheckerTile = 10;

// Stops at the first key of the group that was hit, like the game's other
// "or else" key tests, so later keys keep their presses.
bool AnyHit(std::initializer_list<int> keys) {
    for (int key : keys) {
        if (platform::KeyHitCount(key) != 0) return true;
    }
    return false;
}

}  // namespace

// Tile (column, row) is drawn at (64 × column, 64 × row), using frame 10 of the hero sheet.
void DrawCheckerOverScreen() {
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            platform::DrawFrame(assets::kHeroSheet, kTileSize * column, kTileSize * row, kCheckerTile);
        }
    }
}

// The checker is drawn in mid grey at a quarter opacity. Colour and opacity are then reset to full
// white, so the panel at 284,284 and the text after it draw unaltered.
void DrawDialogFrame() {
    platform::SelectBlend(platform::BlendMode::Alpha);
    platform::SetDrawAlpha(0.25);
    platform::SetDrawColour(128, 128, 128);
    DrawCheckerOverScreen();
    platform::SetDrawAlpha(1.0);
    platform::SetDrawColour(255, 255, 255);
    platform::DrawFrame(assets::kEmptyDialogPicture, 284, 284, 0);
}

// width is the number of characters across the screen at this advance, e.g. 1024 / 16 = 64. At
// least one space goes on each end. A 5-character text grows 7, 9, …, 63, 65 and stops at 65, one
// more than width.
std::string CentredText(std::string_view text, int advance) {
    const std::size_t width = static_cast<std::size_t>(platform::kScreenWidth / advance);
    std::string padded(text);
    do {
        padded = " " + padded + " ";
    } while (padded.size() < width);
    return padded;
}

// Drawn from column 0, so the padding alone does the centring.
void DrawTextCentred(std::string_view text, double row, int advance) {
    platform::DrawFontText(CentredText(text, advance), 0.0, row, advance);
}

bool RunConfirmDialog(std::string_view question) {
    for (;;) {
        DrawDialogFrame();
        platform::SetDrawColour(255, 0, 128);
        // The key names go in pink first. The white lines below then fill the gaps their spaces
        // left with the commas and the rest of each sentence.
        platform::DrawFontText("Y  RIGHT    ENTER", 20.5, 19.0, 15);
        platform::DrawFontText("N  LEFT    ESCAPE", 20.5, 20.5, 15);
        platform::SetDrawColour(255, 255, 255);
        platform::DrawFontText(question, 23.0, 16.5, 16);
        platform::DrawFontText(" ,       or       to exit", 20.5, 19.0, 15);
        platform::DrawFontText(" ,      or        to return", 20.5, 20.5, 15);
        platform::ShowFrame();

        // Yes keys are tested first and the no test overwrites, so a yes and a no in one frame
        // answer no. Each AnyHit stops at the first hit key in its group.
        bool answered = false, yes = false;
        if (AnyHit({platform::kKeyY, platform::kKeyRight, services::KeyRight, platform::kKeyEnter}))
            answered = yes = true;
        if (AnyHit({platform::kKeyN, platform::kKeyEscape, platform::kKeyLeft, services::KeyLeft})) {
            answered = true;
            yes = false;
        }
        if (answered) {
            // The pause and the cleared keys keep the answering press from also acting on whatever
            // runs after the dialog.
            platform::WaitMs(125);
            platform::ClearKeys();
            return yes;
        }
    }
}

}  // namespace shell
