// Resampling the window icon for the desktop.
#include "generators/art/icon_sizes.h"

#include <cstdint>
#include <numeric>

namespace art {
namespace {

struct Sum {
    std::uint64_t r = 0, g = 0, b = 0, a = 0;  // colours weighted by alpha

    void Add(std::uint32_t pixel) {
        const std::uint32_t alpha = (pixel & 0x00FFFFFFu) == 0 ? 0 : 255;
        r += (pixel >> 16 & 0xFF) * alpha;
        g += (pixel >> 8 & 0xFF) * alpha;
        b += (pixel & 0xFF) * alpha;
        a += alpha;
    }

    std::uint32_t Average(std::uint64_t samples) const {
        if (a == 0) return 0;
        auto channel = [&](std::uint64_t weighted) {
            return static_cast<std::uint32_t>((weighted + a / 2) / a);
        };
        const auto alpha = static_cast<std::uint32_t>((a + samples / 2) / samples);
        return alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
    }
};

}  // namespace

platform::Pixels IconAtSize(const platform::Pixels& icon, int size) {
    // On a grid fine enough for both sizes every output pixel covers whole
    // cells, and every cell lies in one picture pixel.
    const int grid = std::lcm(icon.width, size);
    const int cellsPerPixel = grid / icon.width, cellsPerOutput = grid / size;
    platform::Pixels out{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Sum sum;
            for (int cy = y * cellsPerOutput; cy < (y + 1) * cellsPerOutput; ++cy)
                for (int cx = x * cellsPerOutput; cx < (x + 1) * cellsPerOutput; ++cx)
                    sum.Add(icon.At(cx / cellsPerPixel, cy / cellsPerPixel));
            out.At(x, y) = sum.Average(static_cast<std::uint64_t>(cellsPerOutput) * cellsPerOutput);
        }
    return out;
}

}  // namespace art
