// The desktop icons: the window icon resampled, black turned transparent.
#include "generators/art/icon_sizes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// These are opaque ARGB colours with alpha 0xFF. A 0 in the expected pixels below is fully clear.
constexpr std::uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u,
                        kBlue = 0xFF0000FFu;

// The four pixels are given row by row: a and b form the top row, c and d the bottom.
platform::Pixels TwoByTwo(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    return {2, 2, {a, b, c, d}};
}

TEST(IconSizes, AveragesWhatEachPixelCoversWithBlackAsTransparent) {
    struct Case {
        platform::Pixels picture;
        int size;
        std::vector<std::uint32_t> expected;
        const char* what;
    };
    // Second case: one output pixel covers all four, and the two black ones count as clear, so
    // alpha is half (0x80) while the colour is averaged over the white ones only. Third case: the
    // middle top pixel covers half red and half green, so red = 0xFF/2 and green = 0xFF/2, both
    // rounded to 0x80. The centre covers all four, giving each channel (0xFF+0xFF)/4, rounded to
    // 0x80.
    const Case cases[] = {
        {TwoByTwo(kWhite, kBlack, kBlack, kWhite),
         4,
         {kWhite, kWhite, 0, 0, kWhite, kWhite, 0, 0, 0, 0, kWhite, kWhite, 0, 0, kWhite, kWhite},
         "twice the size: each pixel doubled, black clear"},
        {TwoByTwo(kWhite, kBlack, kBlack, kWhite), 1, {0x80FFFFFFu}, "half clear: half alpha, colour kept"},
        {TwoByTwo(kRed, kGreen, kBlue, kWhite),
         3,
         {kRed, 0xFF808000u, kGreen, 0xFF800080u, 0xFF808080u, 0xFF80FF80u, kBlue, 0xFF8080FFu, kWhite},
         "one and a half: the middle pixels share their neighbours"},
    };
    // Each case checks the requested square size and every pixel in row order.
    for (const Case& c : cases) {
        platform::Pixels icon = art::IconAtSize(c.picture, c.size);
        EXPECT_EQ(icon.width, c.size) << c.what;
        EXPECT_EQ(icon.height, c.size) << c.what;
        EXPECT_EQ(icon.argb, c.expected) << c.what;
    }
}

}  // namespace
