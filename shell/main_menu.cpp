// The main menu: the animated backdrop, the six items chosen by keys or the
// pointer, the quit dialog, and the way out of the program.
#include "assets/asset_names.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "shell/dialogs.h"
#include "shell/front_end.h"
#include "shell/front_end_state.h"
#include "shell/highscores.h"
#include "shell/level_music.h"
#include "shell/menu_drawing.h"
#include "shell/menu_tables.h"
#include "shell/play_game.h"
#include "shell/sound_cues.h"
#include "shell/text_blocks.h"

namespace shell {
namespace {

// The number of frames between turns of the face picture.
constexpr int kFaceDelay = 240;
constexpr int kNoticeFirstTick = 60, kNoticeLastTick = 120, kNoticeBlipTick = 64;

// Per-visit state of the menu, made fresh each time RunMainMenu starts.
struct MenuLocal {
    int lanternFrame = 0;
    int faceFrame = 0;
    int faceTimer = 0;
    bool quitRequest = false;
    int pointerX = 0, pointerY = 0;  // where the pointer was at the previous frame
};

void DrawBottomLine() {
    // NoticeTick is read before it advances. With a notice, the credit line shows for ticks 0 to
    // 59 and the notice for 60 to 120, and then the count starts over at 0.
    const bool showNotice = VersionNotice.flag != 0 && NoticeTick >= kNoticeFirstTick;
    if (showNotice) {
        platform::DrawFontText(VersionNotice.line1, 6.0, 36.0, 15);
        platform::DrawFontText(VersionNotice.line2, 6.0, 37.0, 15);
    } else {
        platform::DrawFontText(kCreditLine, 6.0, 37.0, 15);
    }
    // Without a notice the tick never moves.
    if (VersionNotice.flag != 0) {
        NoticeTick += 1;
        if (NoticeTick > kNoticeLastTick) NoticeTick = 0;
    }
    // The fourth frame of the notice.
    if (NoticeTick == kNoticeBlipTick) PlayEffect(kClickSound);
}

void DrawAnimatedBackdrop(MenuLocal& menu) {
    DrawBackdrop(assets::kMainMenuPicture);
    platform::DrawFrame(assets::kMenuLampsSheet, 141, 73, menu.lanternFrame);
    platform::DrawFrame(assets::kMenuFaceSheet, 175, 313, menu.faceFrame);
    DrawBottomLine();
    // When a draw from 1 to 50 falls below 14, the lamps jump to a random frame from 0 to 3.
    if (platform::RandomInt(1, 50) < 14) menu.lanternFrame = platform::RandomInt(0, 3);
    menu.faceTimer += 1;
    // The timer resets once it passes 240, so the face flips between frames 0 and 1 once every 241
    // frames.
    if (menu.faceTimer > kFaceDelay) {
        menu.faceTimer = 0;
        menu.faceFrame ^= 1;
    }
}

void MoveByKeys() {
    const int count = static_cast<int>(assets::kMainMenuButtons.size());
    if (platform::KeyHitCount(platform::kKeyDown) != 0 || platform::KeyHitCount(platform::kKeyRight) != 0) {
        // Both directions wrap: with six items, down from 5 gives 0 and up from 0 gives 5.
        // Pressing down and up in the same frame cancels out, with two clicks.
        MenuChoice = MenuChoice >= count - 1 ? 0 : MenuChoice + 1;
        PlayEffect(kClickSound);
    }
    if (platform::KeyHitCount(platform::kKeyUp) != 0 || platform::KeyHitCount(platform::kKeyLeft) != 0) {
        MenuChoice = MenuChoice <= 0 ? count - 1 : MenuChoice - 1;
        PlayEffect(kClickSound);
    }
}

// Only a pointer that moved since the previous frame selects: one resting on
// a button must not take the highlight back from the keys every frame.
void MoveByPointer(MenuLocal& menu) {
    const int x = platform::PointerX(), y = platform::PointerY();
    const bool moved = x != menu.pointerX || y != menu.pointerY;
    menu.pointerX = x;
    menu.pointerY = y;
    if (!moved) return;
    const auto& items = assets::kMainMenuButtons;
    // Every button is tested, and where boxes overlap the later one wins. A click plays only when
    // the choice changes.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (PointerOver(items[i].pointerBox) && i != MenuChoice) {
            MenuChoice = i;
            PlayEffect(kClickSound);
        }
    }
}

void DrawHighlight() {
    const assets::MenuButton& item = assets::kMainMenuButtons[MenuChoice];
    platform::DrawFrame(item.picture, item.x, item.y, item.frame);
}

bool Activated() {
    bool activated = false;
    // A click anywhere activates the highlighted item; the click sound plays only when the pointer
    // is over the button panel.
    if (platform::PointerClicks(1) != 0) {
        activated = true;
        if (PointerOver(assets::kButtonPanel)) PlayEffect(kClickSound);
    }
    if (platform::KeyHitCount(platform::kKeyEnter) != 0 || platform::KeyHitCount(services::KeyFire) != 0)
        activated = true;
    return activated;
}

// The menu tune stops before the story and the level music starts before play. Afterwards,
// stopping the level music moves it on to its next tune before the menu tune returns.
void PlayOneGame() {
    SelectDifficulty();
    if (services::MusicOn == 1) StopMenuTune();
    PlayEffect(kClickSound);
    ShowStory();
    if (services::MusicOn == 1) StartLevelMusic();
    PlayGameThenHighscores();
    if (services::MusicOn == 1) {
        StopLevelMusic();
        StartMenuTune();
    }
}

void RunItem(int item, MenuLocal& menu) {
    switch (item) {
        case assets::kMenuPlay:
            PlayOneGame();
            break;
        case assets::kMenuInfo:
            ShowInstructions();
            break;
        case assets::kMenuOptions:
            RunOptionsMenu();
            break;
        case assets::kMenuCredits:
            ShowCredits();
            break;
        case assets::kMenuOnline:
            ShowHighscores(Exchange::WhenAsked);
            break;
        case assets::kMenuClose:
            // Close only raises the request; the loop below turns it into the confirm dialog.
            menu.quitRequest = true;
            break;
    }
}

}  // namespace

void RunMainMenu() {
    if (services::MusicOn == 1) StartMenuTune();
    MenuLocal menu;
    // Starts from where the pointer is now, so the first frame does not count as a move.
    menu.pointerX = platform::PointerX();
    menu.pointerY = platform::PointerY();
    for (;;) {
        DrawAnimatedBackdrop(menu);
        MoveByKeys();
        MoveByPointer(menu);
        DrawHighlight();
        if (Activated()) RunItem(MenuChoice, menu);
        if (platform::KeyHitCount(platform::kKeyEscape) != 0 || menu.quitRequest) {
            // The answer replaces the request, so a refusal keeps the menu running.
            menu.quitRequest = RunConfirmDialog("Exit from Windows?");
        }
        platform::ShowFrame();
        // A request to close the window leaves without the dialog.
        if (menu.quitRequest || platform::CloseRequested()) break;
    }
    // Waits one second after the poof before returning.
    PlayEffect(assets::PlayName(assets::kPoofSound));
    platform::WaitMs(1000);
}

}  // namespace shell
