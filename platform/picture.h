// A decoded picture in the form the art has: one palette index a pixel and
// the palette, or, for a picture of more than 256 colours, its 0xAARRGGBB
// pixels. Nothing of SDL or of the decoder: the layer keeps pictures, masks
// and collision shapes in this form and expands only what it draws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/png_codec.h"

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // 0xAARRGGBB per index; empty when argb holds the pixels
    std::vector<std::uint8_t> indices;   // row by row, when there is a palette
    std::vector<std::uint32_t> argb;     // row by row, when there is none

    bool Indexed() const { return !palette.empty(); }
    std::uint32_t At(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * width + x;
        return Indexed() ? palette[indices[i]] : argb[i];
    }
};

// False when the bytes are not a readable picture. A picture with a palette
// keeps it; any other keeps its pixels.
bool DecodePicture(std::span<const std::uint8_t> bytes, Picture& out);

// Every pixel as 0xAARRGGBB.
Pixels Expanded(const Picture& picture);

// The pixels of `rows` rows from `top` on as 0xAARRGGBB, into `out`.
void ExpandRows(const Picture& picture, int top, int rows, std::vector<std::uint32_t>& out);

// The same picture with a palette when it has at most 256 colours (ARGB
// values); false, and the picture untouched, when it has more.
bool MakeIndexed(Picture& picture);

}  // namespace platform
