// Where a run's frames fall in a video of constant rate. The game paces its
// frames at 16, 17 and 17 ms on the virtual clock, so each frame belongs to
// the 60th of a second nearest its time: flooring would file one frame in
// three with the one before it and drop it. A wait that draws nothing holds
// the last picture over the 60ths it spans.
#pragma once

#include <cstdint>

namespace video {

class VideoClock {
public:
    // `fps` divides 60: a video of 30 shows every second 60th.
    explicit VideoClock(int fps);

    // A frame shown at `ms`: how many video frames the picture before it
    // fills (0 for the first frame, and at 30 fps for one that never reaches
    // a video frame of its own).
    std::int64_t Shown(std::int64_t ms);
    // Video frames so far, once the last picture is counted by End.
    std::int64_t Frames() const { return frames_; }
    // The run is over: the last picture fills one video frame.
    void End() { ++frames_; }
    // When the first frame was shown: the video's time 0.
    std::int64_t StartMs() const { return startMs_; }
    int Fps() const { return fps_; }

private:
    int fps_;
    bool started_ = false;
    std::int64_t startMs_ = 0;
    std::int64_t lastSixtieth_ = 0;  // of the frame on screen, counted from the first
    std::int64_t frames_ = 0;        // video frames filled
};

}  // namespace video
