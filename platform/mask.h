// Terrain masks: embedded pictures kept in memory for pixel reads, never drawn,
// in palette form (a byte a pixel): the game only compares colour keys.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/picture.h"

namespace platform {

using Mask = Picture;

// Decodes the registered picture; an empty mask when the name is unknown.
Mask LoadMaskPixels(std::string_view assetName);

// The pixel as 0xAARRGGBB. A point outside the picture reads as opaque black,
// which matches no key in a shipped mask: the hero's probes can reach past
// the right edge of the world.
inline std::uint32_t ReadMaskPixel(const Mask& mask, int x, int y) {
    if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) return 0xFF000000u;
    return mask.At(x, y);
}

// Sets a pixel inside the mask (tests and tools paint masks of their own); a
// colour new to a palette joins it, and a 257th turns the mask into
// 0xAARRGGBB pixels.
void PaintMaskPixel(Mask& mask, int x, int y, std::uint32_t argb);

}  // namespace platform
