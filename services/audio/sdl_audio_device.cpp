// The sound card through SDL2 audio: the callback mixes straight into SDL's
// buffer. The only file of the sound layer that includes SDL.
#include <SDL.h>
#include <dlfcn.h>

#include "services/audio/mixer.h"
#include "services/audio/output_device.h"

namespace services::audio {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library prints every failure on standard error, eight lines for a
// machine without a sound card at each attempt to open one. SDL loads the
// library itself; once loaded, its messages are turned off here.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
    dlclose(alsa);
}

// SDL's audio subsystem, up while anyone holds it.
class SdlAudio {
public:
    SdlAudio() : up_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (up_) SilenceAlsa();
    }
    ~SdlAudio() {
        if (up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool Up() const { return up_; }

private:
    bool up_;
};

class SdlAudioDevice : public OutputDevice {
public:
    SdlAudioDevice(SDL_AudioDeviceID id, std::shared_ptr<SdlAudio> audio)
        : id_(id), audio_(std::move(audio)) {}
    ~SdlAudioDevice() override { SDL_CloseAudioDevice(id_); }
    bool IsSoundCard() const override { return true; }
    // The device is never paused after opening: stopped means gone.
    bool Lost() const override { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

private:
    SDL_AudioDeviceID id_;
    std::shared_ptr<SdlAudio> audio_;
};

void MixCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->MixInto(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(2 * sizeof(float)));
}

std::unique_ptr<OutputDevice> OpenCard(Mixer& mixer, const std::shared_ptr<SdlAudio>& audio) {
    if (!audio->Up()) return nullptr;
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the card needs, so the mix
    // is always 44 100 Hz stereo float.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id == 0) return nullptr;
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SdlAudioDevice>(id, audio);
}

CardOpener SdlCardOpener() {
    return [audio = std::make_shared<SdlAudio>()](Mixer& mixer) { return OpenCard(mixer, audio); };
}

const CardRegistration kRegistration(SdlCardOpener);

}  // namespace

}  // namespace services::audio
