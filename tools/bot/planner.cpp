// The bot's errands and steps.
#include "tools/bot/planner.h"

#include <cstdlib>

#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace bot {
namespace {

constexpr int kWallX = 823, kWallY = 560;  // where he stands to chop at the wall
constexpr int kPresent = 1, kBigPresent = 2, kAxe = 3;
// An axe brought to the wall must last five blows: about 40 of its life each.
constexpr int kAxeLifeForWall = 215;
constexpr int kLiftMargin = 12;  // frames of a lift's pause he wants left to step on

bool AtHandle(Spot s) { return world::WalkPixel(s.x + 32, s.y + 5) == world::walkKey5; }

// The item a press of fire would pick up standing at s facing dir, or -1.
int PickedUp(Spot s, int dir) {
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        const actors::items& it = actors::ItemList[i];
        if (platform::RectsOverlap(s.x + 8, s.y, 48, 64, it.x, it.y, 32, 32) &&
            platform::FramesCollide(assets::kHeroSheet, s.x, s.y, 5 * dir, assets::kItemsSheet, it.x, it.y,
                                    0))
            return static_cast<int>(i);
    }
    return -1;
}

// Facing either way, a press of fire here takes that item.
bool PicksUp(Spot s, int item) { return !AtHandle(s) && PickedUp(s, 0) == item && PickedUp(s, 1) == item; }

// Worth fetching on this errand.
bool Wanted(const actors::items& it, Errand errand) {
    if (it.falling != 0) return false;
    if (errand == Errand::FetchAxe) return it.whichtype == kAxe && it.AxeLife >= kAxeLifeForWall;
    return it.whichtype == kPresent;
}

bool Near(const actors::items& a, const actors::items& b) {
    return std::abs(a.x - b.x) < 80 && std::abs(a.y - b.y) < 80;
}

bool AtDelivery(Spot s) {
    return !AtHandle(s) && s.y > actors::BarrowY - 4 && s.y < actors::BarrowY + 4 &&
           s.x + 32 > actors::BarrowX + 16 && s.x + 32 < actors::BarrowX + 48;
}

bool AtBarrowHandles(Spot s) {
    return !AtHandle(s) &&
           platform::RectsOverlap(s.x + 28, s.y, 12, 64, actors::BarrowX, actors::BarrowY, 10, 64);
}

// Where an axe can be put down: solid ground in front of his feet, away from
// the wall and from anything lying about.
bool AxeCanRest(Spot s) {
    return !AtHandle(s) && world::GroundSolid(s.x + 32, s.y + 70) && !(s.x == kWallX && s.y == kWallY) &&
           PickedUp(s, 0) < 0 && PickedUp(s, 1) < 0;
}

std::uint8_t KeyOf(Move move) {
    switch (move) {
        case Move::Right:
            return kRight;
        case Move::Left:
            return kLeft;
        case Move::Up:
            return kUp;
        case Move::Down:
            return kDown;
        case Move::Ride:
            return 0;
    }
    return 0;
}

int Count(int type) {
    int n = 0;
    for (const actors::items& it : actors::ItemList) n += it.whichtype == type;
    return n;
}

}  // namespace

const HeroMap& Planner::CurrentMap() const {
    return maps_.For(actors::HeroSpeed == 3 ? 3 : 2, actors::WallStrength > 0);
}

int Planner::CurrentSpot(const HeroMap& map) const { return map.Find(actors::HeroX, actors::HeroY); }

// A present that only the graph with the wall down reaches lies in the storeroom.
bool Planner::OnlyBehindWall(int itemX, int itemY) {
    std::int64_t key = static_cast<std::int64_t>(itemY) * 4096 + itemX;
    auto known = behindWall_.find(key);
    if (known != behindWall_.end()) return known->second;
    auto reaches = [&](const HeroMap& map) {
        for (const Spot& s : map.spots)
            if (platform::RectsOverlap(s.x + 8, s.y, 48, 64, itemX, itemY, 32, 32) &&
                platform::FramesCollide(assets::kHeroSheet, s.x, s.y, 0, assets::kItemsSheet, itemX, itemY,
                                        0))
                return true;
        return false;
    };
    bool behind = !reaches(maps_.For(3, true)) && reaches(maps_.For(3, false));
    behindWall_[key] = behind;
    return behind;
}

bool Planner::WallNeeded() {
    if (actors::WallStrength <= 0) return false;
    for (const actors::items& it : actors::ItemList)
        if (it.whichtype == kPresent && it.falling == 0 && OnlyBehindWall(it.x, it.y)) return true;
    return false;
}

Errand Planner::CurrentErrand() {
    if (world::Dying != 0 || actors::LevelDone != 0) return Errand::None;
    if (actors::PushingBarrow == 1) return Errand::Push;
    if (actors::Carried == kPresent || actors::Carried == kBigPresent) return Errand::Deliver;
    if (actors::Carried == kAxe) return WallNeeded() ? Errand::Chop : Errand::DropAxe;
    if (WallNeeded()) return Errand::FetchAxe;
    return Count(kPresent) > 0 ? Errand::FetchPresent : Errand::TakeBarrow;
}

// Fields depend on the errand, the graph and where the items and the
// wheelbarrow lie; a level keeps the ones it has made.
void Planner::ForgetOtherLevels() {
    if (fieldsLevel_ == world::Level) return;
    fields_.clear();
    fieldsLevel_ = world::Level;
}

// The field of one item: where fire takes it. What fire takes depends on the
// items lying close by and their order in the list, so they are in the key.
const DistanceField& Planner::ItemField(int item, const HeroMap& map) {
    ForgetOtherLevels();
    const actors::items& it = actors::ItemList[static_cast<std::size_t>(item)];
    std::string key = "item/" + std::to_string(map.speed) + (map.wallStands ? "w" : "o");
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        const actors::items& other = actors::ItemList[i];
        if (!Near(it, other)) continue;
        key += ";" + std::to_string(other.x) + "," + std::to_string(other.y) +
               (static_cast<int>(i) == item ? "*" : "") + (other.falling ? "f" : "");
    }
    auto found = fields_.find(key);
    if (found != fields_.end()) return found->second;
    return fields_.emplace(key, FieldTo(map, [item](Spot s) { return PicksUp(s, item); })).first->second;
}

// The wanted item nearest to him on his graph, -1 for none within reach.
int Planner::NearestItem(Errand errand, const HeroMap& map, int spot) {
    int best = -1, bestDistance = kFar;
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        if (!Wanted(actors::ItemList[i], errand)) continue;
        int d = ItemField(static_cast<int>(i), map).distance[static_cast<std::size_t>(spot)];
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

const DistanceField& Planner::FieldAt(Errand errand, const HeroMap& map, int spot) {
    if (errand == Errand::FetchPresent || errand == Errand::FetchAxe) {
        int item = NearestItem(errand, map, spot);
        if (item >= 0) return ItemField(item, map);
        static const DistanceField none;
        return none;
    }
    return FieldFor(errand, map);
}

void Planner::Prepare() {
    ForgetOtherLevels();
    for (bool wall : {true, false}) {
        if (!wall && actors::WallStrength > 0) continue;
        const HeroMap& empty = maps_.For(3, wall);
        for (std::size_t i = 0; i < actors::ItemList.size(); ++i)
            if (Wanted(actors::ItemList[i], Errand::FetchPresent) ||
                Wanted(actors::ItemList[i], Errand::FetchAxe))
                ItemField(static_cast<int>(i), empty);
        FieldFor(Errand::TakeBarrow, empty);
        FieldFor(Errand::Deliver, maps_.For(2, wall));
        if (wall) FieldFor(Errand::Chop, maps_.For(2, wall));
    }
}

const DistanceField& Planner::FieldFor(Errand errand, const HeroMap& map) {
    ForgetOtherLevels();
    std::string key = std::to_string(static_cast<int>(errand)) + "/" + std::to_string(map.speed) +
                      (map.wallStands ? "w" : "o") + "/" + std::to_string(actors::BarrowX);
    if (errand == Errand::DropAxe)
        for (const actors::items& it : actors::ItemList)
            key += ";" + std::to_string(it.x) + "," + std::to_string(it.y) + "," + std::to_string(it.falling);
    auto found = fields_.find(key);
    if (found != fields_.end()) return found->second;
    std::function<bool(Spot)> target;
    switch (errand) {
        case Errand::Deliver:
            target = AtDelivery;
            break;
        case Errand::Chop:
            target = [](Spot s) { return s.x == kWallX && s.y == kWallY; };
            break;
        case Errand::DropAxe:
            target = AxeCanRest;
            break;
        default:
            target = AtBarrowHandles;
            break;
    }
    return fields_.emplace(key, FieldTo(map, target)).first->second;
}

// One step down the field; standing still where a lift is to come or to carry him.
Controls Planner::StepAlong(const DistanceField& field, int spot) {
    const HeroMap& map = *field.map;
    const Edge* best = nullptr;
    std::int64_t bestCost = kFar;
    for (const Edge& e : map.edges[static_cast<std::size_t>(spot)]) {
        int d = field.distance[static_cast<std::size_t>(e.to)];
        if (d == kFar) continue;
        if (static_cast<std::int64_t>(d) + e.cost < bestCost) {
            bestCost = static_cast<std::int64_t>(d) + e.cost;
            best = &e;
        }
    }
    if (!best) return {};
    if (best->lift >= 0) {
        const world::lifts& lift = world::LiftList[static_cast<std::size_t>(best->lift)];
        bool waitsHere = lift.ypos + 62 == actors::HeroY + 64 && lift.pause > kLiftMargin;
        if (!waitsHere) return {};
    }
    return {KeyOf(best->move), false};
}

Controls Planner::ActAtTarget(Errand errand, const HeroMap& map, int spot) {
    Spot here = map.spots[static_cast<std::size_t>(spot)];
    switch (errand) {
        case Errand::Chop:
            return {static_cast<std::uint8_t>(kLeft | kFire), false};
        case Errand::TakeBarrow:
            // His handle box counts only facing right.
            if (actors::HeroDir != 0) return {kRight, false};
            return {0, true};
        case Errand::FetchPresent:
        case Errand::FetchAxe:
            // Fire takes what his present picture touches: climbing, he first steps off.
            if (PickedUp(here, actors::HeroDir) != NearestItem(errand, map, spot)) return {kRight, false};
            return {0, true};
        default:
            return {0, true};
    }
}

Controls Planner::Decide() {
    if (actors::RidingLift != 0 || actors::InCart != 0 || actors::Hanging != 0) return {};
    Errand errand = CurrentErrand();
    if (errand == Errand::None) return {};
    if (errand == Errand::Push) return {kRight, false};
    const HeroMap& map = CurrentMap();
    int spot = CurrentSpot(map);
    if (spot < 0) return {};
    const DistanceField& field = FieldAt(errand, map, spot);
    if (field.Empty()) return {};
    int d = field.distance[static_cast<std::size_t>(spot)];
    if (d == 0) return ActAtTarget(errand, map, spot);
    if (d == kFar) return {};
    return StepAlong(field, spot);
}

std::int64_t Planner::Progress() {
    if (actors::LevelDone != 0) return 1'000'000'000;
    Errand errand = CurrentErrand();
    bool wall = WallNeeded();
    std::int64_t left = 2 * Count(kPresent) +
                        (actors::Carried == kPresent || actors::Carried == kBigPresent) +
                        (wall ? actors::WallStrength + (actors::Carried == kAxe ? 0 : 1) : 0) +
                        (actors::PushingBarrow == 1 ? 0 : 1);
    std::int64_t distance = 0;
    if (errand == Errand::Push) {
        distance = 2100 - actors::HeroX;
    } else if (errand != Errand::None) {
        const HeroMap& map = CurrentMap();
        int spot = CurrentSpot(map);
        const DistanceField* field = spot < 0 ? nullptr : &FieldAt(errand, map, spot);
        distance = !field || field->Empty()
                       ? 99'999
                       : std::min(field->distance[static_cast<std::size_t>(spot)], 99'999);
    }
    return -left * 100'000 - distance;
}

}  // namespace bot
