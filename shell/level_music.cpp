// The four in-game tunes, cycled across the whole run.
#include "shell/level_music.h"

#include <array>
#include <string_view>

#include "assets/asset_names.h"
#include "platform/state_registry.h"
#include "services/sound.h"

namespace shell {
namespace {

// The tunes are played in this order, and TuneIndex 1 to 4 picks one.
constexpr std::array<std::string_view, 4> kTunes{
    assets::PlayName(assets::kInGameMusic1), assets::PlayName(assets::kInGameMusic2),
    assets::PlayName(assets::kInGameMusic3), assets::PlayName(assets::kInGameMusic4)};
constexpr float kTuneVolume = 33.0f;

}  // namespace

// The index counts from 1. StopLevelMusic moves it on, so each start plays the tune after the one
// last stopped.
int TuneIndex = 1;
std::string TuneName;

void ResetLevelMusic() {
    TuneIndex = 1;
    TuneName.clear();
}

namespace {

// Registers both values for state dumps and ResetLevelMusic for a reset.
const platform::StateRegistration kRegistration("shell/level_music", [] {
    platform::RegisterDumpInt("TuneIndex", TuneIndex);
    platform::RegisterDumpText("TuneName", TuneName);
    platform::RegisterReset(ResetLevelMusic);
});

}  // namespace

void StartLevelMusic() {
    // An index outside 1 to 4 leaves TuneName unchanged.
    if (TuneIndex >= 1 && TuneIndex <= static_cast<int>(kTunes.size())) TuneName = kTunes[TuneIndex - 1];
    services::Sound::Play(TuneName, services::Playback::Looped);
    services::Sound::ChannelVolume(TuneName, kTuneVolume);
}

void StopLevelMusic() {
    // Stops the tune by its stored name, then moves on to the next; after 4 comes 1.
    services::Sound::Stop(TuneName);
    TuneIndex += 1;
    if (TuneIndex > static_cast<int>(kTunes.size())) TuneIndex = 1;
}

}  // namespace shell
