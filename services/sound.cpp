// The sound manager's class-level functions: linear walks over SoundList.
#include "services/sound.h"

#include <algorithm>
#include <cctype>

#include "assets/registry.h"
#include "platform/platform.h"
#include "services/sound_state.h"

namespace services {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "snd\\WallHit.ogg" -> "wallhit".
std::string RegisteredName(std::string_view path) {
    std::size_t slash = path.find_last_of("\\/");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return Lower(file.substr(0, file.rfind('.')));
}

Sound* FindFirst(std::string_view name) {
    std::string key = Lower(name);
    auto it = std::find_if(SoundList.begin(), SoundList.end(), [&](const Sound& s) { return s.FX == key; });
    return it == SoundList.end() ? nullptr : &*it;
}

void ApplyVolume(const Sound& s) {
    if (s.channel && AudioSystem) AudioSystem->SetVolume(*s.channel, MasterVolume * s.cvolume);
}

// In headless runs the mix keeps pace with the virtual clock; it catches up
// before each call, so that every start, stop and question happens at the
// game's own time.
void CatchUp() {
    if (AudioSystem && AudioSystem->FollowsClock()) AudioSystem->FollowClock(platform::ClockMs());
}

// Where the audio system makes no samples, nothing is decoded: the sound is
// only timed. A mix in memory decodes a sound when it first plays; only the
// device's mixer, which must never wait for a decoder, has them all decoded
// at once.
audio::SoundUse UseOfSounds() {
    if (!AudioSystem) return audio::SoundUse::Heard;
    if (!AudioSystem->MakesSamples()) return audio::SoundUse::TimedOnly;
    return AudioSystem->FollowsClock() ? audio::SoundUse::HeardWhenPlayed : audio::SoundUse::Heard;
}

std::shared_ptr<const audio::SoundData> CreateSound(std::string_view path) {
    const audio::SoundUse use = UseOfSounds();
    if (auto bytes = assets::Lookup(path); bytes && !bytes->empty()) return audio::OpenSoundData(*bytes, use);
    return audio::ReadSoundFile(std::string(path), use);
}

}  // namespace

void HoldAllSound(bool held) {
    CatchUp();
    if (AudioSystem) AudioSystem->Hold(held);
}

void MuteAllSound(bool muted) {
    if (AudioSystem) AudioSystem->Mute(muted);
}

void Sound::AppExit() { AudioSystem.reset(); }

void Sound::ChannelVolume(std::string_view name, float percent) {
    CatchUp();
    std::string key = Lower(name);
    for (auto& s : SoundList) {
        if (s.FX != key) continue;
        s.cvolume = percent * 0.01f;
        ApplyVolume(s);
    }
}

void Sound::GlobalVolume(float percent) {
    CatchUp();
    MasterVolume = percent * 0.01f;
    for (const auto& s : SoundList) ApplyVolume(s);
}

int Sound::IsPlaying(std::string_view name) {
    CatchUp();
    const Sound* s = FindFirst(name);
    return s && s->channel && AudioSystem && AudioSystem->IsPlaying(*s->channel) ? 1 : 0;
}

// Every sound plays from memory (the effects decoded whole when loaded, the
// music while it plays), so the stream flag changes nothing here; it stays
// for the callers that pass it.
int Sound::Load(std::string_view path) {
    ++SoundCounter;
    Sound entry;
    entry.soundFX = CreateSound(path);
    // A failed load is dropped, but the counter keeps its step: the next
    // sound's channel index is one higher.
    if (!entry.soundFX) return 0;
    entry.FX = RegisteredName(path);
    entry.ChannelNr = SoundCounter;
    SoundList.push_back(std::move(entry));
    return 1;
}

void Sound::Play(std::string_view name, Playback playback) {
    const bool looped = playback == Playback::Looped;
    CatchUp();
    Sound* s = FindFirst(name);
    if (!s) return;
    // A looped tune that is marked playing goes on as it is.
    if (s->isplay == 1 && looped) return;
    s->Loop = looped ? 1 : 0;
    s->channel.reset();
    s->soundFX = audio::ReadyToPlay(std::move(s->soundFX));
    if (AudioSystem)
        s->channel = AudioSystem->Play(s->ChannelNr, s->soundFX, looped, MasterVolume * s->cvolume);
    s->isplay = 1;
}

void Sound::Pause(std::string_view name, Pausing pausing) {
    const bool hold = pausing == Pausing::Hold;
    CatchUp();
    std::string key = Lower(name);
    for (auto& s : SoundList) {
        if ((key != "all" && s.FX != key) || !s.channel) continue;
        if (AudioSystem) AudioSystem->SetPaused(*s.channel, hold);
        s.isplay = hold ? 0 : 1;
        if (!hold) ApplyVolume(s);
    }
}

void Sound::Stop(std::string_view name) {
    CatchUp();
    std::string key = Lower(name);
    for (auto& s : SoundList) {
        if (key != "all" && s.FX != key) continue;
        // A looped tune that is not marked playing ends the walk: the entries
        // after it are left as they are.
        if (s.isplay == 0 && s.Loop == 1) return;
        if (!s.channel) continue;
        s.count = 0;
        if (AudioSystem) AudioSystem->Stop(*s.channel);
        s.channel.reset();
        s.isplay = 0;
    }
}

}  // namespace services
