// The game's pictures in the form the encoder takes: YUV 4:2:0 with BT.709's
// colours in the studio range (the encoder is told so). Done here rather than
// by ffmpeg: on the video's own thread it costs the game's nothing, and half
// the bytes of RGB go down the pipe.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/png_codec.h"

namespace video {

// `picture` at `scale` (1 or 2) times its size, each of its pixels a square
// of scale by scale, into the planes Y, Cb and Cr one after the other; Cb and
// Cr are the average over the 2 by 2 pixels of the video they cover. The
// picture's width and height are even.
void ToYuv420(const platform::Pixels& picture, int scale, std::vector<std::uint8_t>& planes);

}  // namespace video
