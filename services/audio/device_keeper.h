// Keeps the mix playing through changes of sound card: a card that goes away
// (headphones unplugged, a USB card pulled) gives way to the silent stand-in
// at once, so sounds still end on time, and the default card is opened again
// as soon as there is one, so the game does not stay silent. Only one device
// pulls the mix at any time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "services/audio/output_device.h"

namespace services::audio {

struct KeeperTimes {
    std::chrono::milliseconds look{250};    // how often it looks whether the card is still there
    std::chrono::milliseconds retry{2000};  // how often it tries for a card while there is none
};

class DeviceKeeper : public OutputDevice {
public:
    // Opens a card, or the stand-in, before it returns.
    DeviceKeeper(Mixer& mixer, CardOpener openCard, KeeperTimes times = {});
    ~DeviceKeeper() override;
    DeviceKeeper(const DeviceKeeper&) = delete;
    DeviceKeeper& operator=(const DeviceKeeper&) = delete;

    bool IsSoundCard() const override { return hasCard_.load(); }

private:
    void Run();
    // One look, on the keeper's thread: a lost card goes, a missing one is tried for.
    void Look(std::chrono::steady_clock::time_point now);
    void TryForCard(std::chrono::steady_clock::time_point now);

    Mixer& mixer_;
    CardOpener openCard_;
    KeeperTimes times_;
    std::unique_ptr<OutputDevice> device_;  // the keeper's thread's, after the constructor
    std::chrono::steady_clock::time_point nextTry_;
    std::atomic<bool> hasCard_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace services::audio
