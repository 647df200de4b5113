// Pictures in palette form: the embedded art decodes to exactly its pixels,
// collisions over opacity bits answer as pixel by pixel, masks take new colours.
#include "platform/picture.h"

#include <gtest/gtest.h>

#include "assets/asset_names.h"
#include "assets/asset_table.h"
#include "assets/registry.h"
#include "platform/image_store.h"
#include "platform/mask.h"

namespace {

// Registers the embedded assets afresh for each test so that Lookup and FindAsset find them. It
// clears the registry afterwards so that no state carries into other tests.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets::ClearRegistry();
        ASSERT_TRUE(assets::RegisterEmbeddedAssets());
    }
    void TearDown() override { assets::ClearRegistry(); }
};

// Each non-sound asset is decoded twice: to palette form, and to plain ARGB through DecodePng. The
// palette form must be indexed, have one index per pixel, and expand back to exactly the decoded
// pixels.
TEST_F(PictureTest, EveryEmbeddedPictureKeepsItsPaletteAndExpandsToItsPixels) {
    for (const assets::AssetInfo& info : assets::AssetTable()) {
        if (info.kind == assets::Kind::Sound) continue;
        const auto bytes = assets::Lookup(info.name);
        ASSERT_TRUE(bytes) << info.name;
        platform::Picture picture;
        platform::Pixels pixels;
        ASSERT_TRUE(platform::DecodePicture(*bytes, picture)) << info.name;
        ASSERT_TRUE(platform::DecodePng(*bytes, pixels)) << info.name;
        EXPECT_TRUE(picture.Indexed()) << info.name;
        EXPECT_EQ(picture.indices.size(), pixels.argb.size()) << info.name;
        EXPECT_TRUE(platform::Expanded(picture).argb == pixels.argb) << info.name;
    }
}

// The shipped sheets that collide, placed around each other: the bits'
// answer is the pixels' (black is see-through).
TEST_F(PictureTest, FramesOverlapAnswersAsPixelByPixel) {
    // Builds a frame sheet from an asset, using its registered cell size and frame count.
    auto load = [](std::string_view name) {
        const assets::AssetInfo* info = assets::FindAsset(name);
        platform::Picture picture;
        EXPECT_TRUE(platform::DecodePicture(*assets::Lookup(name), picture)) << name;
        return platform::MakeImage(std::string(name), std::move(picture), info->cellWidth, info->cellHeight,
                                   0, info->frames);
    };
    const platform::LoadedImage hero = load(assets::kHeroSheet);
    const platform::LoadedImage elf = load(assets::kElfSheet);
    const platform::LoadedImage cart = load(assets::kMinecartSheet);
    // Reference answer: walk the rectangle where the two placed frames overlap, and report a hit
    // where both pixels have non-zero RGB. Masking with 0xFFFFFF ignores alpha, so black counts as
    // see-through. When the frames do not overlap, the loop bounds cross and the answer is false.
    auto byPixels = [](const platform::LoadedImage& a, int xa, int ya, int fa, const platform::LoadedImage& b,
                       int xb, int yb, int fb) {
        // A screen position maps into the sheet as the cell's corner plus its offset from where
        // the frame is placed.
        const platform::Cell ca = a.CellOf(fa), cb = b.CellOf(fb);
        for (int y = std::max(ya, yb); y < std::min(ya + ca.height, yb + cb.height); ++y)
            for (int x = std::max(xa, xb); x < std::min(xa + ca.width, xb + cb.width); ++x)
                if ((a.picture.At(ca.x + x - xa, ca.y + y - ya) & 0xFFFFFFu) != 0 &&
                    (b.picture.At(cb.x + x - xb, cb.y + y - yb) & 0xFFFFFFu) != 0)
                    return true;
        return false;
    };
    int touching = 0;
    // The hero's frames 0, 5 and 11 are tried against both other sheets at every placement on a
    // grid around it.
    for (const platform::LoadedImage* other : {&elf, &cart})
        for (int frame : {0, 5, 11})
            for (int dy = -70; dy <= 70; dy += 7)
                for (int dx = -70; dx <= 70; dx += 3) {
                    // The other frame is reduced modulo its frame count, so it always names a
                    // frame the sheet has.
                    const int otherFrame = frame % other->frameCount;
                    const bool expected =
                        byPixels(hero, 100, 100, frame, *other, 100 + dx, 100 + dy, otherFrame);
                    touching += expected ? 1 : 0;
                    // ASSERT stops at the first disagreement rather than repeating it over
                    // thousands of placements.
                    ASSERT_EQ(platform::FramesOverlap(hero, 100, 100, frame, *other, 100 + dx, 100 + dy,
                                                      otherFrame),
                              expected)
                        << other->name << " frame " << otherFrame << " at " << dx << "," << dy
                        << " from the hero's frame " << frame;
                }
    // The grid has 2 sheets × 3 frames × 21 rows (-70 to 70 by 7) × 47 columns (-70 to 70 by 3),
    // which is 5922 placements, and the upper bound needs some of them to miss.
    EXPECT_GT(touching, 100);  // the placements do touch, and not everywhere
    EXPECT_LT(touching, 6 * 21 * 47);
}

// The mask starts 300 pixels wide, all black. Painting 255 new colours brings the palette to 256,
// and a colour it already has changes nothing. A 257th colour forces the unindexed form, and every
// pixel reads back its colour either way.
TEST(Mask, NewColoursJoinThePaletteUntilThereAreMoreThan256) {
    platform::Mask mask{300, 1, {0xFF000000u}, std::vector<std::uint8_t>(300, 0), {}};
    // The colours 0xFF000001 upward are each distinct from the palette's black.
    for (int x = 0; x < 255; ++x) platform::PaintMaskPixel(mask, x, 0, 0xFF000001u + x);
    EXPECT_TRUE(mask.Indexed());
    EXPECT_EQ(mask.palette.size(), 256u);
    platform::PaintMaskPixel(mask, 290, 0, 0xFF000005u);  // a colour it has
    EXPECT_TRUE(mask.Indexed());
    platform::PaintMaskPixel(mask, 299, 0, 0xFFABCDEFu);
    EXPECT_FALSE(mask.Indexed());
    for (int x = 0; x < 255; ++x) ASSERT_EQ(platform::ReadMaskPixel(mask, x, 0), 0xFF000001u + x) << x;
    EXPECT_EQ(platform::ReadMaskPixel(mask, 290, 0), 0xFF000005u);
    EXPECT_EQ(platform::ReadMaskPixel(mask, 298, 0), 0xFF000000u);
    EXPECT_EQ(platform::ReadMaskPixel(mask, 299, 0), 0xFFABCDEFu);
    EXPECT_EQ(platform::ReadMaskPixel(mask, 300, 0), 0xFF000000u);  // outside
}

// Each picture has two rows of `colours` pixels, so every colour appears twice. Multiples of 977
// stay distinct and below 2^24 (256 × 977 = 250112), so they never reach the alpha byte.
// MakeIndexed reports and makes the change only for 256 colours or fewer, and expansion gives back
// the original pixels in both cases.
TEST(Picture, MakeIndexedKeepsThePixelsOfAtMost256Colours) {
    for (int colours : {1, 256, 257}) {
        platform::Picture picture{colours, 2, {}, {}, {}};
        for (int i = 0; i < 2 * colours; ++i)
            picture.argb.push_back(0xFF000000u + static_cast<std::uint32_t>(i % colours) * 977u);
        const std::vector<std::uint32_t> before = picture.argb;
        EXPECT_EQ(platform::MakeIndexed(picture), colours <= 256) << colours;
        EXPECT_EQ(picture.Indexed(), colours <= 256) << colours;
        EXPECT_TRUE(platform::Expanded(picture).argb == before) << colours;
    }
}

}  // namespace
