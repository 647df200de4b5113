// The bonus countdown and the death of lost time.
#include "shell/bonus_countdown.h"

#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "services/sound_effects.h"
#include "world/carts.h"
#include "world/game_progress.h"

namespace shell {
namespace {

constexpr int kTicksPerStep = 180;  // a step when the tick exceeds it: every 181 frames
constexpr int kBonusStep = 100;

void DieOfLostTime() {
    world::Dying = 1;
    actors::InCart = 0;
    actors::HangPhase = actors::kNotHanging;
    services::PlayEffect(assets::PlayName(assets::kDeadSound));
    for (world::carts& cart : world::CartList) {
        if (cart.ManInside > 0) cart.ManInside = 0;
    }
    // As with every other death, the load falls where he stands: lost outright,
    // a last present would leave the exit open with a present missing.
    actors::LoseLoad();
}

}  // namespace

void CountDownBonus() {
    world::BonusTick += 1;
    if (world::BonusTick <= kTicksPerStep) return;
    world::BonusTick = 0;
    world::Bonus -= kBonusStep;
    if (world::Bonus <= 0) DieOfLostTime();
}

}  // namespace shell
