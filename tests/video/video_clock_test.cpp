// VideoClock: every frame the run shows is a frame of the video, whatever the
// phase of the game's 16, 17 and 17 ms; a wait holds the picture before it.
#include "tools/video/video_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct ClockCase {
    const char* name;
    int fps;
    std::vector<std::int64_t> shownMs;  // when each frame was shown
    std::vector<std::int64_t> filled;   // video frames the picture before each fills
};

TEST(VideoClock, FilesEveryFrameShownInTheVideoFrameOfItsTime) {
    const ClockCase cases[] = {
        {"17, 17, 16 ms", 60, {117, 134, 151, 167, 184, 201, 217}, {0, 1, 1, 1, 1, 1, 1}},
        {"17, 16, 17 ms", 60, {0, 17, 33, 50, 67, 83, 100}, {0, 1, 1, 1, 1, 1, 1}},
        {"16, 17, 17 ms", 60, {0, 16, 33, 50, 66, 83, 100}, {0, 1, 1, 1, 1, 1, 1}},
        {"a wait of 100 ms holds the picture", 60, {0, 17, 117, 134}, {0, 1, 6, 1}},
        {"a late frame off the beat", 60, {0, 17, 45, 61}, {0, 1, 2, 1}},
        {"frames closer than a 60th stay apart", 60, {0, 5, 10}, {0, 1, 1}},
        {"30 fps: every second frame", 30, {0, 17, 34, 50, 67, 84, 100}, {0, 1, 0, 1, 0, 1, 0}},
        {"30 fps: a wait holds the picture", 30, {0, 17, 117}, {0, 1, 3}},
    };
    for (const ClockCase& c : cases) {
        video::VideoClock clock(c.fps);
        std::int64_t total = 0;
        for (std::size_t i = 0; i < c.shownMs.size(); ++i) {
            EXPECT_EQ(clock.Shown(c.shownMs[i]), c.filled[i]) << c.name << ", frame " << i;
            total += c.filled[i];
        }
        clock.End();
        EXPECT_EQ(clock.Frames(), total + 1) << c.name << ": the last picture fills one";
        EXPECT_EQ(clock.StartMs(), c.shownMs.front()) << c.name;
    }
}

}  // namespace
