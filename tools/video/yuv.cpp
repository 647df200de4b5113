// The game's pictures as YUV 4:2:0. Every pixel of every frame passes here:
// the loops are kept plain, bytes in and 16-bit sums, for the compiler to
// vectorize (this file is built with -O3).
#include "tools/video/yuv.h"

#include <bit>
#include <cstring>

namespace video {
namespace {

static_assert(std::endian::native == std::endian::little,
              "a pixel's bytes are read as blue, green, red, alpha");
constexpr int kBlue = 0, kGreen = 1, kRed = 2;

// BT.709: the share of red and blue in the light. Studio range: Y from 16 to
// 235, Cb and Cr from 16 to 240 around 128. Weights in 8-bit fixed point, so
// that a weighted sum of 8-bit values fits 16 bits.
constexpr double kRedShare = 0.2126;
constexpr double kBlueShare = 0.0722;
constexpr double kGreenShare = 1 - kRedShare - kBlueShare;

constexpr int Fixed(double weight) { return static_cast<int>(weight * 256 + (weight < 0 ? -0.5 : 0.5)); }

constexpr int kLumaRed = Fixed(219.0 / 255 * kRedShare);
constexpr int kLumaGreen = Fixed(219.0 / 255 * kGreenShare);
constexpr int kLumaBlue = Fixed(219.0 / 255 * kBlueShare);
// Grey has no colour: the weights of Cb and of Cr each sum to nothing.
constexpr int kCbRed = Fixed(-112.0 / 255 * kRedShare / (1 - kBlueShare));
constexpr int kCbBlue = Fixed(112.0 / 255);
constexpr int kCbGreen = -kCbRed - kCbBlue;
constexpr int kCrRed = Fixed(112.0 / 255);
constexpr int kCrBlue = Fixed(-112.0 / 255 * kBlueShare / (1 - kRedShare));
constexpr int kCrGreen = -kCrRed - kCrBlue;

// The Y of `count` pixels, each `kScale` times across.
template <int kScale>
void LumaRow(const std::uint8_t* __restrict pixels, std::uint8_t* __restrict luma, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* p = pixels + 4 * i;
        const auto y = static_cast<std::uint8_t>(
            ((kLumaRed * p[kRed] + kLumaGreen * p[kGreen] + kLumaBlue * p[kBlue] + 128) >> 8) + 16);
        for (int k = 0; k < kScale; ++k) luma[kScale * i + k] = y;
    }
}

// The Cb and Cr of `count` 2 by 2 blocks of the video from the rows of
// pixels over them: at twice the size a block is one pixel, else four.
template <int kScale>
void ChromaRow(const std::uint8_t* __restrict top, const std::uint8_t* __restrict bottom,
               std::uint8_t* __restrict cb, std::uint8_t* __restrict cr, int count) {
    constexpr int kAcross = 8 / kScale;          // bytes from one block's pixels to the next's
    constexpr int kRight = kScale == 1 ? 4 : 0;  // the block's right-hand pixel
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* t = top + kAcross * i;
        const std::uint8_t* b = bottom + kAcross * i;
        const int red = (t[kRed] + t[kRight + kRed] + b[kRed] + b[kRight + kRed] + 2) >> 2;
        const int green = (t[kGreen] + t[kRight + kGreen] + b[kGreen] + b[kRight + kGreen] + 2) >> 2;
        const int blue = (t[kBlue] + t[kRight + kBlue] + b[kBlue] + b[kRight + kBlue] + 2) >> 2;
        cb[i] =
            static_cast<std::uint8_t>(((kCbRed * red + kCbGreen * green + kCbBlue * blue + 128) >> 8) + 128);
        cr[i] =
            static_cast<std::uint8_t>(((kCrRed * red + kCrGreen * green + kCrBlue * blue + 128) >> 8) + 128);
    }
}

template <int kScale>
void Convert(const platform::Pixels& picture, std::uint8_t* luma, std::uint8_t* cb, std::uint8_t* cr) {
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(picture.argb.data());
    const auto rowBytes = 4 * static_cast<std::size_t>(picture.width);
    const auto width = static_cast<std::size_t>(picture.width) * kScale;
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = luma + y * kScale * width;
        LumaRow<kScale>(pixels + y * rowBytes, row, picture.width);
        for (int k = 1; k < kScale; ++k) std::memcpy(row + k * width, row, width);
    }
    for (int block = 0; block < picture.height * kScale / 2; ++block) {
        const std::uint8_t* top = pixels + (2 * block / kScale) * rowBytes;
        ChromaRow<kScale>(top, kScale == 1 ? top + rowBytes : top, cb + block * width / 2,
                          cr + block * width / 2, static_cast<int>(width / 2));
    }
}

}  // namespace

void ToYuv420(const platform::Pixels& picture, int scale, std::vector<std::uint8_t>& planes) {
    const auto lumaSize = static_cast<std::size_t>(picture.width) * picture.height * scale * scale;
    planes.resize(lumaSize * 3 / 2);
    std::uint8_t* const luma = planes.data();
    std::uint8_t* const cb = luma + lumaSize;
    std::uint8_t* const cr = cb + lumaSize / 4;
    if (scale == 2)
        Convert<2>(picture, luma, cb, cr);
    else
        Convert<1>(picture, luma, cb, cr);
}

}  // namespace video
