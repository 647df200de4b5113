// Sound cards that go away and come back (headphones unplugged and plugged
// in again): no crash, sounds end on time meanwhile, and the music is heard
// again through the new card. Also: no sound card at all prints nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "assets/asset_names.h"
#include "assets/registry.h"
#include "services/audio/audio_engine.h"
#include "services/audio/mixer.h"
#include "tests/temp_path.h"

namespace {

using namespace std::chrono_literals;
using services::audio::AudioEngine;
using services::audio::Mixer;
using services::audio::OutputDevice;

// Stand-ins for cards: plugged in or not; the one open pulls the mix when the test asks.
struct FakeCards {
    std::mutex mutex;
    bool plugged = true;
    bool lost = false;      // the card open has gone
    Mixer* open = nullptr;  // the mixer the card open pulls
    int opened = 0;

    // The loudest sample of the next second through the card open; nothing without one.
    std::optional<float> PeakOfASecond() {
        std::lock_guard lock(mutex);
        if (!open) return std::nullopt;
        std::vector<float> out(2 * services::audio::kOutputRate);
        open->MixInto(out.data(), services::audio::kOutputRate);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::abs(v));
        return peak;
    }
};

class FakeCard : public OutputDevice {
public:
    FakeCard(FakeCards& cards, Mixer& mixer) : cards_(cards) {
        std::lock_guard lock(cards_.mutex);
        cards_.open = &mixer;
        cards_.lost = false;
        ++cards_.opened;
    }
    ~FakeCard() override {
        std::lock_guard lock(cards_.mutex);
        cards_.open = nullptr;
    }
    bool IsSoundCard() const override { return true; }
    bool Lost() const override {
        std::lock_guard lock(cards_.mutex);
        return cards_.lost;
    }

private:
    FakeCards& cards_;
};

// Waits until `done` holds, for a generous while: the keeper's thread acts on its own time.
template <typename Done>
bool Eventually(Done done) {
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 10s;
         std::this_thread::sleep_for(2ms))
        if (done()) return true;
    return done();
}

TEST(DeviceChange, AnUnpluggedCardGivesWayAndTheMusicPlaysOnThroughTheNextOne) {
    assets::ClearRegistry();
    ASSERT_TRUE(assets::RegisterEmbeddedAssets());
    FakeCards cards;
    auto openCard = [&cards](Mixer& mixer) -> std::unique_ptr<OutputDevice> {
        {
            std::lock_guard lock(cards.mutex);
            if (!cards.plugged) return nullptr;
        }
        return std::make_unique<FakeCard>(cards, mixer);
    };
    AudioEngine engine(8, openCard, {.look = 2ms, .retry = 100ms});
    auto music = services::audio::OpenSoundData(*assets::Lookup(assets::kMenuMusic));
    auto channel = engine.Play(0, music, true, 1.0f);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(engine.HasDevice());
    EXPECT_GT(cards.PeakOfASecond().value_or(0), 0.05f) << "heard through the first card";

    {
        std::lock_guard lock(cards.mutex);
        cards.plugged = false;
        cards.lost = true;
    }
    ASSERT_TRUE(Eventually([&] { return !engine.HasDevice(); })) << "the lost card was not noticed";
    EXPECT_FALSE(cards.PeakOfASecond()) << "the lost card is closed";
    auto blip =
        engine.Play(1, services::audio::OpenSoundData(*assets::Lookup(assets::kBlipSound)), false, 1.0f);
    ASSERT_TRUE(blip);
    EXPECT_TRUE(Eventually([&] { return !engine.IsPlaying(*blip); })) << "without a card sounds still end";

    {
        std::lock_guard lock(cards.mutex);
        cards.plugged = true;
    }
    ASSERT_TRUE(Eventually([&] { return engine.HasDevice(); })) << "the card plugged in again was not taken";
    EXPECT_EQ(cards.opened, 2);
    EXPECT_TRUE(engine.IsPlaying(*channel));
    EXPECT_GT(cards.PeakOfASecond().value_or(0), 0.05f) << "heard through the new card";
    assets::ClearRegistry();
}

// Standard error of this process goes to a file while `work` runs.
template <typename Work>
std::string ErrorsOf(Work work) {
    const auto path = testing_support::TempPathForThisTest("stderr");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(path);
    return text;
}

TEST(DeviceChange, OpeningTheSoundCardSaysNothingWhateverThereIs) {
    // On a machine without a sound card ALSA's library used to print eight
    // lines here; with one, there is nothing to say either.
    const std::string errors = ErrorsOf([] {
        AudioEngine engine(8, services::audio::Backend::Device);
        std::this_thread::sleep_for(50ms);
    });
    EXPECT_EQ(errors, "");
}

}  // namespace
