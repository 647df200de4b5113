// Helpers for the lift, cart and lamp tests.
#include "tests/rides/rides_fixture.h"

#include <algorithm>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "services/settings_values.h"

namespace rides_test {

// Requires the current backend to be the headless one, because it is cast to HeadlessBackend
// without a check.
platform::Pixels Screen() {
    return static_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).Capture();
}

// The box is clipped to the picture, so a box partly off screen counts only its visible pixels,
// and one wholly off screen counts 0. The top byte of each pixel is ignored.
int LitPixelsIn(const platform::Pixels& picture, const Box& box) {
    int lit = 0;
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, picture.height); ++y)
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, picture.width); ++x)
            if ((picture.At(x, y) & 0xFFFFFF) != 0) ++lit;
    return lit;
}

void RidesFixture::SetUp() {
    // The play fixture's set-up runs first, so the sound, elf and hero settings below override it.
    PlayFixture::SetUp();
    services::SoundOn = 1;
    actors::ElfList.clear();
    actors::HeroX = 100;
    actors::HeroY = 32;
    platform::ClearScreen();
}

}  // namespace rides_test
