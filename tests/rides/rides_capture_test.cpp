// Captured frames of the lifts, carts, lamps and the minecart panel over the
// level picture, written to captures/ in the build tree for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "actors/cart_rides.h"
#include "actors/hero_state.h"
#include "actors/lift_rides.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "tests/game_run.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/lamps.h"
#include "world/lifts.h"
#include "world/view.h"

namespace {

// The furniture as a level set-up builds it, the hero riding the given cart.
void Furnish(int half, int riddenCart) {
    world::LoadCarts();
    world::LoadLamps();
    world::LoadLifts();
    world::ScreenHalf = half;
    world::carts& cart = world::CartList[riddenCart];
    cart.ManInside = 5;
    actors::InCart = 1;
    actors::HeroY = cart.ypos;
}

// One frame of the furniture over the level picture, after `frames` frames of motion.
void ShowFurniture(int frames) {
    for (int frame = 0; frame <= frames; ++frame) {
        platform::ClearScreen();
        platform::DrawFrame(assets::kLevelPicture, 0, 0, world::ScreenHalf);
        actors::UpdateLifts();
        world::UpdateLamps();
        actors::UpdateCarts();
        platform::ShowFrame();
    }
}

struct Shot {
    std::string name;
    std::function<void()> program;
    int frame;
};

TEST(RidesCapture, LiftsCartsLampsAndThePanel) {
    const Shot shots[] = {
        {"right_half_lifts_and_rider",
         [] {
             Furnish(1, 2);
             ShowFurniture(150);
         },
         150},
        {"left_half_cart_rider_and_lamps",
         [] {
             Furnish(0, 0);
             ShowFurniture(60);
         },
         60},
        {"cart_panel",
         [] {
             Furnish(0, 1);
             world::CartList[1].ManInside = 0;  // the cart takes him in after the panel
             ShowFurniture(30);
             world::FirstCartInfo = 1;
             platform::ClearScreen();
             platform::DrawFrame(assets::kLevelPicture, 0, 0, 0);
             actors::ShowCartInfo();
         },
         31},
    };
    std::filesystem::create_directories("captures");
    for (const Shot& shot : shots) {
        testing_support::GameRun run;
        run.script = "idle tap Space\n";
        run.frameLimit = shot.frame + 1;
        run.captures = {shot.frame};
        run.play = shot.program;
        shell::HeadlessResult result = testing_support::RunGame(run);
        ASSERT_EQ(result.frameCaptures.count(shot.frame), 1u) << shot.name << ": " << result.message;
        EXPECT_TRUE(platform::WritePngRgb(result.frameCaptures[shot.frame], "captures/" + shot.name + ".png"))
            << shot.name;
    }
}

}  // namespace
