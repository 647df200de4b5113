// What pulls the mixer's output: the sound card, or a silent stand-in.
#pragma once

#include <functional>
#include <memory>

namespace services::audio {

class Mixer;

class OutputDevice {
public:
    virtual ~OutputDevice() = default;
    // True when the mix reaches a sound card.
    virtual bool IsSoundCard() const = 0;
    // True once the device has gone away (unplugged): it plays nothing more.
    virtual bool Lost() const { return false; }
};

// Opens the default sound card to pull the mix; nullptr while there is none.
using CardOpener = std::function<std::unique_ptr<OutputDevice>(Mixer& mixer)>;

// The sound card through SDL (sdl_audio_device.cpp, linked whole as
// snatchkin_audio_card into the programs that play aloud, registers it). Its
// opener keeps SDL's audio subsystem up while it or a card it opened lives;
// without any audio driver it opens nothing. Quiet: a missing card is no
// error to print. A program built without it opens no card: as without a
// driver, its mix goes to the silent stand-in.
CardOpener SoundCardOpener();

struct CardRegistration {
    explicit CardRegistration(CardOpener (*makeOpener)());
};

// Pulls the mix on its own thread at the pace of the clock and discards it,
// so that sounds still end on time without a sound card.
std::unique_ptr<OutputDevice> OpenSilentDevice(Mixer& mixer);

}  // namespace services::audio
