// Minecarts and elves a moment ahead.
#include "tools/bot/hazards.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "actors/cart_rides.h"
#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/lift_rides.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "tools/bot/lift_timing.h"
#include "world/carts.h"

namespace bot {
namespace {

// Tested against the elf's place when Now is called, not its stepped place, so an elf left out
// then stays out of every frame looked ahead.
constexpr int kElfReach = 200;  // elves further off than this cannot reach him in time

// An elf's step along its way; a stunned one stands.
void StepElf(int& x, int& y, const actors::elfs& elf) {
    // Each step moves it one pixel a frame; a moves string other than these four leaves it where
    // it is.
    if (elf.Stunned > 0) return;
    if (elf.moves == "<") --x;
    if (elf.moves == ">") ++x;
    if (elf.moves == "^") --y;
    if (elf.moves == "|") ++y;
}

}  // namespace

bool Contacts::Touch(int heroFrame, std::string_view sheet, int frame, int dx, int dy) {
    // Packs the question into one number: picture pairs, then the sheet bit, then each offset
    // shifted by 128 into 256 values. Callers ask only after 64-pixel boxes overlap, so dx and dy
    // lie in -63..63. Example: heroFrame 3, frame 2, elf sheet, dx 10, dy -5 gives
    // ((3*64+2)*2+1)*256+138 = 99722, then 99722*256+123 = 25528955.
    const std::uint64_t key =
        (((static_cast<std::uint64_t>(heroFrame) * 64 + frame) * 2 + (sheet == assets::kElfSheet)) * 256 +
         static_cast<std::uint64_t>(dx + 128)) *
            256 +
        static_cast<std::uint64_t>(dy + 128);
    auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    // The hero is put at 0,0 and the other at dx,dy, so the answer depends only on the offsets,
    // which is what lets the key stand for it.
    bool touches = sheet == assets::kElfSheet ? actors::ElfTouchesHero(0, 0, heroFrame, dx, dy, frame)
                                              : actors::CartTouchesHero(0, 0, heroFrame, dx, dy);
    known_.emplace(key, touches);
    return touches;
}

bool CartHits(const HeroPlace& place, int heroRow, int cartX, int cartY, Contacts& contacts) {
    const Spot s = place.spot;
    if (!platform::RectsOverlap(s.x, s.y, 64, 64, cartX, cartY, 64, 64)) return false;
    // His picture row is heroRow plus five per facing: facing left adds 5, climbing (dir 4) adds
    // 20.
    return !actors::CartSparesHero(s.x, s.y, cartX, cartY) &&
           contacts.Touch(heroRow + 5 * place.dir, assets::kMinecartSheet, 0, cartX - s.x, cartY - s.y);
}

Hazards Hazards::Now(const ElfForecast* forecast, int frame, Contacts& contacts) {
    Hazards h;
    h.contacts_ = &contacts;
    // Exact elves only when the forecast has a first frame for this one; otherwise the rough
    // stepping below is used.
    h.exactElves_ = forecast && !forecast->At(frame, 1).empty();
    h.heroRow_ = actors::AxeRowBase;
    // A copy, so rolling the carts ahead leaves the game's carts where they stand.
    std::vector<world::carts> carts = world::CartList;
    // lifts_[0] is the lifts now, so lifts_ runs one entry further than carts_ and elves_.
    h.lifts_.push_back(world::LiftList);
    std::vector<std::pair<int, int>> elves;
    for (const actors::elfs& elf : actors::ElfList) elves.push_back({elf.Xpos, elf.Ypos});
    for (int t = 0; t <= kAhead; ++t) {  // entry t: after t + 1 frames
        std::vector<Mover>& cartsNow = h.carts_.emplace_back();
        for (world::carts& cart : carts) {
            actors::RollCart(cart);
            // A cart with a man inside is not counted as a hazard.
            if (cart.ManInside == 0) cartsNow.push_back({cart.xpos, cart.ypos, 0});
        }
        std::vector<world::lifts> lifts = h.lifts_.back();
        for (world::lifts& lift : lifts) actors::StepLift(lift);
        h.lifts_.push_back(std::move(lifts));
        std::vector<Mover>& elvesNow = h.elves_.emplace_back();
        if (h.exactElves_) {
            for (const ElfPlace& elf : forecast->At(frame, t + 1))
                elvesNow.push_back({elf.x, elf.y, elf.picture});
            continue;
        }
        // Beyond kElvesAhead the rough elf entries stay empty: no elf can hit him there.
        if (t > kElvesAhead) continue;
        for (std::size_t i = 0; i < elves.size(); ++i) {
            const actors::elfs& elf = actors::ElfList[i];
            StepElf(elves[i].first, elves[i].second, elf);
            if (std::abs(elf.Xpos - actors::HeroX) < kElfReach &&
                std::abs(elf.Ypos - actors::HeroY) < kElfReach)
                elvesNow.push_back({elves[i].first, elves[i].second, elf.Stunned > 0 ? -1 : elf.dir});
        }
    }
    return h;
}

bool Hazards::HitsAfterUpdates(const HeroPlace& place, int t) const {
    const Spot s = place.spot;
    const int heroFrame = heroRow_ + 5 * place.dir;
    for (const Mover& cart : carts_[static_cast<std::size_t>(t)])
        if (CartHits(place, heroRow_, cart.x, cart.y, *contacts_)) return true;
    for (const Mover& elf : elves_[static_cast<std::size_t>(t)]) {
        if (elf.frame < 0 || !platform::RectsOverlap(s.x, s.y, 64, 64, elf.x, elf.y, 64, 64)) continue;
        if (exactElves_) {
            if (contacts_->Touch(heroFrame, assets::kElfSheet, elf.frame, elf.x - s.x, elf.y - s.y)) return true;
            continue;
        }
        // Any step of its walk: which one it shows then is not worth predicting.
        for (int step = 0; step < 4; ++step)
            if (contacts_->Touch(heroFrame, assets::kElfSheet, elf.frame + step, elf.x - s.x, elf.y - s.y))
                return true;
    }
    return false;
}

// Checks the entries for t-1 and t updates, so t must be at least 1 and at most kAhead.
bool Hazards::Hits(const HeroPlace& place, int t) const {
    // Which of him and them moves first within a frame does not matter then.
    return HitsAfterUpdates(place, t - 1) || HitsAfterUpdates(place, t);
}

int Hazards::SafeFrames(const std::vector<HeroPlace>& places) const {
    if (places.empty()) return kAhead;
    for (int t = 1; t <= kAhead; ++t)
        if (Hits(places[static_cast<std::size_t>(std::min<int>(t, places.size()) - 1)], t)) return t - 1;
    return kAhead;
}

}  // namespace bot
