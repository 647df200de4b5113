// Replacing a lost sound card and trying for a new one.
#include "services/audio/device_keeper.h"

#include <utility>

namespace services::audio {

DeviceKeeper::DeviceKeeper(Mixer& mixer, CardOpener openCard, KeeperTimes times)
    : mixer_(mixer), openCard_(std::move(openCard)), times_(times) {
    TryForCard(std::chrono::steady_clock::now());
    thread_ = std::thread([this] { Run(); });
}

DeviceKeeper::~DeviceKeeper() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    device_.reset();
}

void DeviceKeeper::Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, times_.look, [this] { return stopping_; })) {
        lock.unlock();
        Look(std::chrono::steady_clock::now());
        lock.lock();
    }
}

void DeviceKeeper::Look(std::chrono::steady_clock::time_point now) {
    if (hasCard_ && device_->Lost()) {
        device_.reset();  // a lost card may still be pulling
        device_ = OpenSilentDevice(mixer_);
        hasCard_ = false;
        nextTry_ = now;  // another card may be there already
    }
    if (!hasCard_ && now >= nextTry_) TryForCard(now);
}

void DeviceKeeper::TryForCard(std::chrono::steady_clock::time_point now) {
    device_.reset();  // the stand-in stops pulling before a card starts
    device_ = openCard_(mixer_);
    hasCard_ = device_ != nullptr;
    if (!device_) device_ = OpenSilentDevice(mixer_);
    nextTry_ = now + times_.retry;
}

}  // namespace services::audio
