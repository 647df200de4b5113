// The sound manager: every sound and tune of the game by its short name
// ("BlipSND", "Music1menu-loop"). One entry per registered sound; the
// class-level functions load, start, stop, pause and set volumes by name.
// Names are matched without regard to letter case. Called from the game
// thread only; the audio layer under it plays on its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/audio/channel.h"
#include "services/audio/sound_data.h"

namespace services {

// How a start plays a sound: once, or looped until it is stopped.
enum class Playback { Once, Looped };
// What Sound::Pause does to a sound: holds it where it is, or lets it go on.
enum class Pausing { Hold, Resume };

class Sound {
public:
    // Shuts the audio system down.
    static void AppExit();
    // Sets the volume factor (percent / 100) of every entry of that name,
    // applied at once to a running channel and at every later start.
    static void ChannelVolume(std::string_view name, float percent);
    // Sets MasterVolume (percent / 100) and applies it to every channel.
    static void GlobalVolume(float percent);
    // 1 while the first entry of that name still sounds; 0 otherwise,
    // also for a name no entry carries.
    static int IsPlaying(std::string_view name);
    // Registers the embedded file (or else the file on disk) at path; 1 on
    // success, 0 on failure. SoundCounter advances either way. Every sound
    // is registered alike: how it is decoded is the audio layer's choice.
    static int Load(std::string_view path);
    // Starts the first entry of that name; a looped start of an entry marked
    // playing does nothing.
    static void Play(std::string_view name, Playback playback);
    // Pauses or resumes the entries of that name, or "all".
    static void Pause(std::string_view name, Pausing pausing);
    // Stops the entries of that name, or "all".
    static void Stop(std::string_view name);

    std::shared_ptr<const audio::SoundData> soundFX;  // the decodable file
    std::optional<audio::Channel> channel;            // the latest start's voice
    int Loop = 0;                                     // 1 when the latest start was looped
    std::string FX;                                   // registered name, lower case
    int ChannelNr = 0;                                // fixed voice index
    int isplay = 0;                                   // 1 after start/resume, 0 after stop/pause
    int count = 0;                                    // zeroed by Stop; read nowhere
    float cvolume = 1.0f;                             // own volume factor, 0.0 to 1.0
};

// Holds every sound and tune where it is while play is paused, and lets them
// go on after; no entry changes, so play reads the same before and after.
void HoldAllSound(bool held);

// Silences every sound and tune while they go on (a kept game watched fast).
void MuteAllSound(bool muted);

}  // namespace services
