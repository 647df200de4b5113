// The bot hauls a wheelbarrow that stands east of the lift shafts over to the
// west once the presents left are quicker to fetch from there, crossing both
// shafts on the cages; a present left far from there keeps it where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "shell/headless_run.h"
#include "tests/replays/game_start.h"
#include "tools/bot/bot_game.h"
#include "tools/bot/planner.h"
#include "world/game_progress.h"

namespace {

using replays::kStartAGame;
constexpr int kWestShaft = 1096, kBarrowWidth = 64;

// The wheelbarrow put where layout 4 has it, the elves gone, and the hero on
// the top floor at its handles, facing right.
void AtAnEasternWheelbarrow(const bot::HeroMap& map) {
    actors::ElfList.clear();
    actors::BarrowX = 1600;
    for (const bot::Spot& s : map.spots)
        if (s.y == actors::BarrowY && s.x >= actors::BarrowX - 36 && s.x <= actors::BarrowX - 24) {
            actors::HeroX = s.x;
            actors::HeroY = s.y;
            actors::HeroDir = 0;
            return;
        }
}

void Press(int frame, std::uint8_t& held, bot::Controls c) {
    static constexpr struct {
        std::uint8_t bit;
        const char* name;
    } kKeys[] = {{bot::kLeft, "Left"},
                 {bot::kRight, "Right"},
                 {bot::kUp, "Up"},
                 {bot::kDown, "Down"},
                 {bot::kFire, "LCtrl"}};
    std::string lines;
    const std::string at = "at " + std::to_string(frame) + " ";
    for (const auto& key : kKeys) {
        const bool want = (c.held & key.bit) != 0, have = (held & key.bit) != 0;
        if (have != want) lines += at + (want ? "press " : "release ") + key.name + "\n";
    }
    if (c.fireTap) lines += at + "tap LCtrl\n";
    held = c.held;
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(lines, script, error)) << error;
    auto& backend = dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
    for (const platform::ScriptStep& step : script.steps) backend.AddStep(step);
}

shell::HeadlessRun GameRun(int frames) {
    shell::HeadlessRun run;
    run.seed = 7;
    run.script = kStartAGame;
    run.frameLimit = frames;
    run.draw = false;
    return run;
}

TEST(Haul, TheWheelbarrowIsPulledWestAcrossBothShaftsAndLeftThere) {
    const bot::HeroMaps maps = bot::BuildMaps();
    bot::Planner planner(maps);
    int began = -1, livesThen = 0, livesThere = -1, leftAt = -1;
    bool taken = false, errandWasHaul = false;
    std::uint8_t held = 0;
    shell::HeadlessRun run = GameRun(9000);
    run.onFrame = [&](int frame) {
        if (actors::ItemList.empty() || world::Dying != 0) return;
        if (began < 0) {
            began = frame;
            livesThen = world::Lives;
            AtAnEasternWheelbarrow(maps.For(3, true));
            std::erase_if(actors::ItemList, [](const actors::items& it) { return it.x + 32 > kWestShaft; });
            errandWasHaul = planner.CurrentErrand() == bot::Errand::Haul;
        }
        if (leftAt >= 0) return;
        taken = taken || actors::PushingBarrow == 1;
        if (taken && actors::PushingBarrow == 0) {
            leftAt = actors::BarrowX;
            livesThere = world::Lives;
            Press(frame + 1, held, {});
            return;
        }
        Press(frame + 1, held, planner.Decide());
    };
    shell::HeadlessResult result = shell::RunHeadless(run);
    ASSERT_GE(began, 0) << result.message;
    EXPECT_TRUE(errandWasHaul);
    ASSERT_TRUE(taken);
    ASSERT_GE(leftAt, 0) << "still pulling it at the end, at " << actors::BarrowX;
    EXPECT_LE(leftAt + kBarrowWidth, kWestShaft);
    EXPECT_EQ(livesThere, livesThen) << "he fell or was caught on the way";
}

// Fetching it from the west would cross both shafts each way, longer than
// the time bonus can be trusted to last.
TEST(Haul, APresentTwoShaftsAwayKeepsTheWheelbarrowWhereItIs) {
    const bot::HeroMaps maps = bot::BuildMaps();
    bot::Planner planner(maps);
    bot::Errand errand = bot::Errand::None;
    shell::HeadlessRun run = GameRun(400);
    run.onFrame = [&](int) {
        if (actors::ItemList.empty() || errand != bot::Errand::None) return;
        AtAnEasternWheelbarrow(maps.For(3, true));
        std::erase_if(actors::ItemList, [](const actors::items& it) { return it.x + 32 > kWestShaft; });
        actors::CreateItem(1540, 64, actors::kPresent,
                           actors::ItemMotion::Lying);  // on the top floor, east of both shafts
        errand = planner.CurrentErrand();
    };
    shell::RunHeadless(run);
    EXPECT_EQ(errand, bot::Errand::FetchPresent);
}

}  // namespace
