// The all-packages message and the level-complete dialog.
#include "shell/level_complete.h"

#include "actors/items.h"
#include "actors/level_setup.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "services/key_scan.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "shell/dialogs.h"
#include "shell/level_music.h"
#include "shell/sound_cues.h"
#include "world/game_progress.h"

namespace shell {
namespace {

// A 61-frame cycle: the blip at 30, the message from 31 to 60.
constexpr int kBlipTick = 30, kLastTick = 60;
// The name the sound layer knows the level-complete jingle by; it is used to start the jingle and
// later to test and stop it.
constexpr std::string_view kJingle = assets::PlayName(assets::kLevelCompleteSound);

// The tick rises by one per call and wraps to 0 after 60, so it runs from 0 to 60. The click plays
// at 30 and the yellow message shows from 31 to 60, about half of each cycle.
void BlinkAllCollected() {
    world::AllCollectedTick += 1;
    if (world::AllCollectedTick == kBlipTick) PlayEffect(kClickSound);
    if (world::AllCollectedTick > kLastTick) world::AllCollectedTick = 0;
    if (world::AllCollectedTick > kBlipTick) {
        platform::SetDrawColour(255, 255, 0);
        platform::DrawFontText("All packages collected. You can exit level now.", 12.0, 1.25, 15);
        platform::SetDrawColour(255, 255, 255);
    }
}

void DrawLevelCompleteDialog() {
    DrawDialogFrame();
    platform::SetDrawColour(255, 0, 128);
    platform::DrawFontText("Congratulations pumpkindude!", 20.5, 17.0, 15);
    platform::DrawFontText("Level " + platform::IntText(world::Level) + " Completed", 26.0, 19.0, 15);
    platform::DrawFontText("Get ready for the next level", 20.5, 21.0, 15);
    platform::SetDrawColour(255, 255, 255);
}

// Level music stops before the jingle and starts again after the key. Stopping moves on to the
// next tune, so the next level opens with a different one. LevelJinglePlayed lets the jingle start
// only once. Level is raised before SetupLevel so that the setup builds the new level.
void CompleteLevel() {
    DrawLevelCompleteDialog();
    if (services::MusicOn == 1) StopLevelMusic();
    if (services::SoundOn == 1 && world::LevelJinglePlayed == 0) {
        services::Sound::Play(kJingle, services::Playback::Once);
        world::LevelJinglePlayed = 1;
    }
    platform::ShowFrame();
    // The pause and the clear drop keys still held from play, so only a fresh press ends the
    // dialog.
    platform::WaitMs(150);
    platform::ClearKeys();
    services::WaitForAnyKey();
    // The jingle runs about 25 seconds; the key cuts it off.
    if (services::SoundOn == 1 && services::Sound::IsPlaying(kJingle)) services::Sound::Stop(kJingle);
    if (services::MusicOn == 1) StartLevelMusic();
    world::Level += 1;
    actors::SetupLevel(actors::LevelStart::NewLevel);
}

}  // namespace

void CheckLevelComplete() {
    // The blinking message runs only while no package is left and nothing is carried; at other
    // times its tick stands still.
    if (actors::PackagesLeft == 0 && actors::Carried == actors::kNoLoad) BlinkAllCollected();
    if (actors::LevelDone == 1) CompleteLevel();
}

}  // namespace shell
