// The picture in windows of any size: whole steps where they fit, shrunk to
// fit otherwise, centred; pointer positions mapped back to picture pixels.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

using platform::Area;
using platform::FitPicture;
using platform::Point;
using platform::Size;

// The picture's own size, the same in every case.
constexpr Size kPicture{1024, 768};

struct FitCase {
    Size output;
    Area expected;
    const char* why;
};

// The scale is the smaller of the width and height ratios, taken down to a whole step when at
// least 1. For 1920x1080 the ratios are 1.875 and 1.406, so one step, with bars of (1920-1024)/2 =
// 448 and (1080-768)/2 = 156. Below 1 the picture shrinks exactly: 1000x500 gives 500/768, a width
// of 666.7 stored as 667, and x = (1000-667)/2 = 166.5 taken as 166.
TEST(PictureFit, WholeStepsWhereTheyFitElseShrunkAndAlwaysCentred) {
    const FitCase cases[] = {
        {{1024, 768}, {0, 0, 1024, 768}, "the picture's own size"},
        {{1920, 1080}, {448, 156, 1024, 768}, "1.4 times would fit: one step, bars all round"},
        {{2048, 1536}, {0, 0, 2048, 1536}, "twice the size"},
        {{3840, 2160}, {896, 312, 2048, 1536}, "a 4K screen: two steps"},
        {{2100, 1536}, {26, 0, 2048, 1536}, "two steps, bars at the sides"},
        {{800, 600}, {0, 0, 800, 600}, "smaller, same shape"},
        {{800, 800}, {0, 100, 800, 600}, "smaller and tall: bars above and below"},
        {{1000, 500}, {166, 0, 667, 500}, "smaller and wide: bars at the sides"},
        {{0, 0}, {0, 0, 0, 0}, "a window with no pixels (minimised)"},
    };
    for (const auto& c : cases) {
        const Area got = FitPicture(c.output, kPicture);
        EXPECT_EQ((std::array{got.x, got.y, got.width, got.height}),
                  (std::array{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
            << c.why;
    }
}

struct PointerCase {
    Size window, output;  // window units and pixels: HiDPI makes them differ
    Point at;             // window units
    Point expected;       // picture pixel
    const char* why;
};

// As the cases show, a window unit's centre is carried into output pixels, then into the picture,
// and rounded down. At twice the size, 1025.5/2 = 512.75 gives 512. In the bars, 447.5 - 448 =
// -0.5 floors to -1, not 0. At half size, 256.5 × 2 = 513. Positions off the picture are not
// clamped, so past the far corner gives 1024,768.
TEST(PictureFit, PointerPositionsMapToPicturePixelsAtEverySize) {
    const PointerCase cases[] = {
        {{1024, 768}, {1024, 768}, {0, 0}, {0, 0}, "1:1, top-left"},
        {{1024, 768}, {1024, 768}, {1023, 767}, {1023, 767}, "1:1, bottom-right"},
        {{2048, 1536}, {2048, 1536}, {1025, 767}, {512, 383}, "twice: two window pixels a picture pixel"},
        {{2048, 1536}, {2048, 1536}, {2047, 1535}, {1023, 767}, "twice, bottom-right"},
        {{1920, 1080}, {1920, 1080}, {448, 156}, {0, 0}, "picture's corner inside the bars"},
        {{1920, 1080}, {1920, 1080}, {447, 155}, {-1, -1}, "in the bars: off the picture"},
        {{1920, 1080}, {1920, 1080}, {1472, 924}, {1024, 768}, "past the picture's far corner"},
        {{512, 384}, {512, 384}, {256, 192}, {513, 385}, "half size: the centre of what it covers"},
        {{800, 800}, {800, 800}, {400, 100}, {512, 0}, "shrunk with bars above"},
        {{1024, 768}, {2048, 1536}, {512, 384}, {512, 384}, "HiDPI window of picture size, units"},
        {{1024, 768}, {2048, 1536}, {1023, 767}, {1023, 767}, "HiDPI, bottom-right"},
        {{960, 540},
         {1920, 1080},
         {224, 78},
         {1, 1},
         "HiDPI with bars: a unit spans two pixels, its centre the second"},
    };
    for (const auto& c : cases) {
        const Point got = platform::PicturePoint(c.at, c.window, c.output, kPicture);
        EXPECT_EQ((std::array{got.x, got.y}), (std::array{c.expected.x, c.expected.y})) << c.why;
    }
}

// WindowPoint is the reverse mapping. A picture pixel sent to the window and read back must be the
// same pixel, exactly so whenever the picture is drawn at one or more whole steps.
TEST(PictureFit, APictureCentreWarpedToIsReadBackAsTheSamePixel) {
    const std::pair<Size, Size> windows[] = {
        {{1024, 768}, {1024, 768}}, {{2048, 1536}, {2048, 1536}}, {{1920, 1080}, {1920, 1080}},
        {{700, 500}, {700, 500}},   {{1024, 768}, {2048, 1536}},
    };
    for (const auto& [window, output] : windows) {
        for (Point p : {Point{512, 384}, Point{0, 0}, Point{1023, 767}, Point{37, 700}}) {
            const Point back = platform::PicturePoint(platform::WindowPoint(p, window, output, kPicture),
                                                      window, output, kPicture);
            // Shrunk, several picture pixels share a window pixel.
            const int slack = output.width < kPicture.width ? 2 : 0;
            // Of these outputs, only 700 pixels is narrower than the picture, so only that case
            // gets a slack of two.
            EXPECT_NEAR(back.x, p.x, slack) << window.width << "x" << window.height;
            EXPECT_NEAR(back.y, p.y, slack) << window.width << "x" << window.height;
        }
    }
}

}  // namespace
