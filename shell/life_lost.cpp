// The death sequence, the life-lost dialog and the game-over dialog.
#include "shell/life_lost.h"

#include <span>
#include <string_view>
#include <utility>

#include "actors/hero_drawing.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "actors/level_setup.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "services/key_scan.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/dialogs.h"
#include "shell/hero_fall.h"
#include "shell/level_music.h"
#include "shell/sound_cues.h"
#include "world/game_progress.h"

namespace shell {
namespace {

constexpr int kDeathFrames = 120;
constexpr int kKeyScanRestMs = 10;
constexpr int kFireKeyHit = 2;  // the answer of PollMenuKey for the fire key

bool highscoresAsked = false;
const platform::StateRegistration kRegistration("shell/life_lost", [] {
    platform::RegisterReset([] { highscoresAsked = false; });
});

struct Colour {
    int red, green, blue;
};
constexpr Colour kYellow{255, 255, 0}, kRed{255, 0, 0}, kCyan{0, 255, 255};

struct DialogLine {
    std::string_view text;
    double row;
    int advance;
    Colour colour;
};

constexpr DialogLine kLifeLostLines[] = {
    {"Oops, you've lost a life!", 15.0, 15, kYellow}, {"Oh dear, that was unlucky!", 16.5, 15, kRed},
    {"You'd better try again...", 18.0, 15, kCyan},   {"and do see if you can put", 19.0, 15, kCyan},
    {"a stop to this strange", 20.0, 15, kCyan},      {"Christmas stuff this time.", 21.0, 15, kCyan},
    {"We're counting on you...", 22.0, 15, kCyan},
};

constexpr DialogLine kGameOverLines[] = {
    {"GAME OVER!", 15.0, 16, kYellow},
    {"You failed and Christmas is", 16.5, 15, kRed},
    {"happening despite your best", 17.5, 15, kRed},
    {"effort to twart it. Bummer.", 18.5, 15, kRed},
};

constexpr DialogLine kBestStandsLines[] = {
    {"highscore not beaten!", 20.0, 15, kCyan},
    {"press fire to sync or", 21.0, 15, kCyan},
    {"any other key for menu.", 22.0, 15, kCyan},
};

constexpr DialogLine kNewBestLines[] = {
    {"you've beaten your highscore", 20.0, 15, kCyan},
    {"press fire to sync or any", 21.0, 15, kCyan},
    {"other key to return to menu.", 22.0, 15, kCyan},
};

void DrawLines(std::span<const DialogLine> lines) {
    for (const DialogLine& line : lines) {
        platform::SetDrawColour(line.colour.red, line.colour.green, line.colour.blue);
        DrawTextCentred(line.text, line.row, line.advance);
    }
    platform::SetDrawColour(255, 255, 255);
}

// Shows the dialog drawn so far and waits a moment, so that keys still held
// from play do not answer it.
void ShowDialog() {
    platform::ShowFrame();
    platform::WaitMs(150);
    platform::ClearKeys();
}

// The hero lies still while the elves stand and the rest of the world goes on.
void RunDeathSequence() {
    do {
        DrawHeldWorld(actors::HeroMode::Dying);
        world::Dying += 1;
        platform::ShowFrame();
    } while (world::Dying <= kDeathFrames);
}

// Draws nothing while it waits; a rest between scans keeps it off the CPU.
void WaitForMenuKey() {
    for (;;) {
        services::PollMenuKey();
        if (services::MenuKeyResult != 0) return;
        platform::WaitMs(kKeyScanRestMs);
    }
}

void ShowGameOver() {
    DrawDialogFrame();
    world::GameState = world::kGameOver;
    // Only a strictly higher score is a new best.
    if (world::Score > services::PersonalBest) {
        services::PersonalBest = world::Score;
        world::GameState = world::kGameOverNewBest;
    }
    // The game's end is kept before anything else can happen: the dialog
    // may wait long, and a crash or a kill there must not cost the new best.
    services::SaveSettings();
    DrawLines(kGameOverLines);
    PlayEffect(assets::PlayName(assets::kGameOverSound));
    DrawLines(world::GameState == world::kGameOverNewBest ? std::span<const DialogLine>(kNewBestLines)
                                                          : std::span<const DialogLine>(kBestStandsLines));
    ShowDialog();
    WaitForMenuKey();
    highscoresAsked = services::MenuKeyResult == kFireKeyHit;
}

void ShowLifeLost() {
    DrawDialogFrame();
    DrawLines(kLifeLostLines);
    ShowDialog();
    services::WaitForAnyKey();
    actors::SetupLevel(actors::LevelStart::NewLife);
}

}  // namespace

bool TakeHighscoresAsked() { return std::exchange(highscoresAsked, false); }

void HandleLifeLost() {
    if (actors::CartExitGrace > 0) actors::CartExitGrace -= 1;
    if (world::Dying == 0) return;
    if (services::MusicOn == 1) StopLevelMusic();
    RunDeathSequence();
    world::Dying = 0;
    world::Lives -= 1;
    if (world::Lives <= 0) {
        ShowGameOver();
    } else {
        ShowLifeLost();
    }
    // After a game over too: the menu stops it again when the game has ended.
    if (services::MusicOn == 1) StartLevelMusic();
    platform::WaitMs(100);
    platform::ClearKeys();
}

}  // namespace shell
