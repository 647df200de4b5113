// The menus' backdrops are copied without blending: exactly the pixels of a
// clear and a blended copy, and blending is on again afterwards.
#include <gtest/gtest.h>

#include "assets/asset_names.h"
#include "front_end_run.h"
#include "platform/platform.h"
#include "shell/menu_drawing.h"

namespace {

// The backdrop between something drawn before it and something drawn over it with half opacity.
platform::Pixels Between(void (*backdrop)(std::string_view), std::string_view picture) {
    return frontend_test::DrawnFrame([&] {
        platform::SetDrawColour(255, 0, 0);
        platform::DrawEllipse(100, 100, 600, 400);
        platform::SetDrawColour(255, 255, 255);
        backdrop(picture);
        platform::SetDrawAlpha(0.5);
        platform::DrawFrame(assets::kItemsSheet, 500, 500, 1);
        platform::SetDrawAlpha(1.0);
    });
}

void ClearAndBlend(std::string_view picture) {
    platform::ClearScreen();
    platform::DrawFrame(picture, 0, 0, 0);
}

TEST(MenuBackdrop, GivesThePixelsOfAClearAndABlendedCopy) {
    for (std::string_view picture : {assets::kMainMenuPicture, assets::kMenuGenericPicture}) {
        EXPECT_TRUE(Between(shell::DrawBackdrop, picture).argb == Between(ClearAndBlend, picture).argb)
            << picture;
    }
}

}  // namespace
