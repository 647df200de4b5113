// The sound manager's rules, on the real mixer with the headless back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "assets/asset_table.h"
#include "assets/registry.h"
#include "platform/state_registry.h"
#include "services/audio/mixer.h"
#include "services/sound.h"
#include "services/sound_startup.h"
#include "services/sound_state.h"
#include "tests/temp_path.h"

namespace {

using services::AudioSystem;
using services::Pausing;
using services::Playback;
using services::Sound;
using services::SoundList;

// Each test starts from the same state: embedded assets registered, sound state reset, a fresh
// sound list, a headless audio system, every sound loaded and the menu music volume set. Nothing
// reaches a sound card, so time passes only as far as a test pulls the mix through Mix.
class SoundManagerTest : public ::testing::Test {
protected:
    // The registry is filled first because loading looks every sound up in it, and state left by
    // an earlier test is reset before the list is rebuilt, so channel numbers start again at 1.
    void SetUp() override {
        assets::ClearRegistry();
        EXPECT_TRUE(assets::RegisterEmbeddedAssets());
        services::ResetSoundState();
        services::CreateSoundList();
        services::CreateAudioSystem(100, services::audio::Backend::Headless);
        services::LoadAllSounds();
        // After this call the menu loop's channel volume is 0.25 and every other entry's is 1.0,
        // as the first test checks.
        services::SetMenuMusicVolume();
    }
    void TearDown() override {
        services::ResetSoundState();
        assets::ClearRegistry();
    }

    // Output is interleaved stereo, two floats per frame, so Mix(1000) returns 2000 samples and
    // moves every voice on by 1000 frames.
    static std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        AudioSystem->MixInto(out.data(), frames);
        return out;
    }
    // Compares exactly against the lower-case FX name and returns the first match, so a name with
    // two entries gives the earlier one; the name must be in the list, since a miss would
    // dereference the end iterator.
    static Sound& Entry(std::string_view fx) {
        return *std::find_if(SoundList.begin(), SoundList.end(), [&](const Sound& s) { return s.FX == fx; });
    }
};

// The largest absolute sample; exactly 0 means the mix was silent.
float Peak(const std::vector<float>& v) {
    float p = 0.0f;
    for (float x : v) p = std::max(p, std::abs(x));
    return p;
}

// Entries follow the asset table, and an entry's channel number is its position plus one: the
// sixth entry, wallhit, is channel 6.
TEST_F(SoundManagerTest, StartUpRegistersEverySoundOnItsChannelInTableOrder) {
    ASSERT_EQ(SoundList.size(), 29u);
    EXPECT_EQ(services::SoundCounter, 29);
    const std::pair<int, std::string_view> expected[] = {
        {1, "deadsnd"},   {6, "wallhit"},          {19, "poof"},
        {20, "teleport"}, {25, "music1menu-loop"}, {29, "music2ingame4-loop"}};
    for (auto [nr, fx] : expected) {
        EXPECT_EQ(SoundList[nr - 1].FX, fx);
        EXPECT_EQ(SoundList[nr - 1].ChannelNr, nr);
    }
    for (const auto& s : SoundList) EXPECT_EQ(s.cvolume, s.FX == "music1menu-loop" ? 0.25f : 1.0f) << s.FX;
}

TEST_F(SoundManagerTest, NamesMatchWithoutRegardToCase) {
    Sound::Play("Wallhit", Playback::Once);
    EXPECT_EQ(Entry("wallhit").isplay, 1);
    EXPECT_EQ(Sound::IsPlaying("WALLHIT"), 1);
    EXPECT_GT(Peak(Mix(2000)), 0.1f) << "the wall hit should be heard";
    EXPECT_EQ(Sound::IsPlaying("NoSuchSound"), 0);
}

// ChannelVolume takes a percentage, so 100 raises the menu loop from its 0.25 to full and makes
// its samples easy to compare.
TEST_F(SoundManagerTest, LoopedMusicMarkedPlayingIsNotRestarted) {
    Sound::ChannelVolume("Music1menu-loop", 100.0f);
    Sound::Play("Music1menu-loop", Playback::Looped);
    auto opening = Mix(4096);
    // A restart would give the channel a new generation, so an unchanged generation shows the
    // second Play left the running voice alone.
    auto started = Entry("music1menu-loop").channel;
    Sound::Play("Music1menu-loop", Playback::Looped);
    EXPECT_EQ(Entry("music1menu-loop").channel->generation, started->generation);
    EXPECT_NE(Mix(4096), opening) << "the music went on, not back to its start";

    Sound::Stop("Music1menu-loop");
    Sound::Play("Music1menu-loop", Playback::Looped);
    // Under the first few milliseconds the stopped start still fades out.
    auto again = Mix(4096);
    // The stopped voice fades out over kFadeFrames frames while the new start sounds, so only
    // samples after 2 × kFadeFrames interleaved floats can match the first start.
    const std::size_t faded = 2 * services::audio::kFadeFrames;
    EXPECT_TRUE(std::equal(again.begin() + faded, again.end(), opening.begin() + faded))
        << "after a stop it starts from the beginning";
}

TEST_F(SoundManagerTest, OneShotStartedAgainRestartsOnItsOwnChannelOnly) {
    Sound::Play("teleport", Playback::Once);
    Sound::Play("BlipSND", Playback::Once);
    Mix(3000);
    Sound::Play("BlipSND", Playback::Once);
    EXPECT_EQ(Sound::IsPlaying("BlipSND"), 1);
    EXPECT_EQ(Sound::IsPlaying("teleport"), 1) << "another sound is not cut off";
    // 0.23 s is about 10 143 frames at 44 100 Hz, so a blip not restarted at frame 3000 would have
    // ended by frame 13 000.
    Mix(10000);  // the blip is 0.23 s long: restarted, it still sounds after 13 000 frames
    EXPECT_EQ(Sound::IsPlaying("BlipSND"), 1);
}

TEST_F(SoundManagerTest, VolumeSetBeforeTheFirstStartIsTheStartingVolume) {
    Sound::Play("Music1menu-loop", Playback::Looped);
    auto quiet = Mix(8192);
    Sound::Stop("Music1menu-loop");
    // Lets the fade of the stopped voice run out, so it adds nothing to the second start's
    // samples.
    Mix(services::audio::kFadeFrames);
    Sound::ChannelVolume("Music1menu-loop", 100.0f);
    Sound::Play("Music1menu-loop", Playback::Looped);
    auto full = Mix(8192);
    ASSERT_GT(Peak(full), 0.05f);
    for (std::size_t i = 0; i < full.size(); ++i)
        ASSERT_NEAR(quiet[i], 0.25f * full[i], 1e-6) << "sample " << i;
}

// Global volume 0 silences the running loop, and channel volume 0 does the same while global
// volume is back at 100; 33 makes it heard again.
TEST_F(SoundManagerTest, GlobalAndChannelVolumeReachARunningSound) {
    Sound::Play("Music2ingame2-loop", Playback::Looped);
    Mix(1000);
    Sound::GlobalVolume(0.0f);
    EXPECT_EQ(Peak(Mix(1000)), 0.0f);
    Sound::GlobalVolume(100.0f);
    Sound::ChannelVolume("music2ingame2-loop", 0.0f);
    EXPECT_EQ(Peak(Mix(1000)), 0.0f);
    Sound::ChannelVolume("music2ingame2-loop", 33.0f);
    EXPECT_GT(Peak(Mix(1000)), 0.0f);
}

TEST_F(SoundManagerTest, FinishedJingleIsNotPlayingThoughStillMarked) {
    Sound::Play("LevelComplete", Playback::Once);
    Mix(44100);
    EXPECT_EQ(Sound::IsPlaying("LevelComplete"), 1);
    // With the first second, 26 seconds have been mixed in all, enough for the jingle to end on
    // its own.
    for (int i = 0; i < 25; ++i) Mix(44100);
    EXPECT_EQ(Sound::IsPlaying("LevelComplete"), 0);
    // The isplay flag is left at 1 when a sound ends by itself; IsPlaying answers from the channel
    // instead.
    EXPECT_EQ(Entry("levelcomplete").isplay, 1);
    Sound::Play("LevelComplete", Playback::Once);
    EXPECT_EQ(Sound::IsPlaying("LevelComplete"), 1) << "a new start plays it again";
}

// Loading a path already loaded appends a second entry with the same FX name on the next channel
// number.
TEST_F(SoundManagerTest, DuplicateLoadAddsASecondEntryThatOnlySomeCallsReach) {
    EXPECT_EQ(Sound::Load("snd\\WallHit.ogg"), 1);
    ASSERT_EQ(SoundList.size(), 30u);
    Sound& second = SoundList.back();
    EXPECT_EQ(second.FX, "wallhit");
    EXPECT_EQ(second.ChannelNr, 30);
    Sound& first = SoundList[5];

    // Play and Stop reach only the first entry with the name, while ChannelVolume sets it on both.
    Sound::Play("wallhit", Playback::Once);
    EXPECT_TRUE(first.channel);
    EXPECT_FALSE(second.channel);
    Sound::ChannelVolume("wallhit", 50.0f);
    EXPECT_EQ(first.cvolume, 0.5f);
    EXPECT_EQ(second.cvolume, 0.5f);
    Sound::Stop("wallhit");
    EXPECT_FALSE(first.channel);
    EXPECT_EQ(first.isplay, 0);
}

// Stopping a sound that never started changes neither its flag nor its channel.
TEST_F(SoundManagerTest, StopOfLoopedMusicNeverStartedOrAlreadyStopped) {
    Sound::Stop("Music2ingame1-loop");  // never started: nothing to do
    EXPECT_EQ(Entry("music2ingame1-loop").isplay, 0);
    EXPECT_FALSE(Entry("music2ingame1-loop").channel);

    Sound::Play("Music1menu-loop", Playback::Looped);
    Sound::Stop("Music1menu-loop");
    Sound::Play("BlipSND", Playback::Once);
    Sound::Play("Music2ingame1-loop", Playback::Looped);
    // The walk over "all" stops the blip, then ends at the stopped menu music:
    // the in-game music after it in the list keeps playing.
    Sound::Stop("all");
    EXPECT_EQ(Entry("blipsnd").isplay, 0);
    EXPECT_EQ(Sound::IsPlaying("BlipSND"), 0);
    EXPECT_EQ(Entry("music2ingame1-loop").isplay, 1);
    EXPECT_EQ(Sound::IsPlaying("Music2ingame1-loop"), 1);
}

// Hold clears isplay and silences the mix; Resume sets the flag again and the loop is heard, with
// "all" matched whatever its case.
TEST_F(SoundManagerTest, PauseAndResumeAll) {
    Sound::Play("Music2ingame3-loop", Playback::Looped);
    Mix(1000);
    Sound::Pause("all", Pausing::Hold);
    EXPECT_EQ(Entry("music2ingame3-loop").isplay, 0);
    EXPECT_EQ(Peak(Mix(1000)), 0.0f);
    Sound::Pause("ALL", Pausing::Resume);
    EXPECT_EQ(Entry("music2ingame3-loop").isplay, 1);
    EXPECT_GT(Peak(Mix(1000)), 0.0f);
}

// Every load takes a channel number even when it fails: the junk bytes take 30, the missing file
// 31, and Poof gets 32, while the list grows only by Poof's entry.
TEST_F(SoundManagerTest, FailedLoadLeavesAGapInTheChannelIndices) {
    const std::uint8_t junk[] = {'n', 'o', 't', ' ', 'o', 'g', 'g'};
    assets::Register("snd\\Broken.ogg", junk);
    EXPECT_EQ(Sound::Load("snd\\Broken.ogg"), 0);
    EXPECT_EQ(Sound::Load("snd\\NoSuchFile.ogg"), 0);
    EXPECT_EQ(Sound::Load("snd\\Poof.ogg"), 1);
    EXPECT_EQ(services::SoundCounter, 32);
    EXPECT_EQ(SoundList.size(), 30u);
    EXPECT_EQ(SoundList.back().ChannelNr, 32);
    EXPECT_EQ(Sound::IsPlaying("broken"), 0);
}

// An embedded entry without bytes counts as nothing embedded.
TEST_F(SoundManagerTest, LoadsAFileFromDiskWhenNothingIsEmbeddedUnderThePath) {
    auto bytes = *assets::Lookup("snd\\DingSND.ogg");
    auto path = testing_support::TempPathForThisTest("sound") / "snatchkin_Sound_Test.OGG";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    assets::Register(path.string(), {});
    EXPECT_EQ(Sound::Load(path.string()), 1);
    // The file is removed before the sound plays, so the sound must already be in memory once Load
    // returns.
    std::filesystem::remove_all(path.parent_path());
    EXPECT_EQ(SoundList.back().FX, "snatchkin_sound_test");
    Sound::Play("snatchkin_Sound_Test", Playback::Once);
    EXPECT_GT(Peak(Mix(1000)), 0.1f);
}

// After AppExit nothing is marked playing, a stop of all does nothing, and a new Play gets no
// channel.
TEST_F(SoundManagerTest, AfterAppExitCallsAreHarmless) {
    Sound::Play("Music1menu-loop", Playback::Looped);
    Sound::AppExit();
    EXPECT_EQ(Sound::IsPlaying("Music1menu-loop"), 0);
    Sound::Stop("all");
    Sound::Play("BlipSND", Playback::Once);
    EXPECT_FALSE(Entry("blipsnd").channel);
}

// The dump shows what was started; the common reset brings back channel 1 for
// the next run in the same process.
TEST_F(SoundManagerTest, StateIsDumpedAndResetWithTheRest) {
    Sound::GlobalVolume(50.0f);
    Sound::Play("Wallhit", Playback::Once);
    // The dump numbers entries from 0, so wallhit, the sixth entry on channel 6, appears as
    // SoundList[5]; channel=1 says it holds a channel, and a global volume of 50 appears as 0.5.
    std::string dump = platform::DumpState();
    EXPECT_NE(dump.find("SoundCounter=29\n"), std::string::npos);
    EXPECT_NE(dump.find("MasterVolume=0.5"), std::string::npos);
    EXPECT_NE(dump.find("SoundList[5].FX=wallhit\nSoundList[5].ChannelNr=6\nSoundList[5].Loop=0\n"
                        "SoundList[5].isplay=1\nSoundList[5].channel=1\n"),
              std::string::npos)
        << dump;

    // The common reset also clears the counter, the master volume, the list and the audio system;
    // rebuilding afterwards shows numbering starts again at 1.
    platform::ResetAllState();
    EXPECT_EQ(services::SoundCounter, 0);
    EXPECT_EQ(services::MasterVolume, 1.0f);
    EXPECT_TRUE(SoundList.empty());
    EXPECT_FALSE(AudioSystem);
    services::CreateAudioSystem(100, services::audio::Backend::Headless);
    services::LoadAllSounds();
    EXPECT_EQ(SoundList.front().ChannelNr, 1);
}

// Through SDL's audio callback (its "dummy" driver plays in time without a
// sound card) and without any device (the game runs on in silence), sounds
// still end when they would.
TEST(SoundOnTheDeviceBackEnd, SoundsEndInTime) {
    // Each pair is a driver name and whether a device should open with it: the dummy driver gives
    // one, an unknown driver gives none.
    const std::pair<const char*, bool> drivers[] = {{"dummy", true}, {"no-such-driver", false}};
    for (auto [driver, card] : drivers) {
        SCOPED_TRACE(driver);
        assets::ClearRegistry();
        EXPECT_TRUE(assets::RegisterEmbeddedAssets());
        services::ResetSoundState();
        // The driver is chosen when the audio system is created, so the variable has to be set
        // before that call.
        setenv("SDL_AUDIODRIVER", driver, 1);
        services::CreateAudioSystem(100);
        EXPECT_EQ(AudioSystem->HasDevice(), card);
        services::LoadAllSounds();
        Sound::Play("DingSND", Playback::Once);
        EXPECT_EQ(Sound::IsPlaying("DingSND"), 1);
        // Polls every 10 ms for up to 200 tries, 2 s in all, and stops as soon as the ding has
        // ended.
        for (int i = 0; i < 200 && Sound::IsPlaying("DingSND"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(Sound::IsPlaying("DingSND"), 0) << "a 0.05 s sound should have ended within 2 s";
        services::ResetSoundState();
        assets::ClearRegistry();
        // The variable is removed so that later tests in the same process get the default driver.
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
