// The prepared game for the item and effect tests, and what they look at: the
// screen as drawn so far, and sheet frames drawn on their own for comparison.
#pragma once

#include <string_view>

#include "actors/effects.h"
#include "assets/asset_names.h"
#include "platform/png_codec.h"
#include "tests/play/play_fixture.h"

namespace items_test {

// The back buffer as it is now.
platform::Pixels Screen();

// A black screen with one frame of the sheet drawn at (x, y): what a rule
// that draws just that frame must leave.
platform::Pixels OnlyFrame(assets::Asset sheet, double x, double y, int frame);

// True when every pixel is black.
bool AllBlack(const platform::Pixels& screen);

// Whether the fragment sits where a burst from (x, y) puts its fragments
// (on a 6-pixel grid of 5 by 5 from the corner) and has the kind's tint.
bool FromBurstAt(const actors::particles& p, int x, int y, int kind);

// Whether some fragment of the list comes from such a burst.
bool HasBurstAt(int x, int y, int kind);

// Whether the named effect is sounding.
bool Sounding(std::string_view asset);

// Every registered state reset and the game started up, nothing in the lists.
using ItemsTest = play_test::PlayFixture;

}  // namespace items_test
