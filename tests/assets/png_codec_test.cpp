// PNG round trips and mask reads.
#include "platform/png_codec.h"

#include <gtest/gtest.h>

#include "platform/mask.h"

namespace {

// A 3 by 2 picture of opaque colours, including one whose three channels all differ, so any mix-up
// of channels shows.
platform::Pixels Sample() {
    platform::Pixels p{3, 2, {0xFF000000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF123456u}};
    return p;
}

TEST(PngCodec, RoundTripKeepsEveryPixelOpaque) {
    std::vector<std::uint8_t> png;
    // The image is encoded as RGB without alpha, and decoding must restore each pixel with alpha
    // 0xFF.
    ASSERT_TRUE(platform::EncodePngRgb(Sample(), png));
    platform::Pixels back;
    ASSERT_TRUE(platform::DecodePng(png, back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.argb, Sample().argb);
}

// Encoding the same pixels twice must give the same bytes, which the art set's repeat-run test
// relies on.
TEST(PngCodec, SamePixelsGiveSameBytes) {
    std::vector<std::uint8_t> a, b;
    ASSERT_TRUE(platform::EncodePngRgb(Sample(), a));
    ASSERT_TRUE(platform::EncodePngRgb(Sample(), b));
    EXPECT_EQ(a, b);
}

TEST(PngCodec, RejectsGarbage) {
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    platform::Pixels p;
    EXPECT_FALSE(platform::DecodePng(junk, p));
}

TEST(Mask, ReadsOutsideThePictureAsOpaqueBlack) {
    // The mask is built from the sample's pixels, and MakeIndexed must succeed before any pixel is
    // read.
    platform::Mask m{Sample().width, Sample().height, {}, {}, Sample().argb};
    ASSERT_TRUE(platform::MakeIndexed(m));
    EXPECT_EQ(platform::ReadMaskPixel(m, 1, 0), 0xFFFF0000u);
    EXPECT_EQ(platform::ReadMaskPixel(m, 2, 1), 0xFF123456u);
    // The points are one past the width, negative x, one past the height, negative y, and a point
    // far beyond both edges.
    for (auto [x, y] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}, {2048, 700}})
        EXPECT_EQ(platform::ReadMaskPixel(m, x, y), 0xFF000000u) << x << "," << y;
}

}  // namespace
