// The breakable wall taking a blow of the axe.
#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "services/sound_effects.h"

namespace actors {
namespace {

constexpr int kBrown = 1;    // the burst kind of wall chips

// The wall is gone, but the chopping goes on for one more blow; that one
// leaves the axe at his feet and ends the chopping.
void LeaveAxeAtWall() {
    WallStrength = 0;
    CreateAxe(HeroX + 32, HeroY + 32, CarriedAxeLife);
    services::PlayEffect(assets::PlayName(assets::kDropAxeSound));
    Carried = kNoLoad;
    HeroSpeed = kEmptyHandedSpeed;
    Chopping = 0;
    SpawnParticleBurst(kWallX, kWallFloorY, kBrown);
    SpawnParticleBurst(kWallX, 600, kBrown);
}

}  // namespace

void LandWallBlow() {
    services::PlayEffect(assets::PlayName(assets::kWallHitSound));
    SpawnParticleBurst(kWallX, 580, kBrown);
    WallStrength -= 1;
    if (WallStrength < 0) LeaveAxeAtWall();
}

}  // namespace actors
