// A video of a headless run, made by Debian's ffmpeg program: every frame the
// run shows, at 60 frames per second in step with its virtual clock (at 30,
// every second one; a wait that draws no frames holds the last picture, as
// the window would), and the mix the game made along that clock. Pictures and
// sound go to two ffmpeg processes through pipes as they come, the pictures
// on a thread of their own (FramePipe), and a third ffmpeg puts the two
// together when the run is over.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/png_codec.h"
#include "tools/video/frame_pipe.h"
#include "tools/video/video_clock.h"

namespace video {

class VideoWriter {
public:
    // Starts the encoder for a video at `scale` (1 or 2) times the picture's
    // size, its width and height even (YUV 4:2:0), and `fps` (60 or 30)
    // frames a second; throws std::runtime_error saying why it cannot.
    VideoWriter(std::filesystem::path output, int width, int height, int scale, int fps);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // A frame the run shows from `ms` (virtual) on; the picture is kept.
    void Frame(std::int64_t ms, platform::Pixels picture);
    // The mix: `frames` stereo frames, the first `at` frames after the
    // mix's clock started at `startMs`. What comes before the first frame
    // shown is left out.
    void Sound(std::int64_t startMs, std::int64_t at, const float* stereo, int frames);
    // Ends the video (the last picture held one frame); empty, or why it failed.
    std::string Finish();
    // The length of the video so far.
    double Seconds() const { return static_cast<double>(clock_.Frames()) / clock_.Fps(); }

private:
    void Abandon();

    std::filesystem::path output_, scratch_;
    int width_, height_;
    pid_t pictureEncoder_ = -1, soundEncoder_ = -1;
    std::optional<FramePipe> pictures_;  // to the picture encoder
    std::FILE* sound_ = nullptr;         // to the sound encoder
    bool failed_ = false;                // a sound write
    VideoClock clock_;
    platform::Pixels current_;      // the picture on screen; empty before the first
    std::int64_t soundFrames_ = 0;  // sound frames written, from the first picture's time on
};

}  // namespace video
