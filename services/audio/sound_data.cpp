// Opening sounds: the format from the headers; a short sound decoded whole.
#include "services/audio/sound_data.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "services/audio/vorbis_memory.h"

namespace services::audio {
namespace {

// The samples as the stream gives them in play: a lost page passed over, a
// broken stream ended where it breaks.
void DecodeWhole(OggVorbis_File& file, SoundData& sound) {
    // One empty list per channel. `assign` replaces whatever the struct held before, so decoding
    // into a copy (as ReadyToPlay does) starts from no samples.
    sound.decoded.assign(static_cast<std::size_t>(sound.channels), {});
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float answers the frames read per channel (up to 4096), 0 at the end of the stream,
    // or a negative error code. `pcm` points at per-channel arrays that the decoder owns, and they
    // hold only until the next call.
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) != 0;) {
        // OV_HOLE, a gap where a page was lost, is passed over. Any other error stops decoding and
        // keeps the samples read so far. The `n > 0` test below keeps the hole's negative count
        // from being copied.
        if (n < 0 && n != OV_HOLE) return;
        for (int c = 0; n > 0 && c < sound.channels; ++c)
            sound.decoded[c].insert(sound.decoded[c].end(), pcm[c], pcm[c] + n);
    }
}

// The format and length, and the samples of a short sound when `decode` is set.
bool ReadSound(std::span<const std::uint8_t> bytes, SoundData& sound, bool decode) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    if (!OpenVorbisMemory(file, reader)) return false;
    // With no info, rate and channels stay 0, so `ok` is false.
    const vorbis_info* info = ov_info(&file, -1);
    sound.rate = info ? static_cast<int>(info->rate) : 0;
    sound.channels = info ? info->channels : 0;
    bool ok = sound.rate > 0 && (sound.channels == 1 || sound.channels == 2);
    // This is negative when the length cannot be known. `frames` is clamped for the struct, but
    // the raw value below blocks decoding. At 44100 Hz the limit is 176400 frames: a 3 s sound
    // (132300) is decoded, a 5 s one is not.
    ogg_int64_t frames = ov_pcm_total(&file, -1);
    sound.frames = std::max<ogg_int64_t>(frames, 0);
    if (ok && decode && frames >= 0 && frames <= kDecodedWholeSeconds * sound.rate) DecodeWhole(file, sound);
    // This runs whether or not decoding happened. The answer reports only the format, even when
    // decoding stopped early.
    ov_clear(&file);
    return ok;
}

}  // namespace

bool IsPlayableSound(std::span<const std::uint8_t> bytes) {
    SoundData sound;
    return ReadSound(bytes, sound, false);
}

// The span is not copied, so the caller's bytes must outlive the sound. Only SoundUse::Heard
// decodes now.
std::shared_ptr<const SoundData> OpenSoundData(std::span<const std::uint8_t> bytes, SoundUse use) {
    auto sound = std::make_shared<SoundData>();
    sound->bytes = bytes;
    sound->timedOnly = use == SoundUse::TimedOnly;
    sound->decodeWhenPlayed = use == SoundUse::HeardWhenPlayed;
    if (!ReadSound(bytes, *sound, use == SoundUse::Heard)) return nullptr;
    return sound;
}

std::shared_ptr<const SoundData> ReadyToPlay(std::shared_ptr<const SoundData> sound) {
    if (!sound || !sound->decodeWhenPlayed) return sound;
    // Works on a copy, so the shared original stays as it was.
    auto heard = std::make_shared<SoundData>(*sound);
    // The copied span still points into the original's `owned` vector and is pointed at the copy's
    // own here. Embedded bytes keep their span.
    if (!heard->owned.empty()) heard->bytes = heard->owned;
    heard->decodeWhenPlayed = false;
    ReadSound(heard->bytes, *heard, true);
    return heard;
}

std::shared_ptr<const SoundData> ReadSoundFile(const std::string& path, SoundUse use) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto sound = std::make_shared<SoundData>();
    sound->owned.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The span points into `owned`, which is not resized afterwards.
    sound->bytes = sound->owned;
    sound->timedOnly = use == SoundUse::TimedOnly;
    sound->decodeWhenPlayed = use == SoundUse::HeardWhenPlayed;
    if (!ReadSound(sound->bytes, *sound, use == SoundUse::Heard)) return nullptr;
    return sound;
}

}  // namespace services::audio
