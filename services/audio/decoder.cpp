// Frame-by-frame reading of a decoded sound, or of a vorbisfile stream
// straight from its own decode buffers (no copy, no allocation of ours), or
// of silence as long as a timed-only sound.
#include "services/audio/decoder.h"

#include <algorithm>
#include <array>

namespace services::audio {
namespace {

// What a timed-only sound hands out, a stretch at a time.
const std::array<float, 4096> kSilence{};
const float* const kSilentChannels[2] = {kSilence.data(), kSilence.data()};

}  // namespace

Decoder::Decoder(std::shared_ptr<const SoundData> sound) : sound_(std::move(sound)), reader_{sound_->bytes} {}

std::unique_ptr<Decoder> Decoder::Open(std::shared_ptr<const SoundData> sound) {
    if (!sound) return nullptr;
    std::unique_ptr<Decoder> d(new Decoder(std::move(sound)));
    if (d->sound_->timedOnly) {
        d->pcm_ = kSilentChannels;
        d->silentLeft_ = d->sound_->frames;
        return d;
    }
    const auto& decoded = d->sound_->decoded;
    if (!decoded.empty()) {
        for (std::size_t c = 0; c < decoded.size(); ++c) d->decoded_[c] = decoded[c].data();
        d->pcm_ = d->decoded_;
        d->available_ = static_cast<long>(decoded[0].size());
        return d;
    }
    if (!OpenVorbisMemory(d->file_, d->reader_)) return nullptr;
    d->streaming_ = true;
    d->Refill(false);
    return d;
}

Decoder::~Decoder() {
    if (streaming_) ov_clear(&file_);
}

bool Decoder::Refill(bool loop) {
    at_ = 0;
    available_ = 0;
    if (sound_->timedOnly) {
        if (silentLeft_ == 0 && loop) silentLeft_ = sound_->frames;
        available_ = static_cast<long>(std::min<std::int64_t>(silentLeft_, kSilence.size()));
        silentLeft_ -= available_;
        return available_ > 0;
    }
    if (!streaming_) {
        if (loop) available_ = static_cast<long>(sound_->decoded[0].size());
        return available_ > 0;
    }
    for (int tries = 0; tries < 2; ++tries) {
        int section = 0;
        float** pcm = nullptr;
        long n = ov_read_float(&file_, &pcm, 4096, &section);
        // A hole (a lost page) is passed over; a broken stream ends.
        while (n == OV_HOLE) n = ov_read_float(&file_, &pcm, 4096, &section);
        if (n > 0) {
            pcm_ = pcm;
            available_ = n;
            return true;
        }
        if (!loop || ov_pcm_seek(&file_, 0) != 0) return false;
    }
    return false;
}

bool Decoder::Next(float& left, float& right, bool loop) {
    if (at_ >= available_ && !Refill(loop)) return false;
    left = pcm_[0][at_];
    right = sound_->channels > 1 ? pcm_[1][at_] : left;
    ++at_;
    return true;
}

bool Decoder::Skip(std::int64_t frames, bool loop) {
    while (frames > 0) {
        if (at_ >= available_ && !Refill(loop)) return false;
        long step = static_cast<long>(std::min<std::int64_t>(frames, available_ - at_));
        at_ += step;
        frames -= step;
    }
    return true;
}

}  // namespace services::audio
