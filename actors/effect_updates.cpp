// The effects' frame: fragments jump, fall, flicker in their tint and vanish;
// clouds puff out over 30 frames.
#include "actors/effects.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/view.h"

namespace actors {
namespace {

constexpr double kGravity = 0.25;
constexpr double kBottomRow = 767.0;  // a fragment below it has left the world
constexpr int kPoofFrames = 5;
constexpr int kPoofFrameDelay = 5;  // a cloud frame shows while its delay has not passed this

// A fresh colour every frame; the order of the draws is blue, green, red.
// Returns false for kind 0, which keeps the picture's own colour.
bool SetTint(int kind) {
    using platform::RandomInt;
    switch (kind) {
        case 1: {  // brown: wall chips
            int blue = RandomInt(20, 60), green = RandomInt(60, 100), red = RandomInt(120, 140);
            platform::SetDrawColour(red, green, blue);
            return true;
        }
        case 2: {  // red: elves that vanish
            int blue = RandomInt(0, 32), green = RandomInt(0, 32), red = RandomInt(192, 255);
            platform::SetDrawColour(red, green, blue);
            return true;
        }
        case 3: {  // yellow: deliveries and lost loads
            int green = RandomInt(192, 255), red = RandomInt(192, 255);
            platform::SetDrawColour(red, green, 0);
            return true;
        }
        default:
            return false;
    }
}

// Moves and draws one fragment; true when it is to go.
bool StepParticle(particles& p) {
    using platform::RandomInt;
    p.yadd += kGravity;
    p.y = p.y + p.yadd + RandomInt(0, 1);
    p.x = p.x + p.xadd * RandomInt(0, 1);
    bool tinted = SetTint(p.typ);
    platform::DrawFrame(assets::kPoofSheet, world::ScreenX(p.x), p.y, p.segment);
    if (tinted) platform::SetDrawColour(255, 255, 255);
    p.pause -= 1;
    // The chance is only drawn once the pause has run out.
    return (p.pause < 0 && RandomInt(1, 10) == 1) || p.y > kBottomRow;
}

// Draws and ages one cloud; true when it has shown all its frames.
bool StepPoof(poofs& p) {
    platform::DrawFrame(assets::kPoofFullSheet, world::ScreenX(p.x), p.y, p.frame);
    p.framedelay += 1;
    if (p.framedelay > kPoofFrameDelay) {
        p.framedelay = 0;
        p.frame += 1;
    }
    return p.frame >= kPoofFrames;
}

// Walks the list once, in order, removing what the step says is done. The
// ones that stay move up in one pass: erasing each in place would shift the
// rest of the list every time, and the arrival bursts of a level with a
// thousand elves put twenty thousand fragments in it.
template <class Record>
void StepAll(std::vector<Record>& list, bool (*step)(Record&)) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (step(list[i])) continue;
        if (kept != i) list[kept] = list[i];
        ++kept;
    }
    list.resize(kept);
}

}  // namespace

void UpdateParticles() {
    StepAll(ParticleList, StepParticle);
    platform::SetDrawColour(255, 255, 255);
}

void UpdatePoofs() { StepAll(PoofList, StepPoof); }

}  // namespace actors
