// The desktop's icons: the game's window icon at the sizes desktops ask for.
#pragma once

#include <array>

#include "platform/png_codec.h"

namespace art {

// Square sizes in pixels, as the icon theme's folders name them (NxN).
inline constexpr std::array kDesktopIconSizes{16, 24, 32, 48, 64, 128, 256};

// The square picture at `size` pixels, with the game's transparent colour
// (pure black) as alpha 0: each pixel of the result is the average of the
// part of the picture it covers, so whole multiples of the picture's size
// stay sharp and smaller sizes keep the edges smooth.
platform::Pixels IconAtSize(const platform::Pixels& icon, int size);

}  // namespace art
