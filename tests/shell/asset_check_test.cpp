// The start-up's self-check: a misspelt, missing or broken asset is an error
// naming it, not a blank picture or a silent sound.
#include "shell/asset_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "assets/asset_names.h"
#include "assets/registry.h"
#include "platform/platform.h"

namespace {

// Every test starts and ends with the registry holding exactly the embedded assets, so a test that
// registers broken bytes cannot leak them into the next one.
class AssetCheck : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    // ClearRegistry comes first so the later Register calls replace nothing stale. The ASSERT_TRUE
    // only returns from Restore, not from the calling test, because gtest assertions return from
    // the function they are written in.
    static void Restore() {
        assets::ClearRegistry();
        ASSERT_TRUE(assets::RegisterEmbeddedAssets());
    }
    // Dereferences the lookup result unchecked, so the name must already be registered; callers
    // use it right after Restore, when every embedded name is.
    static assets::Bytes BytesOf(std::string_view name) { return *assets::Lookup(name); }
};

// Twelve bytes of plain text with no picture or sound header, used wherever an asset must fail to
// decode.
const std::array<std::uint8_t, 12> kGarbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r'};

TEST_F(AssetCheck, EveryEmbeddedAssetIsRegisteredAndDecodes) {
    // FindAssetFault reports the first fault as text and std::nullopt when every named asset is
    // present and decodes; CheckEmbeddedAssets is the start-up form, which throws instead.
    EXPECT_EQ(shell::FindAssetFault(assets::kAssetNames), std::nullopt);
    EXPECT_NO_THROW(shell::CheckEmbeddedAssets());
}

TEST_F(AssetCheck, AMisspeltNameIsReportedByName) {
    // The misspelt name sits between two real ones, and only it appears in the fault. The doubled
    // backslash in the literal is one backslash in the name.
    const std::vector<std::string_view> names{assets::kMainMenuPicture, "gfx\\mainmneu.png",
                                              assets::kBlipSound};
    EXPECT_EQ(shell::FindAssetFault(names), "snatchkin: embedded asset gfx\\mainmneu.png is missing");
}

TEST_F(AssetCheck, BrokenBytesAreReportedByName) {
    struct Case {
        std::string_view name;
        assets::Bytes bytes;
        const char* fault;
    };
    // The four cases are: text bytes, a real picture of the wrong size (the font sheet, 160 by
    // 180, where the icon must be 64 by 64), picture bytes under a sound's name, and empty bytes,
    // which count as missing rather than undecodable.
    const Case cases[] = {
        {assets::kIconPicture, kGarbage, "snatchkin: embedded asset gfx\\icon.png does not decode"},
        {assets::kIconPicture, BytesOf(assets::kFontSheet),
         "snatchkin: embedded asset gfx\\icon.png does not decode to 64 by 64 pixels (it has 160 by 180)"},
        {assets::kBlipSound, BytesOf(assets::kIconPicture),
         "snatchkin: embedded asset snd\\BlipSND.ogg does not decode"},
        {assets::kDeadSound, {}, "snatchkin: embedded asset snd\\DeadSND.ogg is missing"},
    };
    for (const Case& c : cases) {
        // The registry is restored on each pass so that only this case's asset is broken; Register
        // then replaces the embedded entry under the same name.
        Restore();
        assets::Register(c.name, c.bytes);
        EXPECT_EQ(shell::FindAssetFault(assets::kAssetNames), c.fault);
    }
}

// A headless run reads only the pictures' headers: the size is still
// checked, the pixels are decoded when they are first drawn or tested.
TEST_F(AssetCheck, HeadlessPicturesAreCheckedByTheirHeader) {
    assets::Bytes icon = BytesOf(assets::kIconPicture);
    // Cutting the last 20 bytes keeps the header and its size whole, so the header check passes
    // while a full decode fails.
    assets::Register(assets::kIconPicture, icon.first(icon.size() - 20));
    EXPECT_EQ(shell::FindAssetFault(assets::kAssetNames, shell::PictureCheck::Header), std::nullopt);
    EXPECT_EQ(shell::FindAssetFault(assets::kAssetNames),
              "snatchkin: embedded asset gfx\\icon.png does not decode");
    // The font sheet's header states 160 by 180, so even the header-only check catches the wrong
    // size.
    assets::Register(assets::kIconPicture, BytesOf(assets::kFontSheet));
    EXPECT_EQ(
        shell::FindAssetFault(assets::kAssetNames, shell::PictureCheck::Header),
        "snatchkin: embedded asset gfx\\icon.png does not decode to 64 by 64 pixels (it has 160 by 180)");
}

TEST_F(AssetCheck, TheStartUpStepFailsWithTheFault) {
    assets::Register(assets::kEmptyDialogPicture, kGarbage);
    // FAIL runs only if nothing was thrown; the caught error's what() carries the same line that
    // FindAssetFault would give.
    try {
        shell::CheckEmbeddedAssets();
        FAIL() << "a broken picture passed the check";
    } catch (const platform::FatalError& failure) {
        EXPECT_STREQ(failure.what(), "snatchkin: embedded asset gfx\\emptydialog.png does not decode");
    }
}

}  // namespace
