// The pictures of a video on their way to the encoder, on a thread of their
// own: each turned into YUV there and written down the encoder's pipe as many
// times as the video shows it, while the game draws the next frames. A few
// pictures wait at most; then Send waits for room.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/png_codec.h"

namespace video {

class FramePipe {
public:
    // Writes to the pipe `fd`, which it closes; the pictures at `scale` times
    // their size (ToYuv420).
    FramePipe(int fd, int scale);
    ~FramePipe() { Close(); }
    FramePipe(const FramePipe&) = delete;
    FramePipe& operator=(const FramePipe&) = delete;

    // `picture` to be written `times` times.
    void Send(platform::Pixels&& picture, std::int64_t times);
    // Writes everything sent and closes the pipe; false when a write failed
    // (the encoder gone). Later calls answer the same.
    bool Close();

private:
    static constexpr std::size_t kWaiting = 3;

    void Run();
    bool Write(const std::vector<std::uint8_t>& bytes);

    int fd_;
    int scale_;
    bool failed_ = false;  // the thread's own until it is joined
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<platform::Pixels, std::int64_t>> waiting_;
    bool closing_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace video
