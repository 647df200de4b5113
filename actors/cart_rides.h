// The minecarts in motion: rolling between their limits, carrying a riding
// hero, hitting him on contact, and the first-time panel on boarding.
#pragma once

#include "world/carts.h"

namespace actors {

// One frame of a cart's roll: it turns at its limits and moves two pixels.
void RollCart(world::carts& cart);

// Whether carts can hit him now: not in a cart, at a handle, in the grace
// after getting out, or dying.
bool HeroOpenToCarts();

// Whether a cart at (cartX, cartY) rolls through a hero standing at (heroX,
// heroY) unharmed: at the cart's height with his middle over the cart's middle
// (he has just climbed out of it).
bool CartSparesHero(int heroX, int heroY, int cartX, int cartY);

// Whether his picture heroFrame at (heroX, heroY) touches a cart's at (cartX, cartY).
bool CartTouchesHero(int heroX, int heroY, int heroFrame, int cartX, int cartY);

// Whether the cart runs him down, standing at (heroX, heroY) in picture
// heroFrame: their pictures touch and it does not spare him.
bool CartHitsHero(int heroX, int heroY, int heroFrame, int cartX, int cartY);

// Once per frame: moves, animates and draws every cart, carries a rider and
// kills the hero on contact.
void UpdateCarts();

// The panel explaining how to get out, shown at the first boarding of a game
// before the cart takes him in: waits for a key, then locks him in for 40
// frames. Does nothing once shown in this game (FirstCartInfo 0).
void ShowCartInfo();

}  // namespace actors
