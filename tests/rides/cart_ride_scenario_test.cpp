// Minecart rides in whole games: from a handle into a passing cart and out
// again, the grace after getting out in the play loop's own frame order, and
// the minecart panel once in each game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "shell/play_game.h"
#include "tests/play/play_run.h"
#include "world/carts.h"
#include "world/game_progress.h"

namespace {

using actors::HeroX;
using actors::HeroY;
using End = shell::HeadlessResult::End;

// The handle over the cellar track at x 420: his probe column x + 32 meets it
// with HeroX 388 on the cellar floor (HeroY 656, the carts' height there).
constexpr int kUnderHandleX = 388;

std::string Key(int code) { return std::to_string(code); }

world::carts& CellarCart() { return world::CartList.at(0); }

struct Seen {
    int hangPhase, inCart, heroX, heroDir, cartX, cartLock, grace, dying, lives;
};

Seen Look() {
    return {actors::HangPhase, actors::InCart,        HeroX,        actors::HeroDir, CellarCart().xpos,
            actors::CartLock,  actors::CartExitGrace, world::Dying, world::Lives};
}

int FirstFrame(const std::vector<Seen>& seen, int from, bool (*holds)(const Seen&)) {
    for (int f = from; f < static_cast<int>(seen.size()); ++f)
        if (holds(seen[f])) return f;
    return -1;
}

// Fire at the handle (frame 1) grabs it in 11 frames; fire again (frame 13)
// lets go in 12, right when the cellar cart passes below. The panel of the
// first boarding waits for a key; right, held from frame 40, takes him out as
// soon as the lock allows and walks him away.
TEST(CartRideScenario, HeGrabsAHandleDropsIntoAPassingCartRidesItAndGetsOut) {
    services::ResetSettingsValues();
    const std::string fire = Key(services::KeyFire);
    std::vector<Seen> seen;
    bool panelShown = false;
    play_test::PlayRun run;
    run.script = "at 1 tap " + fire + "\nat 13 tap " + fire + "\nidle tap Space\nat 40 press " +
                 Key(services::KeyRight) + "\n";
    run.frameLimit = 100;
    run.onFrame = [&](int frame) {
        actors::ElfList.clear();
        if (frame == 0) {
            HeroX = kUnderHandleX;
            CellarCart().xpos = 434;  // rolling left, under him when he lets go
        }
        panelShown |= play_test::Started("CartInfoSND");
        seen.push_back(Look());
    };
    const shell::HeadlessResult result = play_test::RunGame(run);
    ASSERT_EQ(result.end, End::FrameLimit) << result.message;

    EXPECT_EQ(seen[12].hangPhase, 3) << "hanging still";
    EXPECT_LT(seen[12].cartX, kUnderHandleX + 64) << "the cart rolls in under him while he hangs";
    const int boarded = FirstFrame(seen, 0, [](const Seen& s) { return s.inCart == 1; });
    ASSERT_GT(boarded, 13);
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(shell::DumpValue(result.dump, "FirstCartInfo"), "0");
    const int out = FirstFrame(seen, boarded, [](const Seen& s) { return s.inCart == 0; });
    ASSERT_GT(out, boarded);
    EXPECT_EQ(out - boarded, 40) << "the panel's lock keeps him in for 40 frames";
    for (int f = boarded; f < out; ++f) ASSERT_EQ(seen[f].heroX, seen[f].cartX) << "frame " << f;
    EXPECT_EQ(seen[out].heroX, seen[out - 1].cartX + 16) << "out over the rail to the right";
    EXPECT_EQ(seen[out].heroDir, 0);
    EXPECT_EQ(seen[out].grace, 14);
    EXPECT_GT(seen.back().heroX, seen[out].heroX + 50) << "and walks on";
    for (int f = 0; f < static_cast<int>(seen.size()); ++f) ASSERT_EQ(seen[f].dying, 0) << "frame " << f;
    EXPECT_EQ(seen.back().lives, 3);
}

// He gets out to the left on frame 3. From then on a second cart is put right
// on him before every frame, a pixel lower than him (no spared middle): the
// grace set on getting out is counted down before the carts look at him, so
// the frame he got out and the 13 after it are safe and the next one is not.
TEST(CartRideScenario, AfterGettingOutNoCartHitsHimFor14PlayFrames) {
    services::ResetSettingsValues();
    std::vector<Seen> seen;
    play_test::PlayRun run;
    run.script = "at 3 press " + Key(services::KeyLeft) + "\nat 4 release " + Key(services::KeyLeft) + "\n";
    run.frameLimit = 30;
    run.onFrame = [&](int frame) {
        actors::ElfList.clear();
        if (frame == 0) {
            CellarCart().xpos = 500;
            CellarCart().ManInside = 5;
            actors::InCart = 1;
            HeroX = 500;
        }
        seen.push_back(Look());
        if (world::Dying != 0) return;
        world::carts& hitter = world::CartList.at(1);
        hitter.speed = -2;
        hitter.xpos = (actors::InCart == 1 ? HeroX - 16 : HeroX) + 2;  // where he will stand once it rolled
        hitter.ypos = HeroY + 1;
    };
    const shell::HeadlessResult result = play_test::RunGame(run);
    ASSERT_EQ(result.end, End::FrameLimit) << result.message;
    const int out = FirstFrame(seen, 0, [](const Seen& s) { return s.inCart == 0; });
    ASSERT_EQ(out, 3);
    const int hit = FirstFrame(seen, 0, [](const Seen& s) { return s.dying != 0; });
    EXPECT_EQ(hit - out, 14);
}

// Hanging at the handle and letting go, with the cellar cart right below him:
// he drops into it on the next frame.
void LetGoAboveTheCellarCart() {
    actors::InCart = 0;
    for (world::carts& cart : world::CartList) cart.ManInside = 0;
    HeroX = kUnderHandleX;
    HeroY = 656;
    actors::Hanging = 1;
    actors::HangPhase = 2;
    actors::HangCount = 1;
    CellarCart().xpos = kUnderHandleX + 2;
    CellarCart().speed = -2;
}

// Two games in a row, each with boardings; whether the panel came up at each.
TEST(CartRideScenario, EachNewGameShowsThePanelAtItsFirstBoardingOnly) {
    std::vector<bool> panels;  // one per boarding
    int games = 0, boardingsThisGame = 0, lastInCart = 0;
    testing_support::GameRun run;
    run.script = "idle tap Space\nidle tap Space\n";
    run.frameLimit = 60;
    run.play = [&] {
        for (games = 1; games <= 2; ++games) {
            boardingsThisGame = 0;
            lastInCart = 0;
            shell::PlayGame();
        }
    };
    run.onFrame = [&](int) {
        if (world::GameState != world::kPlaying) return;
        actors::ElfList.clear();
        const bool panelUp = play_test::Started("CartInfoSND");
        if (actors::InCart == 1 && lastInCart == 0) {
            panels.push_back(panelUp);
            services::Sound::Stop("CartInfoSND");
            ++boardingsThisGame;
        } else if (panelUp) {
            return;  // the panel's own frame: the cart takes him in once it is answered
        }
        if (actors::Hanging == 0) {
            if (boardingsThisGame == 2)
                world::GameState = world::kQuitToMenu;
            else
                LetGoAboveTheCellarCart();
        }
        lastInCart = actors::InCart;
    };
    const shell::HeadlessResult result = testing_support::RunGame(run);
    ASSERT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(panels, (std::vector<bool>{true, false, true, false}));
}

}  // namespace
