// The audio system: a mixer of numbered voices and the back end that pulls
// its output (the sound card, a silent stand-in, or the caller).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "services/audio/channel.h"
#include "services/audio/device_keeper.h"
#include "services/audio/sound_data.h"

namespace services::audio {

enum class Backend {
    Device,        // the sound card, kept through changes (device_keeper.h);
                   // without one, a silent clock-driven stand-in
    Headless,      // nothing pulls the mix: the caller renders it with MixInto
    VirtualClock,  // headless game runs: the mix, heard by no one, keeps pace
                   // with the game's virtual clock through FollowClock
    TimingOnly,    // headless runs without sound: as VirtualClock, but no
                   // sample is made; the sounds are to be opened with
                   // SoundUse::TimedOnly, and start, pause, stop and end on
                   // the same frames as they would in VirtualClock
};

class Mixer;

class AudioEngine {
public:
    AudioEngine(int voices, Backend backend);
    // The Device back end with sound cards from `openCard`.
    AudioEngine(int voices, CardOpener openCard, KeeperTimes times);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Volumes are factors, held to 0.0 .. 1.0.
    // Starts the sound on voice `index`, replacing what it played; no channel
    // when the index is out of range or the stream cannot be opened.
    std::optional<Channel> Play(int index, std::shared_ptr<const SoundData> sound, bool loop, float volume);
    void SetVolume(Channel channel, float volume);
    void SetPaused(Channel channel, bool paused);
    void Stop(Channel channel);
    // True from the start until the sound ends by itself or is stopped
    // (a paused channel still counts as playing).
    bool IsPlaying(Channel channel) const;
    // Holds every voice where it is, or lets them go on (Mixer::Hold).
    void Hold(bool held);
    // Silences the output while every voice goes on (Mixer::Mute).
    void Mute(bool muted);

    int OutputRate() const;
    // True when a sound card plays the mix.
    bool HasDevice() const;
    // False for TimingOnly: what is played needs no samples.
    bool MakesSamples() const { return makesSamples_; }

    // Headless back end only: renders the next `frames` stereo frames
    // (interleaved) into `out`.
    void MixInto(float* out, int frames);

    // Virtual-clock and timing-only back ends: mixes (and drops), or only
    // times, everything due from the first call up to `nowMs`, so that sounds
    // end when their time is up.
    bool FollowsClock() const { return followsClock_; }
    void FollowClock(std::int64_t nowMs);
    // What FollowClock mixes, handed on in order instead of dropped (a video
    // of the run): `at` counts the stereo frames since the clock's start.
    using MixTap = std::function<void(std::int64_t at, const float* stereo, int frames)>;
    void TapMix(MixTap tap) { tap_ = std::move(tap); }
    // The game's time of the mix's first frame; nothing before the first FollowClock.
    std::optional<std::int64_t> ClockStartMs() const { return clockStartMs_; }

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<OutputDevice> device_;
    bool followsClock_ = false;
    bool makesSamples_ = true;
    std::optional<std::int64_t> clockStartMs_;
    std::int64_t framesMixed_ = 0;
    MixTap tap_;
};

}  // namespace services::audio
