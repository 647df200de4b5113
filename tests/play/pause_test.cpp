// The pause: every way into it holds the game still, a paused game plays on
// to the same state as the same game played without the pause, and a pause
// key that is one of the player's keys is that key.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "actors/hero_state.h"
#include "platform/keys.h"
#include "services/settings_values.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"

namespace {

using End = shell::HeadlessResult::End;
using play_test::PlayRun;

// What a frame of play changes (the bonus tick advances in every one): a
// frame shown that changes none of it is no frame of play.
using Moment = std::tuple<int, int, int, int, int>;

struct Played {
    shell::HeadlessResult result;
    std::vector<Moment> moments;  // one per frame of play
    int stillFrames = 0;          // frames shown in which nothing moved
};

Played Play(const std::string& script, int frameLimit, int fireKey = platform::kKeyLeftCtrl) {
    Played played;
    PlayRun run;
    run.script = script;
    run.frameLimit = frameLimit;
    run.setup = [fireKey] { services::KeyFire = fireKey; };
    run.onFrame = [&](int) {
        play_test::KeepHeroSafe();
        const Moment now{actors::HeroX, actors::HeroY, world::Bonus, world::BonusTick, world::Score};
        if (!played.moments.empty() && played.moments.back() == now)
            ++played.stillFrames;
        else
            played.moments.push_back(now);
    };
    played.result = play_test::RunGame(run);
    return played;
}

constexpr int kFrames = 200;
// Input due in frame 30 is taken by the pause's check before that frame is
// played; played on in frame 70: frames 30 to 69 are the pause's.
constexpr int kStill = 40;

TEST(Pause, EveryWayInHoldsTheGameAndItPlaysOnAsIfNeverPaused) {
    struct Case {
        const char* way;
        std::string in, out;
    };
    const Case cases[] = {
        {"P", "tap P", "tap P"},
        {"Pause", "tap 19", "tap 19"},
        {"Enter (a gamepad's Start)", "tap Enter", "tap Enter"},
        // Gaining the focus again does not play on; a pause key does.
        {"focus lost", "unfocus", "focus\nat 70 tap P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Right, held into the pause, is let go of in it and pressed after it.
        const std::string script = "at 5 press Right\nat 30 " + c.in + "\nat 50 release Right\nat 70 " +
                                   c.out + "\nat 75 press Right\n";
        const Played paused = Play(script, kFrames + kStill);
        ASSERT_EQ(paused.result.end, End::FrameLimit) << paused.result.message;
        EXPECT_EQ(paused.stillFrames, kStill);
        // Without the pause: let go of in frame 30, pressed in the frame 75 became.
        const Played same = Play(
            "at 5 press Right\nat 30 release Right\nat " + std::to_string(75 - kStill) + " press Right\n",
            kFrames);
        ASSERT_EQ(same.stillFrames, 0);
        EXPECT_TRUE(paused.moments == same.moments);
        EXPECT_TRUE(paused.result.dump == same.result.dump);
    }
}

TEST(Pause, APauseKeyThatIsThePlayersFireKeyIsFire) {
    const Played played = Play("at 30 tap P\nat 70 tap P\n", kFrames, platform::kKeyP);
    EXPECT_EQ(played.stillFrames, 0);
}

TEST(Pause, EscapeInThePauseAsksWhetherToLeaveAndTheCloseRequestEndsTheGame) {
    const Played quit =
        Play("at 30 tap P\nat 70 press Escape\nafter 2 release Escape\nafter 5 tap Y\n", kFrames);
    EXPECT_EQ(shell::DumpValue(quit.result.dump, "GameState"), std::to_string(world::kQuitToMenu));
    const Played closed = Play("at 30 tap P\nat 40 close\n", kFrames);
    EXPECT_EQ(closed.result.end, End::ProgramEnded) << closed.result.message;
    EXPECT_EQ(closed.result.frames, 40) << "the pause's last frame is the game's last";
}

}  // namespace
