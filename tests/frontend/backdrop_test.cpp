// The menus' backdrops replace all drawn before with exactly their own
// pixels, as a clear and a blended copy would, though nothing clears the
// screen and the layer copies them without blending.
#include <gtest/gtest.h>

#include "assets/asset_names.h"
#include "assets/registry.h"
#include "front_end_run.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "shell/menu_drawing.h"

namespace {

TEST(MenuBackdrop, ReplacesAllDrawnBeforeWithItsOwnPixels) {
    for (assets::Asset picture :
         {assets::Asset(assets::kMainMenuPicture), assets::Asset(assets::kMenuGenericPicture)}) {
        const platform::Pixels drawn = frontend_test::DrawnFrame([&] {
            platform::SetDrawColour(255, 0, 0);
            platform::DrawFrame(assets::kItemsSheet, 100, 100, 1);
            platform::SetDrawColour(255, 255, 255);
            shell::DrawBackdrop(picture);
        });
        const auto bytes = assets::Lookup(picture.Name());
        platform::Pixels own;
        ASSERT_TRUE(bytes && platform::DecodePng(*bytes, own)) << picture.Name();
        EXPECT_TRUE(drawn.argb == own.argb) << picture.Name();
    }
}

}  // namespace
