// The fingerprint a build carries is what its embedded tables, masks and
// sprite sheets hash to, and other masks hash to another.
#include "shell/play_fingerprint.h"

#include <gtest/gtest.h>

#include "assets/asset_names.h"
#include "assets/registry.h"
#include "platform/mask.h"
#include "shell/run_state.h"

namespace {

TEST(PlayFingerprint, TheBuiltInValueIsWhatTheEmbeddedDataHashTo) {
    assets::ClearRegistry();
    ASSERT_TRUE(assets::RegisterEmbeddedAssets());
    EXPECT_EQ(shell::PlayFingerprint(), shell::FingerprintOfEmbeddedData());

    platform::Pixels walk = platform::Expanded(platform::LoadMaskPixels(assets::kWalkMask));
    walk.At(1000, 700) ^= 0x00010000u;
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(platform::EncodePngRgb(walk, png));
    assets::Register(assets::kWalkMask, png);
    EXPECT_NE(shell::PlayFingerprint(), shell::FingerprintOfEmbeddedData()) << "one pixel of a mask changed";
    assets::ClearRegistry();
}

}  // namespace
