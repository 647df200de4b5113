// PlayGame: one game, one frame of play per pass, until it is over, quit, or
// the window's close request or a stop signal is read.
#include "shell/play_game.h"

#include "actors/cart_rides.h"
#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/hero.h"
#include "actors/hero_drawing.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "actors/level_setup.h"
#include "actors/lift_rides.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/bonus_countdown.h"
#include "shell/dialogs.h"
#include "shell/hero_fall.h"
#include "shell/highscores.h"
#include "shell/hud.h"
#include "shell/level_complete.h"
#include "shell/life_lost.h"
#include "shell/pause.h"
#include "shell/run_keeping.h"
#include "shell/sound_cues.h"
#include "world/game_progress.h"
#include "world/lamps.h"

namespace shell {
namespace {

// What a game starts with beyond a level's own start values (SetupLevel).
void StartGame() {
    world::Score = 0;
    world::Lives = 3;
    world::Level = 1;
    world::GameState = world::kPlaying;
    world::FirstCartInfo = 1;
    actors::CartKeyDelay = 60;
    actors::SetupLevel(actors::LevelStart::NewLevel);
    platform::FocusLost();  // a loss in the menus pauses no game
}

// Escape asks whether to leave. Only a game still in play asks: answering no
// must not bring back a game that ended earlier in this frame.
void CheckQuitKey() {
    if (world::GameState != world::kPlaying) return;
    if (platform::KeyHitCount(platform::kKeyEscape) == 0) return;
    PlayEffect(kClickSound);
    platform::WaitMs(100);
    platform::ClearKeys();
    world::GameState = RunConfirmDialog("Exit back to menu?") ? world::kQuitToMenu : world::kPlaying;
}

void DrawHeroPlaying() { actors::DrawHero(actors::HeroMode::Playing); }

// Each pass updates and draws its objects, so this is also the drawing order,
// from back to front. Each is named by the function it runs.
constexpr Step kFramePasses[] = {
    {"ClearScreen", platform::ClearScreen},
    {"UpdateHero", actors::UpdateHero},
    {"DrawLevelAndHud", DrawLevelAndHud},
    {"UpdateLifts", actors::UpdateLifts},
    {"UpdateLamps", world::UpdateLamps},
    {"UpdateParticles", actors::UpdateParticles},
    {"DrawWheelbarrow", actors::DrawWheelbarrow},
    {"UpdateElves", actors::UpdateElves},
    {"DrawElves", actors::DrawElves},
    {"UpdateItems", actors::UpdateItems},
    {"DrawHero", DrawHeroPlaying},
    {"UpdatePoofs", actors::UpdatePoofs},
    {"RunHeroFall", RunHeroFall},
    {"HandleLifeLost", HandleLifeLost},
    {"UpdateCarts", actors::UpdateCarts},
    {"CheckLevelComplete", CheckLevelComplete},
    {"CheckElfRails", actors::CheckElfRails},
    {"CountDownBonus", CountDownBonus},
    {"CheckQuitKey", CheckQuitKey},
    {"ShowFrame", platform::ShowFrame},
};

// Quit (5) and game over (6, 7) end the game; so does the window's close
// request, also when it comes during a pause.
bool GameEnded() { return world::GameState >= world::kQuitToMenu || platform::CloseRequested(); }

}  // namespace

std::span<const Step> FramePasses() { return kFramePasses; }

void PlayGame() {
    OpenKeptRun();
    StartGame();
    const platform::EarlyEnd end = platform::CatchEarlyEnd([] {
        do {
            RunSteps(kFramePasses);
        } while (!GameEnded() && PauseWhenAsked());
        platform::WaitMs(125);
        platform::ClearKeys();
    });
    if (end.kind == platform::EarlyEnd::Kind::ProgramEnded) {
        // A stop signal ends a game still in play as quitting does, and
        // closes its run as cut off by the signal; then the program ends.
        // A headless script running out leaves its run unfinished.
        const bool cutOff = world::GameState == world::kPlaying;
        if (cutOff) world::GameState = world::kQuitToMenu;
        if (platform::StopSignal() != 0) CloseKeptRun(cutOff);
    }
    if (end.kind != platform::EarlyEnd::Kind::None) platform::EndEarly(end);
    PlayEffect(kClickSound);
    CloseKeptRun();
}

void PlayGameThenHighscores() {
    PlayGame();
    if (TakeHighscoresAsked()) ShowHighscores(Exchange::AtOnce);
}

}  // namespace shell
