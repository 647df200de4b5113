// Pictures of the items and effects on the real level, written to captures/
// in the build tree for looking at: presents bobbing, bursts of every kind, a
// poof, and the wall coming down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "tests/items/items_fixture.h"
#include "world/level_tables.h"
#include "world/view.h"

namespace {

using items_test::ItemsTest;

// One frame of the world in the play loop's drawing order. The hero's own
// drawing is left out (it lands the chops itself); heroFrame, when not -1,
// is drawn at his place instead.
platform::Pixels Frame(int heroFrame = -1) {
    platform::ClearScreen();
    platform::DrawFrame(assets::kLevelPicture, 0, 0, world::ScreenHalf);
    if (actors::WallStrength > 0 && world::ScreenHalf == 0)
        platform::DrawFrame(assets::kWallSheet, 808, 570, actors::WallStrength);
    actors::UpdateParticles();
    actors::DrawWheelbarrow();
    actors::UpdateItems();
    if (heroFrame >= 0)
        platform::DrawFrame(assets::kHeroSheet, world::ScreenX(actors::HeroX), actors::HeroY, heroFrame);
    actors::UpdatePoofs();
    return items_test::Screen();
}

void Save(const platform::Pixels& picture, const std::string& name) {
    std::filesystem::create_directories("captures");
    EXPECT_TRUE(platform::WritePngRgb(picture, "captures/" + name + ".png")) << name;
}

void LayOutLevelOne() {
    auto layout = world::ItemLayoutTable(1);
    for (int i = 0; i < layout[0]; ++i)
        actors::CreateItem(layout[1 + 3 * i], layout[2 + 3 * i], layout[3 + 3 * i],
                           actors::ItemMotion::Lying);
    actors::BarrowX = world::BarrowStartX[0];
    actors::BarrowY = world::BarrowStartY;
    actors::WallStrength = 5;
}

TEST_F(ItemsTest, CapturePresentsBobbing) {
    LayOutLevelOne();
    platform::Pixels first = Frame();
    Save(first, "bobbing_left_0");
    for (int frame = 1; frame <= 45; ++frame) {
        platform::Pixels shown = Frame();
        if (frame % 15 == 0) Save(shown, "bobbing_left_" + std::to_string(frame));
        if (frame == 30) {
            EXPECT_FALSE(shown.argb == first.argb) << "half a bob later the presents have moved";
        }
    }
    world::ScreenHalf = 1;
    Save(Frame(), "bobbing_right");
}

TEST_F(ItemsTest, CaptureBurstsOfEveryKind) {
    LayOutLevelOne();
    const int x[] = {300, 420, 540, 660};
    for (int kind = 0; kind < 4; ++kind) actors::SpawnParticleBurst(x[kind], 160, kind);
    for (int frame = 0; frame <= 40; ++frame) {
        platform::Pixels shown = Frame();
        if (frame == 0 || frame == 8 || frame == 20 || frame == 40)
            Save(shown, "burst_" + std::to_string(frame));
    }
    EXPECT_FALSE(actors::ParticleList.empty()) << "some fragments last past their pause";
}

TEST_F(ItemsTest, CaptureAPoof) {
    world::ScreenHalf = 1;
    actors::SpawnPoof(1500, 320, actors::PoofSound::Silent);
    for (int frame = 0; frame < 30; ++frame) {
        platform::Pixels shown = Frame();
        if (frame % 6 == 0) Save(shown, "poof_" + std::to_string(frame / 6));
    }
    EXPECT_TRUE(actors::PoofList.empty());
}

TEST_F(ItemsTest, CaptureTheWallComingDown) {
    LayOutLevelOne();
    actors::HeroX = 823;
    actors::HeroY = 560;
    actors::Carried = 3;
    actors::CarriedAxeLife = 300;
    actors::Chopping = 1;
    constexpr int kChopping = 16, kStandingLeft = 5;
    platform::Pixels whole = Frame(kChopping);
    Save(whole, "wall_5");
    for (int blow = 1; blow <= 6; ++blow) {
        actors::LandWallBlow();
        platform::Pixels shown;
        for (int frame = 0; frame < 5; ++frame)
            shown = Frame(actors::Chopping == 1 ? kChopping : kStandingLeft);
        Save(shown, "wall_blow_" + std::to_string(blow));
    }
    // He steps back to the right: the axe he left stands where he was.
    actors::HeroX = 900;
    platform::Pixels after = Frame(kStandingLeft);
    Save(after, "wall_gone");
    EXPECT_FALSE(after.argb == whole.argb);
}

}  // namespace
