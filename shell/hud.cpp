// The level picture, the wall and the display line.
#include "shell/hud.h"

#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/game_progress.h"
#include "world/view.h"

namespace shell {
namespace {

constexpr std::size_t kScoreDigits = 6;
constexpr int kWallX = 808, kWallY = 570;
constexpr double kHudRow = 0.25, kHudAdvance = 16;

}  // namespace

std::string ScoreText(int score) {
    const std::string digits = platform::IntText(score);
    if (digits.size() >= kScoreDigits) return digits.substr(digits.size() - kScoreDigits);
    return std::string(kScoreDigits - digits.size(), '0') + digits;
}

void DrawLevelAndHud() {
    if (!platform::Draws()) return;  // nothing here is play: not even the texts are made
    // The level picture has no see-through pixel: copied without blending it
    // gives the same pixels for a fraction of the cost of a blended copy.
    platform::SelectBlend(platform::BlendMode::Solid);
    platform::DrawFrame(assets::kLevelPicture, 0, 0, world::ScreenHalf);
    platform::SelectBlend(platform::BlendMode::Alpha);
    // The wall stands on the left half only.
    if (actors::WallStrength > 0 && world::ScreenHalf == 0)
        platform::DrawFrame(assets::kWallSheet, kWallX, kWallY, actors::WallStrength);
    platform::DrawFontText("Score: " + ScoreText(world::Score), 0, kHudRow, kHudAdvance);
    platform::DrawFontText("Lives: " + platform::IntText(world::Lives), 20, kHudRow, kHudAdvance);
    platform::DrawFontText("Bonus: " + platform::IntText(world::Bonus), 36, kHudRow, kHudAdvance);
    platform::DrawFontText("Level: " + platform::IntText(world::Level), 55, kHudRow, kHudAdvance);
}

}  // namespace shell
