// The minecarts in motion: rolling between their limits, carrying a rider,
// running the hero down, and the panel shown at the first boarding of a game.
#include "actors/cart_rides.h"

#include <string_view>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "services/key_scan.h"
#include "services/sound_effects.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/view.h"

namespace actors {
namespace {

constexpr int kCartSpeed = 2;
constexpr int kRollFrames = 5;   // frames 0-4; the rider's frames follow at 5-9
constexpr int kRollDelay = 8;    // a new rolling frame every ninth frame
constexpr int kRiderFrames = 5;  // ManInside while he rides
constexpr int kPanelX = 284, kPanelY = 284;
// Every cart counts the lock down once a frame, so with three carts the
// panel keeps him in for 40 frames.
constexpr int kPanelLock = 120;

constexpr std::string_view kHitSound = assets::PlayName(assets::kHitMineCartSound);
constexpr std::string_view kDeadSound = assets::PlayName(assets::kDeadSound);
constexpr std::string_view kPanelSound = assets::PlayName(assets::kCartInfoSound);

void DrawCart(const world::carts& cart) {
    platform::DrawFrame(assets::kMinecartSheet, world::ScreenX(cart.xpos), cart.ypos,
                        cart.frame + cart.ManInside);
}

void Animate(world::carts& cart) {
    if (++cart.framedelay <= kRollDelay) return;
    cart.framedelay = 0;
    cart.frame = (cart.frame + 1) % kRollFrames;
}

void HitHero() {
    services::PlayEffect(kHitSound);
    services::PlayEffect(kDeadSound);
    world::Dying = 1;
    LoseLoad();
}

}  // namespace

void RollCart(world::carts& cart) {
    if (cart.xpos == cart.xmin) cart.speed = kCartSpeed;
    if (cart.xpos == cart.xmax) cart.speed = -kCartSpeed;
    cart.xpos += cart.speed;
}

bool HeroOpenToCarts() { return InCart == 0 && Hanging == 0 && CartExitGrace == 0 && world::Dying == 0; }

bool CartSparesHero(int heroX, int heroY, int cartX, int cartY) {
    const int middle = heroX + 32;
    return heroY == cartY && cartX + 4 < middle && middle < cartX + 60;
}

bool CartTouchesHero(int heroX, int heroY, int heroFrame, int cartX, int cartY) {
    return platform::FramesCollide(assets::kHeroSheet, heroX, heroY, heroFrame, assets::kMinecartSheet, cartX,
                                   cartY, 0);
}

bool CartHitsHero(int heroX, int heroY, int heroFrame, int cartX, int cartY) {
    return CartTouchesHero(heroX, heroY, heroFrame, cartX, cartY) && !CartSparesHero(heroX, heroY, cartX, cartY);
}

void UpdateCarts() {
    for (world::carts& cart : world::CartList) {
        RollCart(cart);
        DrawCart(cart);
        Animate(cart);
        if (cart.ManInside == kRiderFrames) HeroX = cart.xpos;  // the cart's frames show him
        if (CartLock > 0) --CartLock;
        if (HeroOpenToCarts() && CartHitsHero(HeroX, HeroY, AxeRowBase + 5 * HeroDir, cart.xpos, cart.ypos))
            HitHero();
    }
}

void ShowCartInfo() {
    if (world::FirstCartInfo != 1) return;
    // The carts (not drawn yet this frame) and the elves go on top of the
    // frame as they stand: nothing moves and nobody is hit behind the panel.
    for (const world::carts& cart : world::CartList) DrawCart(cart);
    DrawElvesOnly();
    platform::DrawFrame(assets::kMinecartInfoPicture, kPanelX, kPanelY, 0);
    services::PlayEffect(kPanelSound);
    platform::ShowFrame();
    platform::WaitMs(100);
    platform::ClearKeys();
    services::WaitForAnyKey();
    platform::WaitMs(50);
    platform::ClearKeys();
    world::FirstCartInfo = 0;
    CartLock = kPanelLock;
}

}  // namespace actors
