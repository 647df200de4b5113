// One playing stream of a sound: reads a decoded sound's samples, or decodes
// its Ogg Vorbis bytes frame by frame while it plays, or, for a sound opened
// only to be timed, gives its length in silent frames. Opened on the game
// thread; then read only by the mixer.
#pragma once

#include <cstdint>
#include <memory>

#include "services/audio/sound_data.h"
#include "services/audio/vorbis_memory.h"

namespace services::audio {

class Decoder {
public:
    // Opens the stream and decodes its first packets here, so that the mixer
    // starts on warm decoder buffers (a decoded sound needs neither); nullptr
    // when it cannot be opened.
    static std::unique_ptr<Decoder> Open(std::shared_ptr<const SoundData> sound);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // The next frame (a mono sound on both sides). At the end a looped stream
    // goes on from its first frame; a one-shot answers false.
    bool Next(float& left, float& right, bool loop);
    // Passes over `frames` frames as that many calls of Next would; false when
    // the stream ends on the way. A stream decodes what it passes over.
    bool Skip(std::int64_t frames, bool loop);

    int Rate() const { return sound_->rate; }

private:
    explicit Decoder(std::shared_ptr<const SoundData> sound);
    bool Refill(bool loop);

    std::shared_ptr<const SoundData> sound_;
    MemoryReader reader_;
    OggVorbis_File file_;
    bool streaming_ = false;        // file_ is open
    std::int64_t silentLeft_ = 0;   // a timed-only sound: frames not yet handed out
    const float* decoded_[2] = {};  // a decoded sound's channels
    const float* const* pcm_ = nullptr;
    long available_ = 0;
    long at_ = 0;
};

}  // namespace services::audio
