// PNG decoding to 0xAARRGGBB pixels and encoding of 8-bit RGB and RGBA pictures.
// Used by the layer for pictures and masks, by frame capture and by the
// build-time generators.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Pixels row by row, each 0xAARRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& At(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// False when the bytes are not a readable PNG.
bool DecodePng(std::span<const std::uint8_t> png, Pixels& out);

// The size from the PNG's header alone; false when it cannot be read.
bool ReadPngSize(std::span<const std::uint8_t> png, int& width, int& height);

// 8-bit RGB without alpha (the alpha byte of each pixel is ignored), with a
// palette when the picture has at most 256 colours: the game's art then
// inflates a third of the bytes at start-up. Same pixels give the same bytes.
bool EncodePngRgb(const Pixels& pixels, std::vector<std::uint8_t>& png);
bool WritePngRgb(const Pixels& pixels, const std::string& path);

// 8-bit RGB with each pixel's alpha byte (the desktop's icons).
bool EncodePngRgba(const Pixels& pixels, std::vector<std::uint8_t>& png);
bool WritePngRgba(const Pixels& pixels, const std::string& path);

}  // namespace platform
