// The figures of single parts: the mixer, the path finder, a sound's start.
#include <time.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "actors/pathfinder/pathfinder.h"
#include "assets/registry.h"
#include "platform/random.h"
#include "services/audio/audio_engine.h"
#include "services/sound.h"
#include "services/sound_state.h"
#include "tools/bench/figures.h"
#include "tools/bench/scenes.h"
#include "world/level_tables.h"

namespace bench {
namespace {

double ThreadCpuUs() { return ThreadCpuMs() * 1e3; }

std::shared_ptr<const services::audio::SoundData> EmbeddedSound(std::string_view name) {
    auto bytes = assets::Lookup(name);
    auto sound = bytes ? services::audio::OpenSoundData(*bytes) : nullptr;
    if (!sound) throw std::runtime_error("cannot open " + std::string(name));
    return sound;
}

}  // namespace

// Ten seconds of output in buffers of the size a sound card asks for.
double MixerPercentCore() {
    if (!assets::RegisterEmbeddedAssets()) throw std::runtime_error("the embedded asset pack is damaged");
    services::audio::AudioEngine engine(kVoices, services::audio::Backend::Headless);
    int voice = 1;
    for (std::string_view name : TenStreams()) engine.Play(voice++, EmbeddedSound(name), true, 0.3f);
    constexpr int kBuffer = 1024, kSeconds = 10;
    std::vector<float> buffer(2 * kBuffer);
    const double start = ThreadCpuUs();
    for (int done = 0; done < kSeconds * engine.OutputRate(); done += kBuffer)
        engine.MixInto(buffer.data(), kBuffer);
    return (ThreadCpuUs() - start) / (kSeconds * 1e6) * 100.0;
}

double FindPathUs() {
    const std::vector<float> map = PathFinderMap();
    const std::vector<PathSearch> searches = JunctionSearches();
    actors::TPathfinder::SetMap(map, world::PathGridWidth, world::PathGridHeight);
    platform::SeedRandom(1);
    constexpr int kRounds = 20;
    int found = 0;
    const double start = ThreadCpuUs();
    for (int round = 0; round < kRounds; ++round)
        for (const PathSearch& s : searches)
            found += actors::TPathfinder::FindPath(s.startX, s.startY, s.endX, s.endY);
    const double elapsed = ThreadCpuUs() - start;
    if (found == 0) throw std::runtime_error("the path finder found no route at all");
    return elapsed / (kRounds * static_cast<double>(searches.size()));
}

// Through the sound manager as the hero's steps start it, with the mix (on
// the sound card's thread in the game) run between the starts, untimed.
double SoundStartUs() {
    StartUp();
    services::AudioSystem =
        std::make_unique<services::audio::AudioEngine>(kVoices, services::audio::Backend::Headless);
    constexpr int kStarts = 2000;
    std::vector<float> buffer(2 * 256);
    double total = 0;
    for (int i = 0; i < kStarts; ++i) {
        const double start = ThreadCpuUs();
        services::Sound::Play(assets::PlayName(kFootstep), services::Playback::Once);
        total += ThreadCpuUs() - start;
        services::AudioSystem->MixInto(buffer.data(), 256);
    }
    return total / kStarts;
}

}  // namespace bench
