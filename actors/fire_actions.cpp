// What the fire button does with the load: leaving the axe at a handle, the
// wheelbarrow's handles, putting down, delivering or dropping what he carries,
// and picking up an item.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "services/sound_effects.h"
#include "world/game_progress.h"
#include "world/terrain.h"

namespace actors {
namespace {

constexpr int kYellowBurst = 3;  // the fragments of a delivered or lost load

void Play(std::string_view asset) { services::PlayEffect(assets::PlayName(asset)); }

// Empty until WatchDeliveries sets it; Deliver tests it before calling, so no watcher is needed.
std::function<void(int)> deliveryWatcher;

void PutAxeDown() {
    // With no life left, or no place for it to rest, the press does nothing and he keeps the axe.
    if (CarriedAxeLife <= 0 || !AxeCanRest(HeroX, HeroY, HeroDir)) return;
    // The axe is left at the middle of his 64-pixel picture, keeping the life it had.
    CreateAxe(HeroX + 32, HeroY + 32, CarriedAxeLife);
    Play(assets::kDropAxeSound);
    Carried = kNoLoad;
    HeroSpeed = kEmptyHandedSpeed;
}

void Deliver() {
    Play(assets::kItemPlacedInWheelbarrowSound);
    Play(assets::kPackageCollectedSound);
    // The score rises before the watcher runs, and the watcher gets the same points: 1000 or 250.
    const int points = Carried == kBigPresent ? 1000 : 250;
    world::Score += points;
    if (deliveryWatcher) deliveryWatcher(points);
    SpawnParticleBurst(HeroX + 16, HeroY + 16, kYellowBurst);
    world::Bonus = world::kFullBonus;  // a delivery starts the time allowance again
    Carried = kNoLoad;
    HeroSpeed = kEmptyHandedSpeed;
}

// The present falls from his hands to the floor below him.
void DropPresent() {
    Play(assets::kDropPackageSound);
    CreateItem(HeroX + 16, HeroY + 16, Carried, ItemMotion::Falling);
    Carried = kNoLoad;
    HeroSpeed = kEmptyHandedSpeed;
}

// His speed with the load: a big present slows him most; on Easy nothing does.
int SpeedCarrying(int whichtype) {
    // Difficulty 1 is the Easy setting, where no load slows him.
    if (services::Difficulty == 1) return kEmptyHandedSpeed;
    return whichtype == kBigPresent ? 1 : 2;
}

void Take(std::size_t index) {
    // A copy, since the erase below removes the record it was read from.
    const items item = ItemList[index];
    // The burst rises from above the item's drawn place: y 100 with a bob offset of 2.5 gives
    // trunc(89.5) = 89.
    SpawnParticleBurst(item.x, static_cast<int>(std::trunc(item.y - 8 - LastBobOffset)), 0);
    Carried = item.whichtype;
    if (item.whichtype == kAxe) CarriedAxeLife = item.AxeLife;
    HeroSpeed = SpeedCarrying(item.whichtype);
    ItemList.erase(ItemList.begin() + static_cast<std::ptrdiff_t>(index));
    // Tested after the erase, so taking the last plain present plays the final sound; big presents
    // are not counted.
    bool presentsLeft =
        std::any_of(ItemList.begin(), ItemList.end(), [](const items& i) { return i.whichtype == kPresent; });
    Play(presentsLeft ? assets::kItemCollectSound : assets::kFinalItemCollectSound);
}

}  // namespace

void WatchDeliveries(std::function<void(int points)> watcher) { deliveryWatcher = std::move(watcher); }

bool TouchesItem(int heroX, int heroY, int heroDir, const items& item) {
    // The cheap box test runs first and && skips the pixel test when the boxes miss; picture 5 *
    // heroDir is tested against the item sheet's frame 0.
    return platform::RectsOverlap(heroX + 8, heroY, 48, 64, item.x, item.y, 32, 32) &&
           platform::FramesCollide(assets::kHeroSheet, heroX, heroY, 5 * heroDir, assets::kItemsSheet, item.x,
                                   item.y, 0);
}

bool AtBarrowMouth(int heroX, int heroY, int barrowX, int barrowY) {
    // Within 3 pixels of the barrow's height and with his middle strictly between barrowX + 16 and
    // barrowX + 48: a barrow at x 100 takes him at x 85 to 115.
    return barrowY - 4 < heroY && heroY < barrowY + 4 && barrowX + 16 < heroX + 32 &&
           heroX + 32 < barrowX + 48;
}

bool AtBarrowHandles(int heroX, int heroY, int barrowX, int barrowY) {
    // A 12-pixel strip at his middle against the barrow's first 10 columns.
    return platform::RectsOverlap(heroX + 28, heroY, 12, 64, barrowX, barrowY, 10, 64);
}

bool AxeCanRest(int heroX, int heroY, int heroDir) {
    // He must face a side, have solid ground 70 pixels below his top at his middle, and not stand
    // at the one spot (kWallX, kWallFloorY).
    return FacingASide(heroDir) && world::GroundSolid(heroX + 32, heroY + 70) &&
           !(heroX == kWallX && heroY == kWallFloorY);
}

void LeaveAxeAtHandle() {
    // Unlike PutAxeDown, no resting place is checked: the axe goes 48 pixels to his right.
    if (Carried != kAxe || CarriedAxeLife <= 0) return;
    CreateAxe(HeroX + 48, HeroY + 32, CarriedAxeLife);
    Carried = kNoLoad;
    Play(assets::kDropAxeSound);
    Play(assets::kHandleUpSound);
    HeroSpeed = kEmptyHandedSpeed;
}

void ToggleBarrowHandles() {
    // The handles answer only while he faces right; each press lifts them or puts them down.
    if (HeroDir != kFacingRight || !AtBarrowHandles(HeroX, HeroY, BarrowX, BarrowY)) return;
    PushingBarrow = PushingBarrow == 1 ? 0 : 1;
    if (PushingBarrow == 1) {
        Play(assets::kHandleUpSound);
        // Lifting them sets the barrow just right of his position, 36 pixels on.
        BarrowX = HeroX + 36;
    } else {
        Play(assets::kHandleDownSound);
    }
}

void UseCarried() {
    if (Carried == kAxe) {
        // Any other load, or none, leaves the press without effect here.
        PutAxeDown();
    } else if (Carried == kPresent || Carried == kBigPresent) {
        if (AtBarrowMouth(HeroX, HeroY, BarrowX, BarrowY))
            Deliver();
        else
            DropPresent();
    }
}

void PickUp() {
    // Only empty hands can take an item.
    if (Carried != kNoLoad) return;
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        if (!TouchesItem(HeroX, HeroY, HeroDir, ItemList[i])) continue;
        // The first touching item in list order is the one taken.
        Take(i);
        return;  // one item per press
    }
}

void LoseLoad() {
    // Returns when he carries nothing, which is the case when Carried is 0 or below.
    if (Carried <= 0) return;
    SpawnParticleBurst(HeroX + 16, HeroY + 16, kYellowBurst);
    Play(assets::kDropPackageSound);
    // Whatever he carried falls from his position as a new item.
    CreateItem(HeroX + 16, HeroY + 16, Carried, ItemMotion::Falling);
    Carried = kNoLoad;
    HeroSpeed = kEmptyHandedSpeed;
}

}  // namespace actors
