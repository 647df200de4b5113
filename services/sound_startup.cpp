// The sound steps of start-up.
#include "services/sound_startup.h"

#include "assets/asset_names.h"
#include "assets/asset_table.h"
#include "platform/platform.h"
#include "services/sound.h"
#include "services/sound_state.h"

namespace services {

void CreateSoundList() { SoundList.clear(); }

void CreateAudioSystem(int channels, audio::Backend backend) {
    // The old engine is destroyed before the new one is built, so two engines never exist at once.
    AudioSystem.reset();
    AudioSystem = std::make_unique<audio::AudioEngine>(channels, backend);
}

void LoadAllSounds() {
    // Only assets of the sound kind are loaded; any that fails to decode is reported through
    // platform::Fail by name.
    for (const auto& a : assets::AssetTable())
        if (a.kind == assets::Kind::Sound && Sound::Load(a.name) == 0)
            platform::Fail("snatchkin: embedded asset " + std::string(a.name) + " does not decode");
}

// 25 percent gives the menu music a volume factor of 0.25.
void SetMenuMusicVolume() { Sound::ChannelVolume(assets::PlayName(assets::kMenuMusic), 25.0f); }

}  // namespace services
