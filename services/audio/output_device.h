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

// The sound card through SDL. Keeps SDL's audio subsystem up while the
// opener or a card it opened lives; an opener without any audio driver opens
// nothing. Quiet: a missing card is no error to print.
CardOpener SdlCardOpener();

// Pulls the mix on its own thread at the pace of the clock and discards it,
// so that sounds still end on time without a sound card.
std::unique_ptr<OutputDevice> OpenSilentDevice(Mixer& mixer);

}  // namespace services::audio
