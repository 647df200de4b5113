// The display line: the score's six digits, and the whole line as drawn in play.
#include "shell/hud.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/effects.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/backend.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "tests/play/play_fixture.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"
#include "world/view.h"

namespace {

TEST(ScoreText, SixDigitsPaddedWithZerosOrTheLastSix) {
    struct Case {
        int score;
        const char* text;
    };
    // ScoreText keeps the score modulo 1000000, padded with zeros to six digits: 1234567 gives
    // "234567", and the largest int, 2147483647, gives "483647".
    const Case cases[] = {{0, "000000"},       {250, "000250"},     {999999, "999999"},
                          {1000000, "000000"}, {1234567, "234567"}, {2147483647, "483647"}};
    for (const Case& c : cases) EXPECT_EQ(shell::ScoreText(c.score), c.text) << c.score;
}

// The top 30 rows of a frame.
std::vector<std::uint32_t> TopRows(const platform::Pixels& frame) {
    // The argb buffer is row-major, so its first 30 × width entries are rows 0 to 29.
    return {frame.argb.begin(), frame.argb.begin() + 30 * frame.width};
}

// The display line as it should read, drawn over the left half of the level.
platform::Pixels ExpectedLine(const std::string& score) {
    // A separate one-frame run draws the reference line and captures frame 0. Lives 3, Bonus 4000
    // and Level 1 are fixed here, so the played run must show those values by its captured frame.
    testing_support::GameRun run;
    run.captures = {0};
    run.frameLimit = 1;
    run.play = [&] {
        platform::ClearScreen();
        platform::DrawFrame(assets::kLevelPicture, 0, 0, 0);
        platform::DrawFontText("Score: " + score, 0, 0.25, 16);
        platform::DrawFontText("Lives: 3", 20, 0.25, 16);
        platform::DrawFontText("Bonus: 4000", 36, 0.25, 16);
        platform::DrawFontText("Level: 1", 55, 0.25, 16);
        platform::ShowFrame();
    };
    return testing_support::RunGame(run).frameCaptures[0];
}

TEST(DisplayLine, ReadsTheScoreInSixDigitsBesideLivesBonusAndLevel) {
    struct Case {
        int score;
        std::string shown;
    };
    for (const Case& c : {Case{250, "000250"}, Case{1234567, "234567"}}) {
        play_test::PlayRun run;
        // The last of the four frames is captured, three frames after the score is set on frame 0.
        run.captures = {3};
        run.frameLimit = 4;
        run.onFrame = [&](int frame) {
            play_test::KeepHeroSafe();
            if (frame != 0) return;
            world::Score = c.score;
            // The elves' arrival bursts rise and could reach the line.
            actors::ParticleList.clear();
            actors::PoofList.clear();
        };
        auto result = play_test::RunGame(run);
        ASSERT_EQ(result.frameCaptures.count(3), 1u) << result.message;
        EXPECT_TRUE(TopRows(result.frameCaptures[3]) == TopRows(ExpectedLine(c.shown)))
            << "score " << c.score;
    }
}

platform::Pixels Screen() {
    // The dynamic_cast to a reference throws std::bad_cast if the installed backend is not a
    // HeadlessBackend.
    return dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).Capture();
}

// The game screen between what lies under it and what is drawn over it with
// half opacity, in play's blend mode.
platform::Pixels DrawnBetween(void (*drawScreen)()) {
    // A red-tinted item lies under the screen and a half-alpha item over it. If drawScreen changed
    // the blend mode, the draw colour or the alpha, the item drawn over it would come out unlike
    // the reference's, which shows that blending stays on.
    platform::SelectBlend(platform::BlendMode::Alpha);
    platform::ClearScreen();
    platform::SetDrawColour(255, 0, 0);
    platform::DrawFrame(assets::kItemsSheet, 100, 100, 1);
    platform::SetDrawColour(255, 255, 255);
    drawScreen();
    platform::SetDrawAlpha(0.5);
    platform::DrawFrame(assets::kItemsSheet, 500, 500, 1);
    platform::SetDrawAlpha(1.0);
    return Screen();
}

using HudTest = play_test::PlayFixture;

TEST_F(HudTest, TheLevelGivesTheSamePixelsAsABlendedCopyAndBlendingStaysOn) {
    // The reference line expects Lives, Bonus and Level to read 0 under this fixture. Only the
    // score and the wall frame are set.
    actors::WallStrength = 3;
    world::Score = 250;
    for (int half : {0, 1}) {
        world::ScreenHalf = half;
        const platform::Pixels ours = DrawnBetween(shell::DrawLevelAndHud);
        const platform::Pixels blended = DrawnBetween([] {
            platform::DrawFrame(assets::kLevelPicture, 0, 0, world::ScreenHalf);
            // The wall is drawn only on half 0, at 808,570, with WallStrength as its frame.
            if (world::ScreenHalf == 0)
                platform::DrawFrame(assets::kWallSheet, 808, 570, actors::WallStrength);
            platform::DrawFontText("Score: 000250", 0, 0.25, 16);
            platform::DrawFontText("Lives: 0", 20, 0.25, 16);
            platform::DrawFontText("Bonus: 0", 36, 0.25, 16);
            platform::DrawFontText("Level: 0", 55, 0.25, 16);
        });
        // Here the whole screen is compared, not just the display line.
        EXPECT_TRUE(ours.argb == blended.argb) << "half " << half;
    }
}

}  // namespace
