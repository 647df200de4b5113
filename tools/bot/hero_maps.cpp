// The bot's four maps of the hero's places.
#include "tools/bot/hero_maps.h"

#include "actors/hero.h"
#include "world/carts.h"
#include "world/ladders.h"
#include "world/lifts.h"

namespace bot {
namespace {

// A step along a minecart's rail costs more: he keeps off the rails where
// another way is not much longer, as a player would.
constexpr int kRailStep = 4;

bool OnRail(Spot s) {
    for (const world::carts& cart : world::CartList)
        if (s.y == cart.ypos && s.x + 48 > cart.xmin && s.x + 16 < cart.xmax + 64) return true;
    return false;
}

void PriceRails(HeroMap& map) {
    for (std::vector<Edge>& out : map.edges)
        for (Edge& e : out)
            if (e.cost == 1 && OnRail(map.spots[static_cast<std::size_t>(e.to)])) e.cost = kRailStep;
}

}  // namespace

bool AtHandle(Spot s) { return actors::AtHandle(s.x, s.y); }

const HeroMap& HeroMaps::For(int speed, bool wallStands) const {
    for (const HeroMap& map : maps)
        if (map.speed == speed && map.wallStands == wallStands) return map;
    return maps.front();
}

HeroMaps ExploreMaps() {
    if (world::LadderList.empty()) world::LoadLadders();
    world::LoadLifts();
    HeroMaps all;
    for (int speed : {3, 2})
        for (bool wall : {true, false}) {
            HeroMap map;
            map.speed = speed;
            map.wallStands = wall;
            all.maps.push_back(std::move(map));
        }
    // Until no map finds a place another has not been given as a source.
    std::vector<Spot> fresh{reach::kLevelStart};
    while (!fresh.empty()) {
        std::vector<Spot> next;
        for (HeroMap& map : all.maps) {
            std::vector<Spot> found = map.Explore(fresh);
            next.insert(next.end(), found.begin(), found.end());
        }
        fresh.clear();
        for (Spot s : next) {
            bool known = true;
            for (const HeroMap& map : all.maps) known = known && map.Find(s.x, s.y) >= 0;
            if (!known) fresh.push_back(s);
        }
    }
    world::LoadCarts();
    for (HeroMap& map : all.maps) {
        PriceRails(map);
        map.IndexIncoming();
    }
    return all;
}

}  // namespace bot
