// Minecarts and elves a moment ahead.
#include "tools/bot/hazards.h"

#include <algorithm>
#include <cstdlib>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/carts.h"

namespace bot {
namespace {

constexpr int kElfReach = 200;  // elves further off than this cannot reach him in time

// An elf's step along its way; a stunned one stands.
void StepElf(int& x, int& y, const actors::elfs& elf) {
    if (elf.Stunned > 0) return;
    if (elf.moves == "<") --x;
    if (elf.moves == ">") ++x;
    if (elf.moves == "^") --y;
    if (elf.moves == "|") ++y;
}

}  // namespace

Hazards Hazards::Now() {
    Hazards h;
    h.heroRow_ = actors::AxeRowBase;
    std::vector<world::carts> carts = world::CartList;
    std::vector<std::pair<int, int>> elves;
    for (const actors::elfs& elf : actors::ElfList) elves.push_back({elf.Xpos, elf.Ypos});
    for (int t = 0; t <= kAhead; ++t) {  // entry t: after t + 1 frames
        std::vector<Mover>& cartsNow = h.carts_.emplace_back();
        for (world::carts& cart : carts) {
            // The same turn and roll as the game's, once a frame.
            if (cart.xpos == cart.xmin) cart.speed = 2;
            if (cart.xpos == cart.xmax) cart.speed = -2;
            cart.xpos += cart.speed;
            if (cart.ManInside == 0) cartsNow.push_back({cart.xpos, cart.ypos, 0});
        }
        std::vector<Mover>& elvesNow = h.elves_.emplace_back();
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

bool Hazards::Hits(const HeroPlace& place, int t) const {
    const Spot s = place.spot;
    const int heroFrame = heroRow_ + 5 * place.dir;
    for (const Mover& cart : carts_[static_cast<std::size_t>(t)]) {
        if (!platform::RectsOverlap(s.x, s.y, 64, 64, cart.x, cart.y, 64, 64)) continue;
        bool spared = s.y == cart.y && cart.x + 4 < s.x + 32 && s.x + 32 < cart.x + 60;
        if (!spared && platform::FramesCollide(assets::kHeroSheet, s.x, s.y, heroFrame,
                                               assets::kMinecartSheet, cart.x, cart.y, 0))
            return true;
    }
    for (const Mover& elf : elves_[static_cast<std::size_t>(t)]) {
        if (elf.frame < 0 || !platform::RectsOverlap(s.x, s.y, 64, 64, elf.x, elf.y, 64, 64)) continue;
        // Any step of its walk: which one it shows then is not worth predicting.
        for (int step = 0; step < 4; ++step)
            if (platform::FramesCollide(assets::kHeroSheet, s.x, s.y, heroFrame, assets::kElfSheet, elf.x,
                                        elf.y, elf.frame + step))
                return true;
    }
    return false;
}

int Hazards::SafeFrames(const std::vector<HeroPlace>& places) const {
    if (places.empty()) return kAhead;
    for (int t = 1; t <= kAhead; ++t) {
        const HeroPlace& place = places[static_cast<std::size_t>(std::min<int>(t, places.size()) - 1)];
        // Which of the two moves first within a frame does not matter then.
        if (Hits(place, t - 1) || Hits(place, t)) return t - 1;
    }
    return kAhead;
}

}  // namespace bot
