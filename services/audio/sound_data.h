// A loaded sound: the bytes of one Ogg Vorbis file, checked to be decodable,
// with its rate and channel count. A short one (every effect) is decoded
// whole when it is opened, so that starting it sets up no decoder on the
// game thread; a long one (the music) is decoded while it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace services::audio {

struct SoundData {
    std::span<const std::uint8_t> bytes;  // embedded bytes, or `owned`
    std::vector<std::uint8_t> owned;      // a file read from disk
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;                  // its length in frames, from the headers
    std::vector<std::vector<float>> decoded;  // a short sound's samples, one list per channel
    bool timedOnly = false;                   // opened for its timing alone (SoundUse::TimedOnly)
    bool decodeWhenPlayed = false;            // opened SoundUse::HeardWhenPlayed, not yet decoded
};

// What a sound is opened for: to be heard; to be heard but decoded only when
// it first plays (a mix in memory, made on the game's own thread: most such
// runs play few of their sounds); or only to be timed, where nobody hears it
// (headless runs without sound): then nothing is decoded, and its voices
// count its frames as silence.
enum class SoundUse { Heard, HeardWhenPlayed, TimedOnly };

// Sounds up to this long are decoded whole when opened.
inline constexpr double kDecodedWholeSeconds = 4.0;

// Whether the bytes are an Ogg Vorbis file of one or two channels, read from
// its headers alone.
bool IsPlayableSound(std::span<const std::uint8_t> bytes);

// The sound over the bytes (which must outlive it), or nullptr when they are
// not an Ogg Vorbis file of one or two channels.
std::shared_ptr<const SoundData> OpenSoundData(std::span<const std::uint8_t> bytes,
                                               SoundUse use = SoundUse::Heard);

// The sound ready to play: one opened SoundUse::HeardWhenPlayed, now opened
// to be heard (a short one decoded whole); any other as it is.
std::shared_ptr<const SoundData> ReadyToPlay(std::shared_ptr<const SoundData> sound);

// The same for a file read from disk; nullptr when it cannot be read or decoded.
std::shared_ptr<const SoundData> ReadSoundFile(const std::string& path, SoundUse use = SoundUse::Heard);

}  // namespace services::audio
