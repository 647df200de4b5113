// Sounds only timed (headless runs without sound) start, pause and end on the
// very frames their mix would, so what play asks of them is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "assets/asset_table.h"
#include "assets/registry.h"
#include "services/audio/audio_engine.h"
#include "services/audio/mixer.h"

namespace {

using services::audio::AudioEngine;
using services::audio::Backend;
using services::audio::Channel;
using services::audio::Decoder;
using services::audio::kOutputRate;
using services::audio::Mixer;
using services::audio::OpenSoundData;
using services::audio::SoundUse;

class TimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets::ClearRegistry();
        ASSERT_TRUE(assets::RegisterEmbeddedAssets());
    }
    void TearDown() override { assets::ClearRegistry(); }
};

// One sound on a mixer of its own, mixed or only timed.
class OneVoice {
public:
    OneVoice(std::string_view name, SoundUse use, bool loop) : timed_(use == SoundUse::TimedOnly) {
        channel_ = mixer_.Start(1, Decoder::Open(OpenSoundData(*assets::Lookup(name), use)), loop, 1.0f);
    }
    void Run(std::int64_t frames) {
        if (timed_) return mixer_.Advance(frames);
        for (int n; (n = static_cast<int>(std::min<std::int64_t>(frames, kChunk))) > 0; frames -= n)
            mixer_.MixInto(scratch_.data(), n);
    }
    bool Playing() const { return channel_ && mixer_.IsPlaying(*channel_); }
    void Pause(bool paused) { mixer_.SetPaused(*channel_, paused); }
    void Stop() { mixer_.Stop(*channel_); }

private:
    static constexpr int kChunk = 4096;
    Mixer mixer_{4};
    bool timed_;
    std::optional<Channel> channel_;
    std::vector<float> scratch_ = std::vector<float>(2 * kChunk);
};

// Frames played until the sound ends: a stretch, a pause that must not count,
// then up to shortly before its end at once, then frame by frame.
std::int64_t EndFrame(const assets::AssetInfo& sound, SoundUse use) {
    OneVoice voice(sound.name, use, false);
    const std::int64_t length = static_cast<std::int64_t>(sound.seconds * kOutputRate);
    std::int64_t played = 999;
    voice.Run(played);
    voice.Pause(true);
    voice.Run(20000);
    voice.Pause(false);
    voice.Run(length - 300 - played);
    for (played = length - 300; voice.Playing() && played < length + 300; ++played) voice.Run(1);
    return played;
}

// Every effect (decoded whole), the level-complete jingle (a stream) and the
// poof (48 000 Hz, resampled in steps that do not add up exactly).
TEST_F(TimingTest, EverySoundEndsOnTheSameFrameTimedAsMixed) {
    for (const assets::AssetInfo& sound : assets::AssetTable()) {
        if (sound.kind != assets::Kind::Sound || sound.seconds > 30) continue;
        const std::int64_t mixed = EndFrame(sound, SoundUse::Heard);
        EXPECT_NEAR(mixed, sound.seconds * kOutputRate, 100)
            << sound.name << ": mixed, not where it should end";
        EXPECT_EQ(EndFrame(sound, SoundUse::TimedOnly), mixed) << sound.name;
    }
}

TEST_F(TimingTest, ALoopGoesOnAndAStopEndsItAtOnce) {
    for (SoundUse use : {SoundUse::Heard, SoundUse::TimedOnly}) {
        OneVoice tune("snd\\BlipSND.ogg", use, true);
        tune.Run(5 * 10143);  // five times its length
        EXPECT_TRUE(tune.Playing());
        tune.Stop();
        EXPECT_FALSE(tune.Playing());
    }
}

// The game's own path: the virtual clock in milliseconds, a start before any
// time has passed (a sound too short for its start is still playing then).
TEST_F(TimingTest, OnTheVirtualClockATimedSoundEndsInTheSameMillisecond) {
    std::vector<int> ends;
    for (Backend backend : {Backend::VirtualClock, Backend::TimingOnly}) {
        AudioEngine engine{100, backend};
        const SoundUse use = engine.MakesSamples() ? SoundUse::Heard : SoundUse::TimedOnly;
        engine.FollowClock(7001);
        auto ding = engine.Play(9, OpenSoundData(*assets::Lookup("snd\\DingSND.ogg"), use), false, 1.0f);
        ASSERT_TRUE(ding);
        engine.FollowClock(7001);
        EXPECT_TRUE(engine.IsPlaying(*ding)) << "no time has passed";
        int ms = 7002;
        for (; engine.IsPlaying(*ding) && ms < 8000; ++ms) engine.FollowClock(ms);
        ends.push_back(ms);
    }
    EXPECT_EQ(ends[1], ends[0]);
    EXPECT_NEAR(ends[0], 7001 + 50, 3) << "DingSND lasts 50 ms";
}

}  // namespace
