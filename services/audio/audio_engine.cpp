// The audio system: a mixer and the back end that pulls it.
#include "services/audio/audio_engine.h"

#include <algorithm>

#include "services/audio/device_keeper.h"
#include "services/audio/mixer.h"

namespace services::audio {
namespace {

// Set by the most recent CardRegistration; null means no opener was registered.
CardOpener (*makeCardOpener)() = nullptr;

}  // namespace

CardRegistration::CardRegistration(CardOpener (*makeOpener)()) { makeCardOpener = makeOpener; }

CardOpener SoundCardOpener() {
    if (makeCardOpener) return makeCardOpener();
    return [](Mixer&) { return std::unique_ptr<OutputDevice>(); };
}

AudioEngine::AudioEngine(int voices, Backend backend)
    : mixer_(std::make_unique<Mixer>(voices)),
      followsClock_(backend == Backend::VirtualClock || backend == Backend::TimingOnly),
      makesSamples_(backend != Backend::TimingOnly) {
    // Every other back end leaves device_ null, which is what lets MixInto render directly.
    if (backend == Backend::Device) device_ = std::make_unique<DeviceKeeper>(*mixer_, SoundCardOpener());
}

AudioEngine::AudioEngine(int voices, CardOpener openCard, KeeperTimes times)
    : mixer_(std::make_unique<Mixer>(voices)),
      device_(std::make_unique<DeviceKeeper>(*mixer_, std::move(openCard), times)) {}

// The device goes first: it stops pulling before the mixer goes away.
AudioEngine::~AudioEngine() { device_.reset(); }

std::optional<Channel> AudioEngine::Play(int index, std::shared_ptr<const SoundData> sound, bool loop,
                                         float volume) {
    return mixer_->Start(index, Decoder::Open(std::move(sound)), loop, std::clamp(volume, 0.0f, 1.0f));
}

void AudioEngine::SetVolume(Channel channel, float volume) {
    mixer_->SetVolume(channel, std::clamp(volume, 0.0f, 1.0f));
}
void AudioEngine::SetPaused(Channel channel, bool paused) { mixer_->SetPaused(channel, paused); }
void AudioEngine::Stop(Channel channel) { mixer_->Stop(channel); }
bool AudioEngine::IsPlaying(Channel channel) const { return mixer_->IsPlaying(channel); }
void AudioEngine::Hold(bool held) { mixer_->Hold(held); }
void AudioEngine::Mute(bool muted) { mixer_->Mute(muted); }
int AudioEngine::OutputRate() const { return kOutputRate; }
bool AudioEngine::HasDevice() const { return device_ && device_->IsSoundCard(); }

void AudioEngine::MixInto(float* out, int frames) {
    // While a device pulls the mixer this does nothing, so only one side advances the voices.
    if (!device_) mixer_->MixInto(out, frames);
}

void AudioEngine::FollowClock(std::int64_t nowMs) {
    if (!followsClock_) return;
    if (!clockStartMs_) clockStartMs_ = nowMs;
    // With a rate of 48 000, 25 ms after the start gives 1 200 frames due; due is recomputed from
    // the start each call and only the gap to framesMixed_ is processed, so truncation never adds
    // up.
    const std::int64_t due = (nowMs - *clockStartMs_) * kOutputRate / 1000;
    // Commands wait for the next frame, as they do for a sound card: none is
    // applied while no time has passed.
    if (!makesSamples_) {
        // Each Advance call gets at most 2^24 frames, and a longer gap is covered by repeated
        // calls that each add to framesMixed_.
        constexpr std::int64_t kStretch = std::int64_t{1} << 24;  // counted exactly (mixer.cpp)
        for (std::int64_t frames; (frames = std::min(kStretch, due - framesMixed_)) > 0;
             framesMixed_ += frames)
            mixer_->Advance(frames);
        return;
    }
    constexpr int kChunk = 1024;
    float scratch[2 * kChunk];
    // Working one chunk at a time keeps the scratch buffer on the stack, however long the gap.
    while (framesMixed_ < due) {
        int frames = static_cast<int>(std::min<std::int64_t>(kChunk, due - framesMixed_));
        mixer_->MixInto(scratch, frames);
        // The tap gets each chunk with its position since the clock's start, before framesMixed_
        // moves past it.
        if (tap_) tap_(framesMixed_, scratch, frames);
        framesMixed_ += frames;
    }
}

}  // namespace services::audio
