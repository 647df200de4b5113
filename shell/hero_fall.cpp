// The fall through a shaft or off a broken ladder: frames of the world going
// on around the falling hero, no input read and the elves standing still,
// until he lands dead; then the thud and the load he loses where he landed.
#include "shell/hero_fall.h"

#include "actors/cart_rides.h"
#include "actors/effects.h"
#include "actors/elves.h"
#include "actors/hero_drawing.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "actors/lift_rides.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "services/sound_effects.h"
#include "shell/hud.h"
#include "world/game_progress.h"
#include "world/lamps.h"

namespace shell {

void DrawHeldWorld(actors::HeroMode mode) {
    platform::ClearScreen();
    DrawLevelAndHud();
    world::UpdateLamps();
    actors::UpdateItems();
    actors::UpdateParticles();
    actors::UpdateLifts();
    actors::DrawWheelbarrow();
    actors::DrawHero(mode);
    actors::UpdateCarts();
    actors::DrawElves();
    actors::UpdatePoofs();
}

void RunHeroFall() {
    if (actors::Falling != 1) return;
    do {
        DrawHeldWorld(actors::HeroMode::Falling);
        platform::ShowFrame();
    } while (world::Dying <= 0);
    services::PlayEffect(assets::PlayName(assets::kHitMineCartSound));  // the thud of the landing
    actors::LoseLoad();  // where he landed, falling on as an item
}

}  // namespace shell
