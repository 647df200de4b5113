// The bot's forecast of the elves is what the game then shows: a copy of the
// game played on with the hero hidden away gives the elves' places frame by
// frame, and while he stands still in the real game they go exactly there.
#include "tools/bot/elf_forecast.h"

#include <gtest/gtest.h>

#include "actors/elves.h"
#include "actors/items.h"
#include "shell/headless_run.h"
#include "tests/replays/game_start.h"
#include "tools/bot/bot_game.h"
#include "world/game_progress.h"

namespace {

using replays::kStartAGame;

TEST(ElfForecast, TheElvesGoWhereTheForecastSaid) {
    bot::HeroMaps maps = bot::BuildMaps();
    bot::ElfForecast forecast;
    int made = -1, matched = 0, strayed = -1;
    bool caught = false;
    shell::HeadlessRun run;
    run.seed = 7;
    run.script = kStartAGame;
    run.frameLimit = 900;
    run.draw = false;
    run.onFrame = [&](int frame) {
        if (forecast.Record(frame + 2 >= run.frameLimit)) return;
        // Once he is caught the elves stand still in the real game only.
        caught = caught || world::Dying != 0;
        if (actors::ItemList.empty() || caught || strayed >= 0) return;
        if (made < 0) {
            if (frame < 100) return;
            forecast.FindHidingPlaces(maps.For(3, true));
            if (forecast.Keep(frame, [] {})) return;
            made = frame;
            return;
        }
        const std::vector<bot::ElfPlace>& foreseen = forecast.At(made, frame - made);
        if (foreseen.empty()) return;
        bool same = foreseen.size() == actors::ElfList.size();
        for (std::size_t i = 0; same && i < foreseen.size(); ++i)
            same = foreseen[i].x == actors::ElfList[i].Xpos && foreseen[i].y == actors::ElfList[i].Ypos;
        if (same)
            ++matched;
        else
            strayed = frame;
    };
    shell::HeadlessResult result = shell::RunHeadless(run);
    ASSERT_GE(made, 0) << result.message;
    EXPECT_EQ(strayed, -1) << "the elves left the forecast at frame " << strayed;
    EXPECT_GE(matched, 120) << "frames compared before the hero was caught";
}

}  // namespace
