// ToYuv420: BT.709's studio-range values (within one step of the exact
// ones), the colour of a block the average of its pixels', and at twice the
// size each pixel a square of four with its own colour.
#include "tools/video/yuv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Yuv {
    double y, cb, cr;
};

// The exact values of BT.709 in the studio range.
Yuv Bt709(double red, double green, double blue) {
    const double luma = 0.2126 * red + 0.7152 * green + 0.0722 * blue;
    return {16 + 219 / 255.0 * luma, 128 + 112 / 255.0 * (blue - luma) / (1 - 0.0722),
            128 + 112 / 255.0 * (red - luma) / (1 - 0.2126)};
}

// The planes of a 2 by 2 picture in one colour: four Y, one Cb, one Cr.
std::vector<std::uint8_t> Plain(std::uint32_t argb) {
    std::vector<std::uint8_t> planes;
    video::ToYuv420({2, 2, std::vector<std::uint32_t>(4, argb)}, 1, planes);
    return planes;
}

TEST(Yuv, GivesBt709StudioRangeValues) {
    const std::uint32_t colours[] = {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFFFF0000, 0xFF00FF00,
                                     0xFF0000FF, 0xFF3C2A1E, 0xFFE8C84A, 0x00FF0000};
    for (const std::uint32_t argb : colours) {
        const std::vector<std::uint8_t> planes = Plain(argb);
        ASSERT_EQ(planes.size(), 6u);
        const Yuv exact = Bt709((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(planes[i], exact.y, 1.0) << std::hex << argb;
        EXPECT_NEAR(planes[4], exact.cb, 1.0) << std::hex << argb;
        EXPECT_NEAR(planes[5], exact.cr, 1.0) << std::hex << argb;
    }
    // The ends of the range exactly: black, white and grey without colour.
    EXPECT_EQ(Plain(0xFF000000), (std::vector<std::uint8_t>{16, 16, 16, 16, 128, 128}));
    EXPECT_EQ(Plain(0xFFFFFFFF), (std::vector<std::uint8_t>{235, 235, 235, 235, 128, 128}));
    EXPECT_EQ(Plain(0xFF808080)[4], 128);
    EXPECT_EQ(Plain(0xFF808080)[5], 128);
}

constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

TEST(Yuv, ABlocksColourIsItsPixelsAverage) {
    std::vector<std::uint8_t> planes;
    video::ToYuv420({2, 2, {kRed, kBlue, kBlack, kWhite}}, 1, planes);
    ASSERT_EQ(planes.size(), 6u);
    EXPECT_EQ(planes[0], Plain(kRed)[0]);
    EXPECT_EQ(planes[1], Plain(kBlue)[0]);
    EXPECT_EQ(planes[2], Plain(kBlack)[0]);
    EXPECT_EQ(planes[3], Plain(kWhite)[0]);
    const Yuv average = Bt709((255 + 0 + 0 + 255) / 4.0, 255 / 4.0, (0 + 255 + 0 + 255) / 4.0);
    EXPECT_NEAR(planes[4], average.cb, 1.0);
    EXPECT_NEAR(planes[5], average.cr, 1.0);
}

TEST(Yuv, TwiceTheSizeMakesEachPixelASquareOfFourWithItsOwnColour) {
    std::vector<std::uint8_t> planes;
    video::ToYuv420({2, 2, {kRed, kBlue, kBlack, kWhite}}, 2, planes);
    const std::uint8_t red = Plain(kRed)[0], blue = Plain(kBlue)[0], black = Plain(kBlack)[0],
                       white = Plain(kWhite)[0];
    std::vector<std::uint8_t> expected{red,   red,   blue,  blue,  red,   red,   blue,  blue,  //
                                       black, black, white, white, black, black, white, white};
    for (const int plane : {4, 5})
        for (const std::uint32_t argb : {kRed, kBlue, kBlack, kWhite}) expected.push_back(Plain(argb)[plane]);
    EXPECT_EQ(planes, expected);
}

}  // namespace
