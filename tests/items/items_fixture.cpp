// What the item and effect tests look at.
#include "tests/items/items_fixture.h"

#include <algorithm>
#include <cmath>

#include "assets/asset_names.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "services/sound.h"

namespace items_test {

// Relies on the current back end being the headless one, whose Capture gives the pixels drawn so
// far.
platform::Pixels Screen() {
    return static_cast<const platform::HeadlessBackend&>(platform::CurrentBackend()).Capture();
}

// Clearing first leaves only this frame on screen, so the result can be compared with Screen()
// taken after a rule has drawn.
platform::Pixels OnlyFrame(assets::Asset sheet, double x, double y, int frame) {
    platform::ClearScreen();
    platform::DrawFrame(sheet, x, y, frame);
    return Screen();
}

// The mask drops the top byte, so a pixel such as 0xFF000000 still counts as black.
bool AllBlack(const platform::Pixels& screen) {
    return std::all_of(screen.argb.begin(), screen.argb.end(),
                       [](std::uint32_t p) { return (p & 0x00FFFFFFu) == 0; });
}

// Offsets of 0, 6, 12, 18 or 24 pass on each axis: a fragment at x 835 from a burst at 823 sits 12
// off and passes, while one at 826 sits 3 off and fails.
bool FromBurstAt(const actors::particles& p, int x, int y, int kind) {
    auto onGrid = [](double d) { return d >= 0 && d <= 24 && std::fmod(d, 6.0) == 0; };
    return onGrid(p.x - x) && onGrid(p.y - y) && p.typ == kind;
}

bool HasBurstAt(int x, int y, int kind) {
    return std::any_of(actors::ParticleList.begin(), actors::ParticleList.end(),
                       [&](const actors::particles& p) { return FromBurstAt(p, x, y, kind); });
}

// Any result other than 1 counts as not sounding.
bool Sounding(std::string_view asset) { return services::Sound::IsPlaying(assets::PlayName(asset)) == 1; }

}  // namespace items_test
