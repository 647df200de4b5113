// Where a run's frames fall in a video.
#include "tools/video/video_clock.h"

#include <algorithm>

#include "platform/screen.h"

namespace video {

namespace {

constexpr int kSixtieths = platform::kFramesPerSecond;

}  // namespace

VideoClock::VideoClock(int fps) : fps_(fps) {}

std::int64_t VideoClock::Shown(std::int64_t ms) {
    if (!started_) {
        started_ = true;
        startMs_ = ms;
        return 0;
    }
    // The nearest 60th, but never the one before's: every frame shown is a frame of its own.
    const std::int64_t sixtieth = std::max(((ms - startMs_) * kSixtieths + 500) / 1000, lastSixtieth_ + 1);
    lastSixtieth_ = sixtieth;
    const int step = kSixtieths / fps_;
    // The picture before is on screen at every video frame before this 60th.
    const std::int64_t reached = (sixtieth + step - 1) / step;
    const std::int64_t filled = std::max<std::int64_t>(0, reached - frames_);
    frames_ += filled;
    return filled;
}

}  // namespace video
