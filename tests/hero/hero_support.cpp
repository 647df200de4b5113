// The hero tests' shared set-up, pictures and play frames.
#include "tests/hero/hero_support.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "shell/play_game.h"
#include "tools/reach/hero_steps.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/ladders.h"
#include "world/level_tables.h"
#include "world/lifts.h"

namespace hero_test {

// Ladders and lifts are reloaded and carts, elves and items emptied before he is placed, so each
// case in a test's loop starts from the same maze.
void AloneAt(int x, int y) {
    using namespace actors;
    world::LoadLadders();
    world::LoadLifts();
    world::CartList.clear();
    ElfList.clear();
    ItemList.clear();
    reach::PlaceHero({x, y});
    LevelDone = 0;
    BarrowX = world::BarrowStartX[0];
    BarrowY = world::BarrowStartY;
    // One present stays outstanding; tests that want the level finishable set PackagesLeft to 0
    // afterwards.
    PackagesLeft = 1;
    WallStrength = 5;
    world::Dying = 0;
    world::FirstCartInfo = 0;
}

// The cart may travel between x 64 and 1248 at speed 2, with xpos and ypos as its top-left.
void PutCart(int x, int y) {
    world::carts cart;
    cart.xmin = 64;
    cart.xmax = 1248;
    cart.xpos = x;
    cart.ypos = y;
    cart.speed = 2;
    world::CartList.push_back(cart);
}

platform::Pixels Screen() {
    // The dynamic_cast throws std::bad_cast unless the current backend is the headless one.
    return dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).Capture();
}

int FrameShown(const platform::Pixels& screen, int x, int y) {
    // A cleared screen is the baseline: a picture equal to it shows nothing. Every comparison
    // redraws the back buffer, so the caller's picture must already be captured.
    platform::ClearScreen();
    if (Screen().argb == screen.argb) return -1;  // nothing shown
    // Tries sheet frames 0 to 69 in order and returns the first exact match.
    for (int frame = 0; frame < 70; ++frame) {
        platform::ClearScreen();
        platform::DrawFrame(assets::kHeroSheet, x, y, frame);
        if (Screen().argb == screen.argb) return frame;
    }
    return -1;
}

namespace {

// The passes of a frame of play that move and draw him, in the frame's order.
constexpr std::string_view kHeroPasses[] = {"ClearScreen", "UpdateHero",  "DrawLevelAndHud",
                                            "DrawHero",    "RunHeroFall", "ShowFrame"};

void PlayHeroFrame(const HeroPlay& play) {
    int run = 0;
    for (const shell::Step& pass : shell::FramePasses()) {
        // The hooks run just before their pass: furniture before DrawHero so he is drawn over it,
        // and observe before ShowFrame.
        if (pass.name == "DrawHero" && play.furniture) play.furniture();
        if (pass.name == "ShowFrame" && play.observe) play.observe();
        if (std::ranges::find(kHeroPasses, pass.name) == std::end(kHeroPasses)) continue;
        ++run;
        if (pass.name != "DrawLevelAndHud" || play.drawLevel) pass.run();
    }
    // run counts each listed pass met, even a skipped DrawLevelAndHud, so a dropped or repeated
    // pass throws instead of silently playing a different frame.
    if (run != static_cast<int>(std::size(kHeroPasses)))
        throw std::logic_error("a pass of the hero's frame is missing from the frame of play");
}

}  // namespace

shell::HeadlessResult RunHeroPlay(const HeroPlay& play) {
    HeroPlay run = play;
    // The loop never returns by itself; it captures the caller's play by reference, so its hooks
    // are the ones called.
    run.play = [&play] {
        for (;;) PlayHeroFrame(play);
    };
    return testing_support::RunGame(run);
}

// Scripts name keys by numeric code, so code 32 becomes "32".
std::string Key(int code) { return std::to_string(code); }

}  // namespace hero_test
