// The items' frame: the present count, bobbing, falling to the floor below,
// crushing elves and drawing.
#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "services/sound_effects.h"
#include "world/game_progress.h"
#include "world/terrain.h"
#include "world/view.h"

namespace actors {
namespace {

constexpr int kBobStep = 6;         // degrees a frame: one bob every 60 frames
constexpr double kBobHeight = 8.0;  // the bob swings this far either way
constexpr double kStillBob = -8.0;  // axes and falling items sit exactly at y
constexpr int kLandingReach = 4;    // rows above and below the bottom row tried for a floor
constexpr int kCrushStun = 240;     // frames an elf lies stunned under a load
constexpr int kCrushPoints = 300;

// Moves a falling item down and lets it land when a solid row comes within
// reach of its bottom row. Only solid ground stops it: a ladder's crossing
// line in a floor lets it through.
void Drop(items& item) {
    item.y += world::GroundSolid(item.x + 16, item.y + 30) ? 1 : 4;
    for (int k = -kLandingReach; k <= kLandingReach; ++k) {
        if (!world::GroundSolid(item.x + 16, item.y + 31 + k)) continue;
        item.y += k;
        item.falling = 0;
        item.bounce = 270;  // it starts bobbing from the bottom of the swing
        services::PlayEffect(assets::PlayName(assets::kFallingItemLandsSound));
        return;
    }
}

// Every active elf under a falling item, the landing frame included, is
// knocked out; one already stunned is not hit again.
void CrushElves(const items& item) {
    for (elfs& elf : ElfList) {
        if (elf.Stunned != 0) continue;
        if (!platform::RectsOverlap(elf.Xpos + 14, elf.Ypos + 14, 34, 50, item.x, item.y, 32, 32)) continue;
        SpawnParticleBurst(item.x + 16, item.y + 16, 0);
        elf.Stunned = kCrushStun;
        world::Score += kCrushPoints;
        services::PlayEffect(assets::PlayName(assets::kCrunchSound));
    }
}

// Each half shows only the items whose x lies on it: an item reaching over
// the middle is not drawn in part on the other half.
void DrawItem(const items& item, double bob) {
    int frame = item.whichtype >= 1 && item.whichtype <= 3 ? item.whichtype : 4;
    bool onLeft = item.x < world::kHalfWidth;
    if (onLeft != (world::ScreenHalf == 0)) return;
    platform::DrawFrame(assets::kItemsSheet, world::ScreenX(item.x), item.y - 8 - bob, frame);
}

}  // namespace

void UpdateItems() {
    PackagesLeft = 0;
    for (items& item : ItemList) {
        if (item.whichtype == kPresent) ++PackagesLeft;
        item.bounce += kBobStep;
        if (item.bounce > 359) item.bounce = 0;
        // Decided before the drop: an item that lands now is still drawn at its y.
        double bob =
            item.whichtype == kAxe || item.falling == 1 ? kStillBob : platform::SinDeg(item.bounce) * kBobHeight;
        if (item.falling == 1) {
            Drop(item);
            CrushElves(item);
        }
        DrawItem(item, bob);
        LastBobOffset = bob;
    }
}

}  // namespace actors
