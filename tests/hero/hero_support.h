// What the hero tests share: the hero placed as a level set-up places him, the
// screen as a picture, which hero frame a picture shows, and headless runs of
// hero-only play frames with scripted input.
#pragma once

#include <functional>
#include <string>

#include "platform/png_codec.h"
#include "tests/game_run.h"

namespace hero_test {

// The level with the hero alone in it: its ladders and lifts loaded afresh
// (the lifts at their bottom stops), no carts, elves or items, the wall
// standing, a present still to find, the wheelbarrow at its start, and
// nobody dying; he stands at (x, y) as reach::PlaceHero places him.
void AloneAt(int x, int y);

// A standing cart of the cellar's track (minecart 1) with its top-left at (x, y).
void PutCart(int x, int y);

// The back buffer as it is now.
platform::Pixels Screen();

// The frame of the hero's sheet that, drawn alone at (x, y) on a cleared
// screen, gives exactly this picture; -1 when none does or the picture is
// black. Needs the prepared game (play_fixture.h) for its pictures.
int FrameShown(const platform::Pixels& screen, int x, int y);

// A run of play frames that move and draw only the hero: the passes of the
// real frame that clear the screen, take the controls, draw the level
// (unless drawLevel is false), draw him, run his fall and show the frame,
// with `furniture` (if any) just before he is drawn and `observe` (if any)
// just before the frame is shown. `setup` places him after the start-up.
struct HeroPlay : testing_support::GameRun {
    HeroPlay() { frameLimit = 60; }
    std::function<void()> furniture;  // lifts or carts to draw behind him
    std::function<void()> observe;
    bool drawLevel = true;  // false: the hero alone on black, for FrameShown
};
shell::HeadlessResult RunHeroPlay(const HeroPlay& play);

// Script text for a key: its code.
std::string Key(int code);

}  // namespace hero_test
